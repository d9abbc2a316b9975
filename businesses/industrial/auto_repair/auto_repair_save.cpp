/*
 * Saves and loads the car repair list through the shared family helpers, under the family's own
 * key.
 */
#include "businesses/industrial/auto_repair/auto_repair_save.h"

#include "businesses/industrial/auto_repair/auto_repair_family.h"

namespace Services {

// The closing false asks for compact JSON and must agree with AutoRepairFamily::SavesIndented.
bool SaveRepairData(SaveDataService& service, const std::vector<Companies::MyCompany*>& companies) {
  return Companies::SaveFamilyRecords(
      service, Companies::AutoRepairFamily::kSaveKey,
      Companies::FamilyRecordsOf<Companies::MyAutoRepairCompany, SaveWrappers::RepairListWrapper>(companies), false);
}

std::optional<SaveWrappers::RepairListWrapper> LoadRepairData(SaveDataService& service) {
  return Companies::LoadFamilyRecords<SaveWrappers::RepairListWrapper>(service, Companies::AutoRepairFamily::kSaveKey);
}

}  // namespace Services

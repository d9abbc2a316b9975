/*
 * Forwards to the shared family helpers under the key GasOilFamily also uses, so both work on the
 * same save; the template arguments decide which businesses are collected and how they are
 * wrapped.
 */
#include "businesses/industrial/gas_oil/gas_oil_save.h"

#include "businesses/industrial/gas_oil/gas_oil_family.h"

namespace Services {

bool SaveGasOilData(SaveDataService& service, const std::vector<Companies::MyCompany*>& companies) {
  return Companies::SaveFamilyRecords(
      service, Companies::GasOilFamily::kSaveKey,
      Companies::FamilyRecordsOf<Companies::MyGasAndOilCompany, SaveWrappers::GasOilListWrapper>(companies), false);
}

std::optional<SaveWrappers::GasOilListWrapper> LoadGasOilData(SaveDataService& service) {
  return Companies::LoadFamilyRecords<SaveWrappers::GasOilListWrapper>(service, Companies::GasOilFamily::kSaveKey);
}

}  // namespace Services

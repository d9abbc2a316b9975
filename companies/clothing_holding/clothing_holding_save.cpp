// The typed save and load pair of the clothing brands and holding companies.
#include "companies/clothing_holding/clothing_holding_save.h"

#include "companies/clothing_holding/clothing_holding_family.h"

namespace Services {

bool SaveClothingHoldingData(SaveDataService& service, const std::vector<Companies::MyCompany*>& businesses) {
  return Companies::SaveFamilyRecords(
      service, Companies::ClothingHoldingFamily::kSaveKey,
      Companies::FamilyRecordsOf<Companies::MyClothingHoldingCompany, SaveWrappers::ClothingHoldingListWrapper>(
          businesses));
}

std::optional<SaveWrappers::ClothingHoldingListWrapper> LoadClothingHoldingData(SaveDataService& service) {
  return Companies::LoadFamilyRecords<SaveWrappers::ClothingHoldingListWrapper>(
      service, Companies::ClothingHoldingFamily::kSaveKey);
}

}  // namespace Services

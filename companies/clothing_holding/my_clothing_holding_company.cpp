/*
 * Restores and saves a business whose kind is a field, not a class, so the kind travels in the
 * record beside the common data.
 */
#include "companies/clothing_holding/my_clothing_holding_company.h"

namespace Companies {

// Tests the asset's class, not its BusinessType, so the asset of either kind passes.
bool MyClothingHoldingCompany::Accepts(const BusinessConfig& config) const {
  return dynamic_cast<const Companies::ClothingHoldingConfig*>(&config) != nullptr;
}

bool MyClothingHoldingCompany::InitializeFromData(const BusinessConfig* config,
                                                  const SaveWrappers::ClothingHoldingData& data) {
  if (!RestoreStaged(config, data.BusinessData)) return false;
  BusinessType = static_cast<Companies::BusinessType>(data.BusinessType);
  // Runs after the saved kind is in place, so it does not see the ClothingBrand default of a
  // holding company.
  FinishRestore();
  return true;
}

SaveWrappers::ClothingHoldingData MyClothingHoldingCompany::ToSaveData() const {
  SaveWrappers::ClothingHoldingData data;
  data.BusinessData = ToGeneralBusinessData();
  data.BusinessType = static_cast<int>(BusinessType);
  return data;
}

}  // namespace Companies

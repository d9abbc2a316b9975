/*
 * Hands out the stage list that matches the asset's own BusinessType, and null for any other kind.
 */
#include "companies/clothing_holding/clothing_holding_config.h"

namespace Companies {

const std::vector<BusinessDescription>* ClothingHoldingConfig::UpgradeSteps() const {
  if (BusinessType == Companies::BusinessType::ClothingBrand) return &ClothingBrandUpgradeSteps;
  if (BusinessType == Companies::BusinessType::HoldingCompany) return &HoldingUpgradeSteps;
  return nullptr;
}

}  // namespace Companies

#pragma once
// A clothing brand or a holding company: five stages on the staged business's investments.
// Both kinds share this class, one screen and one save file; BusinessType says which.
#include "companies/clothing_holding/clothing_holding_config.h"
#include "companies/clothing_holding/clothing_holding_records.h"
#include "companies/staged/my_staged_company.h"

namespace Companies {

class MyClothingHoldingCompany : public MyStagedCompany {
 public:
  // The restore of a saved business; false (and nothing restored) for an asset of another class.
  bool InitializeFromData(const BusinessConfig* config, const SaveWrappers::ClothingHoldingData& data);
  SaveWrappers::ClothingHoldingData ToSaveData() const;

  const Companies::ClothingHoldingConfig* ClothingHoldingConfig() const {
    return dynamic_cast<const Companies::ClothingHoldingConfig*>(CurrentConfig);
  }

  Companies::BusinessType BusinessType = Companies::BusinessType::ClothingBrand;

 protected:
  bool Accepts(const BusinessConfig& config) const override;
  void InitializeKind(const StagedBusinessConfig& config) override { BusinessType = config.BusinessType; }
};

}  // namespace Companies

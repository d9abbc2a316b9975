#pragma once
// The configuration asset of the clothing brand and of the holding company (one asset each):
// their investments' minutes, the conditions of the two mergers that make them, and each kind's
// stages. An asset uses the stages of its own BusinessType.
#include <vector>

#include "companies/staged/staged_business_config.h"
#include "platform/json/record.h"

namespace Companies {

class ClothingHoldingConfig : public StagedBusinessConfig {
 public:
  // The clothing-brand merger.
  int RequireStoreLvl = 0;
  int RequireFactoryLvl = 0;
  int RequireNumLongDistanceCars = 0;
  int RequireNumCityCars = 0;
  std::vector<BusinessDescription> ClothingBrandUpgradeSteps;
  // The holding merger.
  float RequireStockPortfolio = 0;
  float RequireBankFund = 0;
  std::vector<BusinessDescription> HoldingUpgradeSteps;

  const std::vector<BusinessDescription>* UpgradeSteps() const override;
};
SERIAL_DERIVED_RECORD(ClothingHoldingConfig, StagedBusinessConfig, RequireStoreLvl, RequireFactoryLvl,
                      RequireNumLongDistanceCars, RequireNumCityCars, ClothingBrandUpgradeSteps,
                      RequireStockPortfolio, RequireBankFund, HoldingUpgradeSteps)

}  // namespace Companies

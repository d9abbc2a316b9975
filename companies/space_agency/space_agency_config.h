#pragma once
// The configuration asset of the space company: its investments' minutes, the conditions of the
// merger that makes it, and its seven stages.
#include <vector>

#include "companies/staged/staged_business_config.h"
#include "platform/json/record.h"

namespace Companies {

class SpaceAgencyConfig : public StagedBusinessConfig {
 public:
  int RequireConstructionEarning = 0;  // the construction firm must have earned more
  int RequireFactoryLvl = 0;
  int RequireNumLongDistanceCars = 0;
  int RequireNumCityCars = 0;
  std::vector<BusinessDescription> SpaceAgencySteps;

  const std::vector<BusinessDescription>* UpgradeSteps() const override { return &SpaceAgencySteps; }
};
SERIAL_DERIVED_RECORD(SpaceAgencyConfig, StagedBusinessConfig, RequireConstructionEarning, RequireFactoryLvl,
                      RequireNumLongDistanceCars, RequireNumCityCars, SpaceAgencySteps)

}  // namespace Companies

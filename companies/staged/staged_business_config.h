#pragma once
// What the kinds that grow through a short run of named stages share in their configuration:
// the minutes of each stage's investment and the stages' texts. Each stage is one level; row i
// of the tables is the upgrade from level i + 1, and these kinds load a row at their highest
// level too.
#include <cstddef>
#include <string>
#include <vector>

#include "companies/business_config.h"
#include "platform/json/record.h"

namespace Companies {

// One stage: localization keys of its name and its description.
struct BusinessDescription {
  std::string StepName;
  std::string StepDescription;
};
SERIAL_RECORD(BusinessDescription, StepName, StepDescription)

class StagedBusinessConfig : public BusinessConfig {
 public:
  std::vector<float> UpgradesTimes;  // minutes per row

  // Bounded like the level table: a row outside gives the nearest with a warning; 0 for an
  // empty table.
  float UpgradeMinutes(size_t row) const override;
  // The stages of the asset's own kind; null for a kind the asset has none for.
  virtual const std::vector<BusinessDescription>* UpgradeSteps() const = 0;
  // The stage at `index` of UpgradeSteps; null when there is none.
  const BusinessDescription* Step(int index) const;

 protected:
  StagedBusinessConfig() = default;
};
SERIAL_DERIVED_RECORD(StagedBusinessConfig, BusinessConfig, UpgradesTimes)

}  // namespace Companies

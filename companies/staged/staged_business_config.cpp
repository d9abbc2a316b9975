/*
 * Reads the staged tables by index: the time lookup falls back to the last row, while the stage
 * lookup gives null.
 */
#include "companies/staged/staged_business_config.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace Companies {

float StagedBusinessConfig::UpgradeMinutes(size_t row) const {
  // An empty table must leave here, since size() - 1 below would wrap around to a huge unsigned
  // value.
  if (UpgradesTimes.empty()) return 0;
  const size_t last = UpgradesTimes.size() - 1;
  if (row > last) {
    engine::Log::WarningFormat(
        "[StagedBusinessConfig] {0}: upgrade time row {1} is outside the table of {2} rows; row {3} is used",
        std::string(GetBusinessNameForEvent()), row, UpgradesTimes.size(), last);
    // With three rows, row 5 reads row 2.
    row = last;
  }
  return UpgradesTimes[row];
}

const BusinessDescription* StagedBusinessConfig::Step(int index) const {
  const std::vector<BusinessDescription>* steps = UpgradeSteps();
  if (!steps || index < 0 || static_cast<size_t>(index) >= steps->size()) return nullptr;
  return &(*steps)[static_cast<size_t>(index)];
}

}  // namespace Companies

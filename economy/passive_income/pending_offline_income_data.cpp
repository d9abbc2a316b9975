// The pending offline-income grant's helpers.
#include "economy/passive_income/pending_offline_income_data.h"

#include <algorithm>
#include <cmath>

namespace SaveWrappers {

// Leaves the record alone when parts exist or the income is within 1e-6 of zero. The part made
// here carries the whole signed Income, so the parts sum to the grant again.
void PendingOfflineIncomeData::EnsureSources() {
  if (!Sources.empty() || std::fabs(Income) < 1e-6) return;
  Services::MoneyMovementPart legacy;
  legacy.Source = "other";
  legacy.SourceDetail1 = "offline_income_legacy";
  legacy.SourceDetail2 = Services::MoneyMovementCatalog::DetailIncomeOffline;
  legacy.SignedAmount = Income;
  legacy.BaseAmount = std::fabs(Income);
  Sources.push_back(legacy);
}

// Bounds are inclusive, and one stored period must hold both ends.
bool PendingOfflineIncomeData::HoldsPeriod(int64_t from, int64_t to) const {
  return std::any_of(PaidPeriods.begin(), PaidPeriods.end(), [&](const PendingIncomePeriod& period) {
    return from >= period.FromUnixTime && to <= period.ToUnixTime;
  });
}

}  // namespace SaveWrappers

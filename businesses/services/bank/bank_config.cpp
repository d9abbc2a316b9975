/*
 * Both lookups share one clamped table access, so a level past the table gets the last row.
 */
#include "businesses/services/bank/bank_config.h"

#include <algorithm>

namespace Companies {

const BankUpgrading* BankConfig::UpgradingRow(int row) const {
  if (BankUpgradings.empty()) return nullptr;
  const int last = static_cast<int>(BankUpgradings.size()) - 1;
  return &BankUpgradings[static_cast<size_t>(std::clamp(row, 0, last))];
}

float BankConfig::CapacityOfLevel(int level) const {
  if (level <= 1) return StartMaximumCapacity;
  // Row 0 leads from level 1 to level 2, so level 2 reads row 0 and level 5 reads row 3.
  const BankUpgrading* row = UpgradingRow(level - 2);
  return row ? row->MaximumCapacityAfterUpgrade : StartMaximumCapacity;
}

}  // namespace Companies

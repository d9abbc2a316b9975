#pragma once
// The bank kind's configuration asset (Businesses/Bank): the vault's capacity at level 1, the
// bounds of the two rate sliders, the reserve held back at a full vault and one upgrade row per
// level an upgrade starts from.
#include <vector>

#include "companies/business_config.h"
#include "platform/json/record.h"

namespace Companies {

// The upgrade from one level: its price, the vault capacity it gives and its duration.
struct BankUpgrading {
  float UpgradePrice = 0;
  float MaximumCapacityAfterUpgrade = 0;
  float UpgradeDurationInMinutes = 0;
};
SERIAL_RECORD(BankUpgrading, UpgradePrice, MaximumCapacityAfterUpgrade, UpgradeDurationInMinutes)

class BankConfig : public BusinessConfig {
 public:
  float StartMaximumCapacity = 0;
  // Percent; a new bank starts at the two minimums.
  float MinDepositInterestRate = 6.3f;
  float MaxDepositInterestRate = 8.5f;
  float MinLoanInterestRate = 7.8f;
  float MaxLoanInterestRate = 10.8f;
  float MaxBankReserve = 1;  // percent of the funds held back from credit at a full vault
  std::vector<BankUpgrading> BankUpgradings;  // row 0 is the upgrade from level 1

  // The row, kept inside the table; null for an empty table.
  const BankUpgrading* UpgradingRow(int row) const;
  // StartMaximumCapacity at level 1, else the capacity the upgrade that reached `level` gave.
  float CapacityOfLevel(int level) const;
};
SERIAL_DERIVED_RECORD(BankConfig, BusinessConfig, StartMaximumCapacity, MinDepositInterestRate,
                      MaxDepositInterestRate, MinLoanInterestRate, MaxLoanInterestRate, MaxBankReserve,
                      BankUpgradings)

}  // namespace Companies

#pragma once
// The oil and gas kind's configuration asset (Businesses/GasAndOil): the productions of a new
// business, the price and yield of one well of each kind, and one contract per level below the
// highest.
#include <string>
#include <vector>

#include "companies/business_config.h"
#include "platform/json/record.h"

namespace Companies {

// The contract of one level: what it asks for, how long it runs and what it adds.
struct GasOilContract {
  std::string CustomerName;  // shown as it stands
  float GasMinimumRequred = 0;
  float OilMinimumRequred = 0;
  float UpgradeDurationInMinutes = 0;
  float IncreaseIncomePerHour = 0;  // dollars per hour added on completion
};
SERIAL_RECORD(GasOilContract, CustomerName, GasMinimumRequred, OilMinimumRequred, UpgradeDurationInMinutes,
              IncreaseIncomePerHour)

class GasAndOilConfig : public BusinessConfig {
 public:
  float GasProduction = 0;
  float OilProduction = 0;
  float GasWellCost = 0;
  float OilWellCost = 0;
  float GasIncreaseProduction = 0;
  float OilIncreaseProduction = 0;
  std::vector<GasOilContract> Contracts;  // element level - 1

  // The contract of that level; null past the table.
  const GasOilContract* ContractOf(int level) const {
    return level >= 1 && static_cast<size_t>(level) <= Contracts.size() ? &Contracts[static_cast<size_t>(level - 1)]
                                                                       : nullptr;
  }
};
SERIAL_DERIVED_RECORD(GasAndOilConfig, BusinessConfig, GasProduction, OilProduction, GasWellCost, OilWellCost,
                      GasIncreaseProduction, OilIncreaseProduction, Contracts)

}  // namespace Companies

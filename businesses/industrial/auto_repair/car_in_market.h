#pragma once
// One offer of a car repair business's market, rolled from a catalog car with a random
// condition and the prices that follow from it, or rebuilt from its saved record.
#include <functional>
#include <string>

#include "businesses/industrial/auto_repair/auto_repair_config.h"
#include "businesses/industrial/auto_repair/auto_repair_records.h"

namespace Companies {

class MyAutoRepairCompany;

// A float drawn from [min, max], both ends included.
using FloatRange = std::function<float(float min, float max)>;

class CarInMarket {
 public:
  // Rolls a new offer. Whole numbers and two decimals are rounded with halves to even.
  CarInMarket(const CarForAutoRepair& carConfig, MyAutoRepairCompany* myAutoRepairCompany, const FloatRange& random);
  // A saved offer, with its saved values and the catalog entry it matched.
  CarInMarket(const SaveWrappers::CarInMarketData& data, const CarForAutoRepair& carConfig,
              MyAutoRepairCompany* myAutoRepairCompany);

  // The wallet can pay CurrentPrice.
  bool CheckCanBuy() const;
  // The service has a free place.
  bool GetServiceCount() const;
  SaveWrappers::CarInMarketData ToData() const;

  MyAutoRepairCompany* Company = nullptr;
  CarForAutoRepair CarConfig;
  Companies::ServiceSpecialization ServiceSpecialization = Companies::ServiceSpecialization::Ordinary;
  std::string Name;
  std::string Icon;
  float MarketValue = 0;
  float MaxCondition = 0;
  float RepairPrice = 0;
  float CurrentCondition = 0;
  float CurrentPrice = 0;
  float CurrentSellPrice = 0;

 private:
  float _randomCoefficient = 0;
};

}  // namespace Companies

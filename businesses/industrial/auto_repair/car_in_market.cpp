/*
 * Rolls a market offer for a catalog car: the random condition comes first, and the repair price,
 * asking price and as-is sale value are then derived from it in that order. An offer can also be
 * rebuilt from its saved record without rolling anything again. Questions about money and free
 * places go to the business the offer belongs to.
 */
#include "businesses/industrial/auto_repair/car_in_market.h"

#include "businesses/industrial/auto_repair/my_auto_repair_company.h"
#include "platform/text/number_format.h"

namespace Companies {

namespace {

float RoundTo(double value, int decimals) { return static_cast<float>(text::RoundHalfToEven(value, decimals)); }

}  // namespace

CarInMarket::CarInMarket(const CarForAutoRepair& carConfig, MyAutoRepairCompany* myAutoRepairCompany,
                         const FloatRange& random)
    : Company(myAutoRepairCompany),
      CarConfig(carConfig),
      ServiceSpecialization(carConfig.Specialization),
      Name(carConfig.CarName),
      Icon(CarIconPath(carConfig.CarView)),
      MarketValue(carConfig.MarketValue),
      MaxCondition(carConfig.TopCondition) {
  // The roll stays 5 points away from both ends, so a new offer is neither a total wreck nor
  // already in top condition.
  CurrentCondition = RoundTo(random(5.0f, MaxCondition - 5.0f), 2);
  // The repair and buy prices read the condition on a scale of 100, whatever the car's top.
  const float wear = 1.0f - CurrentCondition / 100.0f;
  // The cost grows with the square of the wear. A car worth 10000 at condition 60 has wear 0.4 and
  // costs 1600 to repair; with a coefficient of 1 it is offered at 10000 - 1600 - 2000 = 6400.
  RepairPrice = RoundTo(MarketValue * wear * wear, 0);
  _randomCoefficient = RoundTo(CurrentCondition < 80 ? random(0.9f, 1.1f) : random(0.8f, 1.2f), 2);
  CurrentPrice = RoundTo(_randomCoefficient * (MarketValue - RepairPrice - 0.2f * MarketValue), 0);
  // Heavy wear can push the price below zero: at condition 10 a car worth 10000 gives 10000 - 8100
  // - 2000 = -100, so it is offered at 1000 instead.
  if (CurrentPrice < 0) CurrentPrice = MarketValue * CurrentCondition / 100.0f;
  CurrentSellPrice = RoundTo(MarketValue * CurrentCondition / MaxCondition, 0);
}

// The price coefficient is not part of the record and stays 0 here; the price it led to is
// restored directly.
CarInMarket::CarInMarket(const SaveWrappers::CarInMarketData& data, const CarForAutoRepair& carConfig,
                         MyAutoRepairCompany* myAutoRepairCompany)
    : Company(myAutoRepairCompany),
      CarConfig(carConfig),
      ServiceSpecialization(static_cast<Companies::ServiceSpecialization>(data.Specialization)),
      Name(data.Name),
      Icon(data.IconPath),
      MarketValue(data.MarketValue),
      MaxCondition(data.MaxCondition),
      RepairPrice(data.RepairPrice),
      CurrentCondition(data.CurrentCondition),
      CurrentPrice(data.CurrentPrice),
      CurrentSellPrice(data.CurrentSellPrice) {}

bool CarInMarket::CheckCanBuy() const { return Company && Company->CheckCanBuy(CurrentPrice); }

bool CarInMarket::GetServiceCount() const {
  return Company && Company->GetServiceCount() < Company->ServiceCapacity;
}

SaveWrappers::CarInMarketData CarInMarket::ToData() const {
  // The values are matched to the record's fields by position, so their order has to follow the
  // record.
  return {static_cast<int>(ServiceSpecialization),
          Name,
          MarketValue,
          CurrentPrice,
          RepairPrice,
          CurrentSellPrice,
          MaxCondition,
          CurrentCondition,
          Icon};
}

}  // namespace Companies

#pragma once
// The player's rental buildings: the rent per hour of all of them, which the passive income pays,
// and the running total of rent earned, which the wallet adds into the total earnings.
#include <map>
#include <vector>

#include "assets/real_estate/my_building.h"
#include "economy/passive_income/asset_income.h"
#include "economy/wallet/earning_sources.h"
#include "platform/engine/object.h"

namespace Items {

class MyProperty : public engine::Behaviour, public IRentalIncome, public IEarningSource {
 public:
  // Base rent per hour of all owned buildings, before specialist bonus and boosts.
  float IncomeValue() const override { return _incomeValue; }
  // The owned buildings in catalog order.
  std::vector<MyBuilding*> Buildings() const;
  std::vector<BuildingRent> BuildingRents() const override;

  // Rent earned so far.
  float TotalEarning() const { return _totalEarning; }
  void SetTotalEarning(float totalEarning) { _totalEarning = totalEarning; }
  // Adds rent paid outside the component's own count (the offline return); amounts that are not
  // above 0 or not finite change nothing.
  void AddEarning(float amount) override;
  void TakeBackEarning(float amount) override { _totalEarning -= amount; }
  // IEarningSource: nothing of it is saved yet, so it is always loaded.
  bool IsEarningLoaded() const override { return true; }
  float AddEarnings(float sum) const override { return sum + _totalEarning; }

  // A bought building adds its rent.
  void IncreaseIncomeValue(float income);
  // A sold building takes its rent away; fires "DecreasePassiveIncome" with that rent.
  void DecreaseIncomeValue(const MyBuilding& building);

 private:
  std::map<int, MyBuilding*> _buildingList;
  float _incomeValue = 0;
  float _totalEarning = 0;
};

}  // namespace Items

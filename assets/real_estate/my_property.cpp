#include "assets/real_estate/my_property.h"

#include <cmath>

#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"

namespace Items {

namespace SignalNames = SignalBusLogic::SignalNames;

std::vector<MyBuilding*> MyProperty::Buildings() const {
  std::vector<MyBuilding*> buildings;
  buildings.reserve(_buildingList.size());
  for (const auto& [id, building] : _buildingList) buildings.push_back(building);
  return buildings;
}

std::vector<BuildingRent> MyProperty::BuildingRents() const {
  std::vector<BuildingRent> rents;
  rents.reserve(_buildingList.size());
  for (const auto& [id, building] : _buildingList)
    if (building) rents.push_back({building->Id, building->Income});
  return rents;
}

void MyProperty::AddEarning(float amount) {
  if (amount > 0 && std::isfinite(amount)) _totalEarning += amount;
}

void MyProperty::IncreaseIncomeValue(float income) {
  _incomeValue += income;
  SignalBusLogic::SignalBus<SignalBusLogic::EventArgs>::Fire(SignalNames::UPDATE_ALL_INCOME_VALUE);
}

void MyProperty::DecreaseIncomeValue(const MyBuilding& building) {
  _incomeValue -= building.Income;
  SignalBusLogic::SignalBus<SignalBusLogic::SignalArgs<float>>::Fire(SignalNames::DECREASE_PASSIVE_INCOME,
                                                                     SignalBusLogic::SignalArgs<float>(building.Income));
  SignalBusLogic::SignalBus<SignalBusLogic::EventArgs>::Fire(SignalNames::UPDATE_ALL_INCOME_VALUE);
}

}  // namespace Items

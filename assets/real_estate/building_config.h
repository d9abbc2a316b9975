#pragma once
// The rental building offers: one configuration per building, and the catalog that lists them.
// A building's id is its index in the catalog and saved buildings refer to it by that index, so
// the catalog's order is part of the save format: new offers go at the end.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/signal.h"
#include "core/signals/signal_args.h"
#include "platform/json/record.h"

namespace Items {

// The prices of a building's five one-time improvements, indexed by improvement id.
struct Improvements {
  static constexpr int kCount = 5;
  std::vector<float> ImprovementPrices;
};
SERIAL_RECORD(Improvements, ImprovementPrices)

struct BuildingConfig {
  float Price = 0;           // purchase price
  std::string Location;      // localization key of the name and place; also the analytics name
  float Income = 0;          // rent per hour at purchase
  Items::Improvements Improvements;
  std::string BuildingView;  // sprite path, under "Sprites/Investments/BuildingBG/"
};
SERIAL_RECORD(BuildingConfig, Price, Location, Income, Improvements, BuildingView)

// An offer whose numbers are not finite and at least 0, or whose improvements are not five,
// cannot be bought: it says why, else "".
std::string_view RangeFault(const BuildingConfig& config);

class BuildingsCatalog {
 public:
  static constexpr const char* kResourcePath = "Investments/BuildingsCatalog";

  std::vector<BuildingConfig> _buildings;

  const std::vector<BuildingConfig>& Buildings() const { return _buildings; }
  int Count() const { return static_cast<int>(_buildings.size()); }
  // The offer of that id; null outside the catalog.
  const BuildingConfig* GetById(int id) const;
};
SERIAL_RECORD(BuildingsCatalog, _buildings)

}  // namespace Items

namespace SignalBusLogic::SignalNames {
// A building bought from the offers: its configuration and catalog id.
inline constexpr Signal<SignalArgs<const Items::BuildingConfig*, int>> BUY_BUILDING{"BuyBuilding"};
}  // namespace SignalBusLogic::SignalNames

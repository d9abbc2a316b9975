#pragma once
// The save records of the owned buildings ("BuildingsData") and of the rent statistic
// ("MyPropertyData"). Field order is the file format.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/real_estate/building_config.h"
#include "platform/json/record.h"

namespace SaveWrappers {

// Whether one improvement is bought.
struct ImprovementData {
  int Id = 0;
  bool IsBought = false;
};
SERIAL_RECORD(ImprovementData, Id, IsBought)

struct MyBuildingData {
  // Kept in the file for older readers; the picture always comes from the catalog entry.
  std::string BuildingViewPath;
  float Income = 0;      // current base rent per hour
  float StartPrice = 0;  // purchase price plus the improvements bought
  std::string Location;  // localization key
  Items::Improvements Improvements;
  int Id = 0;  // catalog index
  std::vector<ImprovementData> BuyedImprovements;
  int64_t PurchaseTimeUnix = 0;
};
SERIAL_RECORD(MyBuildingData, BuildingViewPath, Income, StartPrice, Location, Improvements, Id, BuyedImprovements,
              PurchaseTimeUnix)

struct BuildingListWrapper {
  std::vector<MyBuildingData> Buildings;
};
SERIAL_RECORD(BuildingListWrapper, Buildings)

struct MyPropertyData {
  float TotalEarning = 0;  // rent earned so far
};
SERIAL_RECORD(MyPropertyData, TotalEarning)
std::string_view RangeFault(const MyPropertyData& data);

}  // namespace SaveWrappers

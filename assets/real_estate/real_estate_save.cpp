/*
 * Stores the owned buildings and the rent statistic under separate keys through SaveDataService,
 * and gives purchase times to a building list that has none.
 */
#include "assets/real_estate/real_estate_save.h"

#include <algorithm>
#include <cmath>

#include "core/save/save_data_service.h"
#include "platform/engine/engine.h"

namespace SaveWrappers {

// An empty result means the value is acceptable; a negative total passes, NaN and infinity do not.
std::string_view RangeFault(const MyPropertyData& data) {
  return std::isfinite(data.TotalEarning) ? "" : "TotalEarning not finite";
}

}  // namespace SaveWrappers

namespace Services {

namespace {
constexpr const char* kPropertyKey = "MyPropertyData";
}  // namespace

bool SaveBuildingData(SaveDataService& service, const std::vector<SaveWrappers::MyBuildingData>& buildings) {
  return service.SaveData(SaveWrappers::BuildingListWrapper{buildings}, kBuildingsDataKey);
}

std::vector<SaveWrappers::MyBuildingData> LoadBuildingData(SaveDataService& service) {
  std::optional<SaveWrappers::BuildingListWrapper> data = service.LoadData<SaveWrappers::BuildingListWrapper>(kBuildingsDataKey);
  // Leaving here matters for an empty list, because all_of is true for an empty range and would
  // trigger a pointless write.
  if (!data || data->Buildings.empty()) return {};
  std::vector<SaveWrappers::MyBuildingData>& buildings = data->Buildings;
  const bool noneTimed = std::all_of(buildings.begin(), buildings.end(),
                                     [](const SaveWrappers::MyBuildingData& b) { return b.PurchaseTimeUnix == 0; });
  // One record with a time is enough to skip this, so zeros in a mixed list stay zero. Writing
  // back keeps the next load from assigning a later time.
  if (noneTimed) {
    const int64_t now = engine::Time::UtcNow().UnixSeconds();
    for (SaveWrappers::MyBuildingData& building : buildings) building.PurchaseTimeUnix = now;
    SaveBuildingData(service, buildings);
  }
  return std::move(buildings);
}

bool SaveMyPropertyEarning(SaveDataService& service, float totalEarning) {
  return service.SaveData(SaveWrappers::MyPropertyData{totalEarning}, kPropertyKey);
}

std::optional<SaveWrappers::MyPropertyData> LoadPropertyData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::MyPropertyData>(kPropertyKey);
}

}  // namespace Services

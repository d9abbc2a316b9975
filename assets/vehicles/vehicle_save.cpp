/*
 * Saves and loads the owned vehicles as one record under a single key, wrapping the plain vector
 * on the way out, and checks the prices in such a record.
 */
#include "assets/vehicles/vehicle_save.h"

#include <algorithm>
#include <cmath>

#include "core/save/save_data_service.h"

namespace SaveWrappers {

std::string_view RangeFault(const VehicleListWrapper& data) {
  const bool priced = std::all_of(data.VehicleData.begin(), data.VehicleData.end(), [](const VehicleData& v) {
    // Testing v >= 0 alone would let infinity through. A price of 0 passes, and so does a list
    // without vehicles.
    return std::isfinite(v.SellingPrice) && v.SellingPrice >= 0;
  });
  return priced ? "" : "SellingPrice not a finite amount of 0 or more";
}

}  // namespace SaveWrappers

namespace Services {

bool SaveVehicleData(SaveDataService& service, const std::vector<SaveWrappers::VehicleData>& vehicles) {
  return service.SaveData(SaveWrappers::VehicleListWrapper{vehicles}, kVehicleDataKey);
}

std::optional<SaveWrappers::VehicleListWrapper> LoadVehiclenData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::VehicleListWrapper>(kVehicleDataKey);
}

}  // namespace Services

/*
 * Turns vehicle categories into names, checks catalog entries, prices a configured vehicle and
 * builds the localization keys of trims and engines. The functions keep no state.
 */
#include "assets/vehicles/vehicle_config.h"

#include <cmath>

#include "platform/localization/localization.h"

namespace GameConfigs {

std::string GetVehicleType(VehicleCategory category) {
  switch (category) {
    case VehicleCategory::Car: return "car";
    case VehicleCategory::Aircraft: return "aircraft";
    case VehicleCategory::Yacht: return "yacht";
  }
  return "unknown";
}

std::string_view CategoryName(VehicleCategory category) {
  switch (category) {
    case VehicleCategory::Car: return "Car";
    case VehicleCategory::Aircraft: return "Aircraft";
    case VehicleCategory::Yacht: return "Yacht";
  }
  return "";
}

std::string_view RangeFault(const VehicleSO& vehicle) {
  // The finite test is needed because NaN < 0 is false and NaN would pass as a price.
  if (!std::isfinite(vehicle.Price) || vehicle.Price < 0) return "price not a finite amount of 0 or more";
  // CategoryName returns an empty name only for an unknown category, so it doubles as the test.
  if (CategoryName(vehicle.Category).empty()) return "unknown category";
  return {};
}

// Surcharges add up and do not compound: 100 with 0.35 and 0.4 gives about 175, not 189.
float VehiclePrice(float basePrice, float trimSurcharge, float engineSurcharge) {
  return basePrice * ((trimSurcharge + 1.0f) + engineSurcharge);
}

}  // namespace GameConfigs

namespace Items {

std::string VehicleLocalization::GetVehicleConfig(std::string_view trimId) {
  return loc::GetText("Luxe.Shop.Vehicle." + std::string(trimId));
}

std::string VehicleLocalization::GetEngineConfig(std::string_view engineId) {
  return loc::GetText("Luxe.Shop.Engine." + std::string(engineId));
}

}  // namespace Items

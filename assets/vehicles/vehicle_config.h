#pragma once
// The luxury vehicles: one configuration per vehicle (cars, aircraft, yachts), the catalog that
// lists them with the reward vehicle of the daily calendar, the fixed trims and engines with
// their surcharges, and the signal of the owned counts and value. A catalog vehicle's id is its
// index and saved vehicles refer to it by that id, so the catalog's order is part of the save
// format: new vehicles go at the end.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals/signal.h"
#include "core/signals/signal_args.h"
#include "platform/json/record.h"

namespace GameConfigs {

enum class VehicleCategory : int { Car = 0, Aircraft = 1, Yacht = 2 };
inline constexpr std::array<VehicleCategory, 3> kVehicleCategories = {VehicleCategory::Car, VehicleCategory::Aircraft,
                                                                       VehicleCategory::Yacht};
// "car", "aircraft", "yacht"; "unknown" for any other value.
std::string GetVehicleType(VehicleCategory category);
// "Car", "Aircraft", "Yacht" (the keys' part); "" for any other value.
std::string_view CategoryName(VehicleCategory category);

struct VehicleSO {
  VehicleCategory Category = VehicleCategory::Car;
  std::string Name;   // shown as it is, not a localization key
  std::string Image;  // sprite
  float Price = 0;    // base price
  bool IsRewardVehicle = false;
};
SERIAL_RECORD(VehicleSO, Category, Name, Image, Price, IsRewardVehicle)
// A vehicle whose price is not a finite amount of 0 or more, or whose category is unknown.
std::string_view RangeFault(const VehicleSO& vehicle);

struct VehicleCatalog {
  static constexpr const char* kResourcePath = "Items/VehicleCatalog";
  static constexpr int kRewardVehicleId = 100;  // so a catalog holds at most 100 vehicles

  std::vector<VehicleSO> _vehicleConfigs;
  VehicleSO _rewardVehicle;
};
SERIAL_RECORD(VehicleCatalog, _vehicleConfigs, _rewardVehicle)

// A trim or engine choice: its saved id and its share of the base price.
struct VehicleOption {
  std::string_view Id;
  float Surcharge = 0;
};
inline constexpr std::array<VehicleOption, 3> kTrims = {
    VehicleOption{"Basic", 0.0f}, VehicleOption{"Average", 0.15f}, VehicleOption{"Maximum", 0.35f}};
inline constexpr std::array<VehicleOption, 2> kEngines = {VehicleOption{"Standart", 0.0f},
                                                          VehicleOption{"Premium", 0.4f}};
// What a vehicle of that base price costs with those surcharges, in float as the dialog sums it.
float VehiclePrice(float basePrice, float trimSurcharge, float engineSurcharge);

}  // namespace GameConfigs

namespace Items {

struct VehicleLocalization {
  // The localized "Luxe.Shop.Vehicle." + trim id.
  static std::string GetVehicleConfig(std::string_view trimId);
  // The localized "Luxe.Shop.Engine." + engine id.
  static std::string GetEngineConfig(std::string_view engineId);
};

}  // namespace Items

namespace SignalBusLogic::SignalNames {
// The owned vehicles per category and their value.
using VehicleCounts = std::map<GameConfigs::VehicleCategory, int>;
inline constexpr Signal<SignalArgs<VehicleCounts, float>> UPDATE_VEHICLE_COUNTS{"UpdateVehicleCounts"};
}  // namespace SignalBusLogic::SignalNames

#pragma once
// The car repair kind's configuration assets: the business's options and timings
// (Businesses/AutoRepair) and the catalog of cars its market rolls offers from
// (Businesses/AutoRepairCars).
#include <cstddef>
#include <string>
#include <vector>

#include "companies/business_config.h"
#include "platform/json/record.h"

namespace Companies {

// The class of a car repair business and of the cars its market shows.
enum class ServiceSpecialization : int { Ordinary = 0, Luxury = 1, Premium = 2 };
inline constexpr int kServiceSpecializationCount = 3;

class AutoRepairConfig : public BusinessConfig {
 public:
  ServiceSpecialization Specialization = ServiceSpecialization::Ordinary;  // not read: a new business is Ordinary
  float UpdateMarketTime = 0;  // seconds a market stays
  int StartServiceCapacity = 0;
  std::vector<float> IncreaseServicePrice = std::vector<float>(3, 0.0f);
  std::vector<int> QuantityPlacesForAddInService = std::vector<int>(3, 0);
  std::vector<float> ExpandingTimeForService = std::vector<float>(3, 0.0f);  // minutes
  int StartShowroomCapacity = 0;
  std::vector<float> IncreaseShowroomPrice = std::vector<float>(3, 0.0f);
  std::vector<int> QuantityPlacesForAddInShowroom = std::vector<int>(3, 0);
  std::vector<float> ExpandingTimeForShowroom = std::vector<float>(3, 0.0f);  // minutes
  std::vector<std::string> SpecializationName = std::vector<std::string>(3);  // localization keys
  std::vector<float> SpecializationChangePrice = std::vector<float>(3, 0.0f);
  std::vector<float> SpecializationChangeTime = std::vector<float>(3, 0.0f);  // minutes
  int RequaredNumOfRepairedCar = 0;
  float RepairProgressIntervalSeconds = 20;

  // The option's element, 0 (or empty) for an index outside the array.
  template <class T>
  static T At(const std::vector<T>& values, int index) {
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : T{};
  }
};
SERIAL_DERIVED_RECORD(AutoRepairConfig, BusinessConfig, Specialization, UpdateMarketTime, StartServiceCapacity,
                      IncreaseServicePrice, QuantityPlacesForAddInService, ExpandingTimeForService,
                      StartShowroomCapacity, IncreaseShowroomPrice, QuantityPlacesForAddInShowroom,
                      ExpandingTimeForShowroom, SpecializationName, SpecializationChangePrice,
                      SpecializationChangeTime, RequaredNumOfRepairedCar, RepairProgressIntervalSeconds)

// One car of the catalog.
struct CarForAutoRepair {
  std::string CarView;  // sprite: "Sprites/Items/Vehicles/Cars/" and this name
  std::string CarName;  // shown, and the key that matches saved offers to the catalog
  float MarketValue = 0;
  float TopCondition = 100;
  ServiceSpecialization Specialization = ServiceSpecialization::Ordinary;
};
SERIAL_RECORD(CarForAutoRepair, CarView, CarName, MarketValue, TopCondition, Specialization)

struct CarsForAutoRepairConfig {
  std::vector<Companies::CarForAutoRepair> CarForAutoRepair;  // catalog order
};
SERIAL_RECORD(CarsForAutoRepairConfig, CarForAutoRepair)

// The resource path of a car's picture.
std::string CarIconPath(const std::string& carView);

}  // namespace Companies

#pragma once
// The save record of the owned vehicles ("VehicleData", plain records) and its save and load pair.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/record.h"

namespace SaveWrappers {

struct VehicleData {
  int Id = 0;        // catalog id, or 100 for the reward vehicle
  int Category = 0;  // GameConfigs::VehicleCategory
  float SellingPrice = 0;
  std::string VehicleConfiguration;  // trim id
  std::string EngineConfiguration;   // engine id
  bool IsRewardVehicle = false;
  int64_t PurchaseTimeUnix = 0;  // 0 when not recorded
};
SERIAL_RECORD(VehicleData, Id, Category, SellingPrice, VehicleConfiguration, EngineConfiguration, IsRewardVehicle,
              PurchaseTimeUnix)

struct VehicleListWrapper {
  std::vector<SaveWrappers::VehicleData> VehicleData;
};
SERIAL_RECORD(VehicleListWrapper, VehicleData)
// A price that is not a finite amount of 0 or more cannot be restored.
std::string_view RangeFault(const VehicleListWrapper& data);

}  // namespace SaveWrappers

namespace Services {

class SaveDataService;

inline constexpr const char* kVehicleDataKey = "VehicleData";

bool SaveVehicleData(SaveDataService& service, const std::vector<SaveWrappers::VehicleData>& vehicles);
// None when neither the file nor its backup yields the record (a broken one is kept aside).
std::optional<SaveWrappers::VehicleListWrapper> LoadVehiclenData(SaveDataService& service);

}  // namespace Services

#pragma once
// The typed save and load pairs of the real estate: "BuildingsData" (the owned buildings, plain
// records) and "MyPropertyData" (the rent statistic).
#include <optional>
#include <vector>

#include "assets/real_estate/real_estate_records.h"

namespace Services {

class SaveDataService;

inline constexpr const char* kBuildingsDataKey = "BuildingsData";

bool SaveBuildingData(SaveDataService& service, const std::vector<SaveWrappers::MyBuildingData>& buildings);
// The saved buildings in file order; empty when no file yields them. When every record lacks a
// purchase time, all are given the device clock's time and the file is written back at once.
std::vector<SaveWrappers::MyBuildingData> LoadBuildingData(SaveDataService& service);

bool SaveMyPropertyEarning(SaveDataService& service, float totalEarning);
// None when the file is missing or broken.
std::optional<SaveWrappers::MyPropertyData> LoadPropertyData(SaveDataService& service);

}  // namespace Services

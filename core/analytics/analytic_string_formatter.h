#pragma once
// Turns display names and localization keys into snake_case identifiers for event parameters.
#include <string>
#include <string_view>

namespace AnalyticEvents {

class AnalyticStringFormatter {
 public:
  // "Golden Yacht" -> "golden_yacht", "SuperCarV8" -> "super_car_v8",
  // "Silver-Arrow Coupe" -> "silverarrow_coupe"; blank (or not UTF-8) -> "". Only a-z, 0-9 and
  // "_" remain; runs of white space and of "_" become one "_", leading and trailing ones stay.
  static std::string ToSnakeCase(std::string_view value);
  // The item's own part of a key, in snake_case: "Cars.Lambo" -> "lambo", "Island.Name" ->
  // "island", "Luxe.Collection.Watch.ItemName" -> "watch"; "" -> "unknown".
  static std::string ItemNameFromLocalizationKey(std::string_view key);
};

}  // namespace AnalyticEvents

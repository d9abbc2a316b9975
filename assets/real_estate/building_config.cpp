/*
 * Tests whether a building offer's numbers are usable and finds offers by their index.
 */
#include "assets/real_estate/building_config.h"

#include <algorithm>
#include <cmath>

namespace Items {

namespace {
// Infinity would pass the comparison alone, hence the test for a finite value.
bool IsAmount(float value) { return std::isfinite(value) && value >= 0; }
}  // namespace

std::string_view RangeFault(const BuildingConfig& config) {
  if (!IsAmount(config.Price) || !IsAmount(config.Income)) return "price or rent not a finite amount of 0 or more";
  const std::vector<float>& prices = config.Improvements.ImprovementPrices;
  if (prices.size() != static_cast<size_t>(Improvements::kCount)) return "not five improvement prices";
  if (!std::all_of(prices.begin(), prices.end(), IsAmount)) return "an improvement price not a finite amount";
  return {};
}

const BuildingConfig* BuildingsCatalog::GetById(int id) const {
  if (id < 0 || id >= Count()) return nullptr;
  // Points into the vector itself, so it holds only while the catalog is not changed.
  return &_buildings[static_cast<size_t>(id)];
}

}  // namespace Items

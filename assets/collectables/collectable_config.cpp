/*
 * Maps item categories to their collection keys and enumerator names, and judges whether a catalog
 * entry can be offered. RangeFault relies on the empty answer of CategoryName to recognise a
 * number outside the enumeration.
 */
#include "assets/collectables/collectable_config.h"

#include <cmath>

namespace GameConfigs {

std::string GetCollectionType(ItemCategory category) {
  switch (category) {
    // The keys can't be derived from the enumerator names: Coin is "artifacts" and Painting is
    // "artworks".
    case ItemCategory::Coin: return "artifacts";
    case ItemCategory::Painting: return "artworks";
    case ItemCategory::UniqueItems: return "exclusive_items";
    case ItemCategory::Jewels: return "jewels";
    case ItemCategory::Stamps: return "stamps";
    case ItemCategory::WeaponsAndArmor: return "weapons_and_armor";
    case ItemCategory::ScientificArtifacts: return "scientific_artifacts";
    case ItemCategory::Air: return "air";
    case ItemCategory::Motorbike: return "rare_motorbikes";
    case ItemCategory::Islands: break;
  }
  return "unknown";
}

std::string_view CategoryName(ItemCategory category) {
  switch (category) {
    case ItemCategory::Coin: return "Coin";
    case ItemCategory::Painting: return "Painting";
    case ItemCategory::UniqueItems: return "UniqueItems";
    case ItemCategory::Jewels: return "Jewels";
    case ItemCategory::Stamps: return "Stamps";
    case ItemCategory::Islands: return "Islands";
    case ItemCategory::WeaponsAndArmor: return "WeaponsAndArmor";
    case ItemCategory::ScientificArtifacts: return "ScientificArtifacts";
    case ItemCategory::Air: return "Air";
    case ItemCategory::Motorbike: return "Motorbike";
  }
  return {};
}

std::string_view RangeFault(const CollectableItemsSO& config) {
  // NaN and positive infinity are not <= 0, so isfinite has to turn them away.
  if (!std::isfinite(config.Price) || config.Price <= 0) return "its price is not a finite amount above 0";
  // A category holding 10, say, matches no case and has an empty name. Islands does have a name,
  // so it needs its own test.
  if (CategoryName(config.Category).empty() || config.Category == ItemCategory::Islands)
    return "its category is not a collection";
  return {};
}

}  // namespace GameConfigs

#pragma once
// The collectables' catalog: one configuration per item, in authored order. An item's id is its
// index in the catalog and the save file refers to owned items by that index, so the order is
// part of the save format: new items go at the end.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/signals/signal.h"
#include "core/signals/signal_args.h"
#include "platform/json/record.h"

namespace GameConfigs {

// The collections. `Islands` belongs to the islands and is left out of the collectables' counts.
enum class ItemCategory : int {
  Coin = 0,
  Painting = 1,
  UniqueItems = 2,
  Jewels = 3,
  Stamps = 4,
  Islands = 5,
  WeaponsAndArmor = 6,
  ScientificArtifacts = 7,
  Air = 8,
  Motorbike = 9,
};

// Every value in enumeration order.
inline constexpr ItemCategory kItemCategories[] = {
    ItemCategory::Coin,   ItemCategory::Painting,        ItemCategory::UniqueItems,         ItemCategory::Jewels,
    ItemCategory::Stamps, ItemCategory::Islands,         ItemCategory::WeaponsAndArmor,     ItemCategory::ScientificArtifacts,
    ItemCategory::Air,    ItemCategory::Motorbike};

// The key a collection is saved and reported under ("artifacts" for `Coin`, ...); "unknown" for
// `Islands` and any other value.
std::string GetCollectionType(ItemCategory category);
// The enumerator's own name ("Coin", "WeaponsAndArmor"), which the title keys use; "" outside it.
std::string_view CategoryName(ItemCategory category);

struct CollectableItemsSO {
  ItemCategory Category = ItemCategory::Coin;
  std::string Name;         // localization key of the name; also the analytics item name
  std::string Image;        // sprite path
  std::string Description;  // localization key, shown for some collections
  float Price = 0;          // in money
};
SERIAL_RECORD(CollectableItemsSO, Category, Name, Image, Description, Price)

// An item that can't be offered (a price not finite and above 0, a category outside the
// collections or the islands') says why, else "".
std::string_view RangeFault(const CollectableItemsSO& config);

struct CollectableCatalog {
  static constexpr const char* kResourcePath = "Collectables/CollectableItems";
  std::vector<CollectableItemsSO> _itemConfigs;
};
SERIAL_RECORD(CollectableCatalog, _itemConfigs)

}  // namespace GameConfigs

namespace SignalBusLogic::SignalNames {
// Per collection (islands aside): the owned and the total count.
using ItemCounts = std::map<GameConfigs::ItemCategory, std::pair<int, int>>;
// The counts and the value of the owned collectables, for the items hub.
inline constexpr Signal<SignalArgs<ItemCounts, float>> UPDATE_ITEM_COUNTS{"UpdateItemCounts"};
}  // namespace SignalBusLogic::SignalNames

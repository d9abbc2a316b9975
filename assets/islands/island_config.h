#pragma once
// The private islands: one configuration per island, the catalog that lists them and the save
// record "IslandData". An island's id is its index in the catalog and the save file stores ids,
// so the catalog's order is part of the save format: new islands go at the end.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/record.h"

namespace GameConfigs {

struct IslandConfig {
  std::string Name;         // localization key; also the source of the analytics name
  std::string IslandView;   // sprite
  std::string Description;  // localization key
  float Price = 0;
  float CommissionOnSale = 0;  // share of the price withheld on sale (0.1 withholds 10 %)
};
SERIAL_RECORD(IslandConfig, Name, IslandView, Description, Price, CommissionOnSale)
// A price that is not a finite amount of 0 or more, or a commission outside 0 to 1.
std::string_view RangeFault(const IslandConfig& island);
// What the sale of the island pays: its price less the commission, in float.
float IslandSalePrice(const IslandConfig& island);

struct IslandsCatalog {
  static constexpr const char* kResourcePath = "Items/IslandsCatalog";
  std::vector<IslandConfig> _islandConfigs;
};
SERIAL_RECORD(IslandsCatalog, _islandConfigs)

}  // namespace GameConfigs

namespace SaveWrappers {

struct IslandData {
  std::vector<int> IslandsId;              // owned islands, in the owned list's order
  std::vector<int64_t> PurchaseTimeUnix;   // Unix seconds, parallel to IslandsId
};
SERIAL_RECORD(IslandData, IslandsId, SERIAL_OPTIONAL(PurchaseTimeUnix))

}  // namespace SaveWrappers

namespace Services {

class SaveDataService;

inline constexpr const char* kIslandDataKey = "IslandData";

bool SaveIslandsData(SaveDataService& service, const SaveWrappers::IslandData& data);
// An empty record when neither the file nor its backup yields one (a broken one is kept aside).
// A record with ids but no purchase times at all gets the device clock's time for each, unsaved.
SaveWrappers::IslandData LoadIslandsData(SaveDataService& service);
}  // namespace Services

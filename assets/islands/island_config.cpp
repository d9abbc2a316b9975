/*
 * Checks an island's price and commission, works out what its sale pays, and saves and loads the
 * owned-islands record under one key.
 */
#include "assets/islands/island_config.h"

#include <cmath>

#include "core/save/save_data_service.h"
#include "platform/engine/engine.h"

namespace GameConfigs {

std::string_view RangeFault(const IslandConfig& island) {
  if (!std::isfinite(island.Price) || island.Price < 0) return "price not a finite amount of 0 or more";
  // Written as a negated range test so that a NaN commission, for which both comparisons are
  // false, is reported too.
  if (!(island.CommissionOnSale >= 0 && island.CommissionOnSale <= 1)) return "commission outside 0 to 1";
  return {};
}

// A price of 1000 with a commission of 0.1 pays 900.
float IslandSalePrice(const IslandConfig& island) { return island.Price * (1.0f - island.CommissionOnSale); }

}  // namespace GameConfigs

namespace Services {

bool SaveIslandsData(SaveDataService& service, const SaveWrappers::IslandData& data) {
  return service.SaveData(data, kIslandDataKey);
}

SaveWrappers::IslandData LoadIslandsData(SaveDataService& service) {
  SaveWrappers::IslandData data = service.LoadData<SaveWrappers::IslandData>(kIslandDataKey).value_or(SaveWrappers::IslandData{});
  if (!data.IslandsId.empty() && data.PurchaseTimeUnix.empty())
    data.PurchaseTimeUnix.assign(data.IslandsId.size(), engine::Time::UtcNow().UnixSeconds());
  return data;
}

}  // namespace Services

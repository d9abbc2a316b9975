#pragma once
// The shop's saved record, "ShopData": the last buy time of each special offer, and its typed
// save and load pair.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/json/record.h"

namespace SaveWrappers {

// "ShopData"
struct ShopData {
  // Unix seconds (UTC) of each special offer's last purchase, in the shop's offer order; 0: never.
  std::vector<int64_t> BuyTimes;
};
SERIAL_RECORD(ShopData, BuyTimes)

}  // namespace SaveWrappers

namespace Services {

class SaveDataService;

void SaveShopData(SaveDataService& service, std::span<const int64_t> buyTimes);
// None when no file yields a record.
std::optional<SaveWrappers::ShopData> LoadShopData(SaveDataService& service);

}  // namespace Services

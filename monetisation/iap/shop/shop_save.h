#pragma once
// The shop's saved record, "ShopData": the last buy time of each special offer, and its typed
// save and load pair.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/json/record.h"

namespace SaveWrappers {

// "ShopData"
struct ShopData {
  // Unix seconds (UTC) of each special offer's last purchase, in the shop's offer order; 0: never.
  std::vector<int64_t> BuyTimes;
};
SERIAL_RECORD(ShopData, BuyTimes)
inline std::string_view RangeFault(const ShopData& data) {
  for (const int64_t t : data.BuyTimes)
    if (t < 0 || !base::DateTime::HoldsUnixSeconds(t)) return "a buy time outside 1970 to 9999";
  return "";
}

}  // namespace SaveWrappers

namespace Services {

class SaveDataService;

void SaveShopData(SaveDataService& service, std::span<const int64_t> buyTimes);
// None when no file yields a record.
std::optional<SaveWrappers::ShopData> LoadShopData(SaveDataService& service);

}  // namespace Services

#pragma once
// The NFT store's catalog: one configuration per token, in authored order. A token's id is its
// index in the catalog and the save file refers to owned tokens by that index, so the order is
// part of the save format: new tokens go at the end.
#include <string>
#include <string_view>
#include <vector>

#include "assets/markets/market_configs.h"
#include "platform/json/record.h"

namespace GameConfigs {

struct NFTConfig {
  std::string Name;     // localization key of the token's name
  std::string NFTIcon;  // sprite path
  int Price = 0;        // whole coins of CurrencyType
  Items::CurrencyShortType CurrencyType = Items::CurrencyShortType::BTC;
};
SERIAL_RECORD(NFTConfig, Name, NFTIcon, Price, CurrencyType)

// A token that can't be offered (a price under one coin, a currency outside the enumeration)
// says why, else "".
std::string_view RangeFault(const NFTConfig& config);

struct NFTCatalog {
  static constexpr const char* kResourcePath = "Items/NFTCatalog";
  std::vector<NFTConfig> _itemConfigs;
};
SERIAL_RECORD(NFTCatalog, _itemConfigs)

}  // namespace GameConfigs

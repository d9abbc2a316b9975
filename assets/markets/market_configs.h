#pragma once
// The configuration entries of the listed companies and the coins, and the two catalogs that
// list them. An item's id is the index of its entry, so the order of the arrays is save format.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/json/record.h"

namespace Items {

struct StockConfig {
  std::string Name;  // shown as is; the ticker in analytics and the identity of a saved record
  std::string Icon;  // sprite path
  float Capitalization = 0;  // with Amount, the listing price and the band
  int64_t Amount = 0;        // all shares: the market's plus the player's
  int GenerateCount = 120;   // steps generated at listing
  float Divestments = 0;     // dividend, percent per hour ("In %, example: 3.5 = 3.5%")
  float MinPriceCoef = 0;    // band edges as multiples of the base price
  float MaxPriceCoef = 0;
  float MinStepCoef = 0;  // step sizes as fractions of the price
  float MaxStepCoef = 0;
  // The localization key of the name as players read it in their language; Name when empty.
  std::string NameKey;
};
SERIAL_RECORD(StockConfig, Name, Icon, Capitalization, Amount, GenerateCount, Divestments, MinPriceCoef, MaxPriceCoef,
              MinStepCoef, MaxStepCoef, NameKey)

enum class CurrencyShortType { BTC = 0, ATH = 1, BNB = 2, XRP = 3, ADA = 4, SOL = 5, LTC = 6, DOGE = 7, TRX = 8, TON = 9 };
// The value's own name ("BTC", "SOL"), which prices in coins show; "" outside the enumeration.
constexpr const char* CurrencyName(CurrencyShortType currency) {
  constexpr const char* kNames[] = {"BTC", "ATH", "BNB", "XRP", "ADA", "SOL", "LTC", "DOGE", "TRX", "TON"};
  const int index = static_cast<int>(currency);
  return index >= 0 && index < static_cast<int>(std::size(kNames)) ? kNames[index] : "";
}

struct CryptoConfig {
  std::string FullName;   // the coin's name, also in analytics and in its save record
  std::string ShortName;  // the ticker beside quantities
  std::string Icon;
  float Capitalization = 0;
  int64_t Amount = 0;  // the whole supply
  int GenerateCount = 120;
  CurrencyShortType Currency = CurrencyShortType::BTC;
  float MinPriceCoef = 0;
  float MaxPriceCoef = 0;
  float MinStepCoef = 0;
  float MaxStepCoef = 0;
};
SERIAL_RECORD(CryptoConfig, FullName, ShortName, Icon, Capitalization, Amount, GenerateCount, Currency, MinPriceCoef,
              MaxPriceCoef, MinStepCoef, MaxStepCoef)

// GetById does not check its index: callers keep 0 <= id < count.
struct StockCatalog {
  std::vector<StockConfig> Stocks;
  int CompaniesCount() const { return static_cast<int>(Stocks.size()); }
  const StockConfig& GetById(int id) const { return Stocks[static_cast<size_t>(id)]; }
  bool Contains(int id) const { return id >= 0 && id < CompaniesCount(); }
};
SERIAL_RECORD(StockCatalog, Stocks)

struct CryptoCatalog {
  std::vector<CryptoConfig> Coins;
  int Count() const { return static_cast<int>(Coins.size()); }
  const CryptoConfig& GetById(int id) const { return Coins[static_cast<size_t>(id)]; }
};
SERIAL_RECORD(CryptoCatalog, Coins)

// Resource paths of the catalogs.
inline constexpr const char* kStockCatalogPath = "Markets/StockCatalog";
inline constexpr const char* kCryptoCatalogPath = "Markets/CryptoCatalog";

}  // namespace Items

#pragma once
// The save records of the stock market: "StocksData" holds one StockData per listed company.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/record.h"

namespace Items {

struct StockData {
  int Id = 0;  // catalog index
  std::string Name;
  float Capitalization = 0;
  int64_t Amount = 0;       // shares on the market
  int64_t OwnedAmount = 0;  // shares held by the player; files of older versions lack it
  float Divestments = 0;
  float Price = 0;
  std::vector<float> PricesForTwoHour;  // oldest first
  float MinPrice = 0;
  float MaxPrice = 0;
  // Flags of the running program, never written: the record read carried "OwnedAmount", and the
  // load's validation found its market data unusable.
  bool HasExplicitOwnedAmount = false;
  bool ShouldRegenerateMarketData = false;
};
SERIAL_RECORD(StockData, Id, Name, Capitalization, Amount, SERIAL_OPTIONAL(OwnedAmount), Divestments, Price,
              PricesForTwoHour, MinPrice, MaxPrice)

struct StockListWrapper {
  int64_t LastPriceUpdateUnixTime = 0;
  std::vector<StockData> Stocks;
  // Set by the load's validation: the records it could not match to a company of the catalog (or
  // that repeat one already matched), kept as read to be written back after the others; never
  // a member of the file of its own.
  std::vector<StockData> Kept;
};
SERIAL_RECORD(StockListWrapper, LastPriceUpdateUnixTime, Stocks)

}  // namespace Items

#pragma once
// The crypto exchange's save file "CryptocurrencyData": every listed coin in list order. The
// player's holding of a coin is not stored: it is the entry's supply missing from the market.
#include <vector>

#include "assets/crypto/cryptocurrency.h"
#include "assets/markets/market_configs.h"
#include "core/save/kept_records.h"
#include "platform/json/record.h"

namespace Items {

inline constexpr const char* kCryptocurrencyDataKey = "CryptocurrencyData";

struct CoinListWrapper {
  std::vector<CryptocurrencyData> Coins;
};
SERIAL_RECORD(CoinListWrapper, Coins)

// Writes the coins in list order, then the records `kept` by the load as they were read; false,
// writing nothing, when a coin has no entry or a figure is not finite (the plain writer would
// write it as 0).
bool SaveCoinData(Services::SaveDataService& service, const std::vector<Cryptocurrency*>& coins,
                  const std::vector<CryptocurrencyData>& kept);
// The saved coins, from the main file or its backup; an empty list when neither reads (a copy
// that fails is kept aside by the save service).
CoinListWrapper LoadCoinData(Services::SaveDataService& service);
// The records a restore lists, in file order: those whose Id is in the catalog, each Id once, with
// the market amount held inside the entry's supply. A record of an Id the catalog does not hold,
// or of one listed before (its holding would count twice), goes to `kept` as read; what was kept
// or held is noted on `service` as a changed load.
std::vector<CryptocurrencyData> SelectRestorableCoins(std::vector<CryptocurrencyData> records,
                                                      const CryptoCatalog& catalog,
                                                      Services::KeptRecords<CryptocurrencyData>& kept,
                                                      Services::SaveDataService* service);

}  // namespace Items

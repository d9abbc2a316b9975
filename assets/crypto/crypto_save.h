#pragma once
// The crypto exchange's save file "CryptocurrencyData": every listed coin in list order. The
// player's holding of a coin is not stored: it is the entry's supply missing from the market.
#include <vector>

#include "assets/crypto/cryptocurrency.h"
#include "assets/markets/market_configs.h"
#include "platform/json/record.h"

namespace Services {
class SaveDataService;
}

namespace Items {

inline constexpr const char* kCryptocurrencyDataKey = "CryptocurrencyData";

struct CoinListWrapper {
  std::vector<CryptocurrencyData> Coins;
};
SERIAL_RECORD(CoinListWrapper, Coins)

// Writes the coins in list order; false, writing nothing, when a coin has no entry or a figure is
// not finite (the plain writer would write it as 0).
bool SaveCoinData(Services::SaveDataService& service, const std::vector<Cryptocurrency*>& coins);
// The saved coins, from the main file or its backup; an empty list when neither reads (a copy
// that fails is kept aside by the save service).
CoinListWrapper LoadCoinData(Services::SaveDataService& service);
// The records a restore lists, in file order: those whose Id is in the catalog, each Id once (a
// repeated one is skipped with a warning, so that its holding is not counted twice), with the
// market amount kept inside the entry's supply.
std::vector<CryptocurrencyData> SelectRestorableCoins(std::vector<CryptocurrencyData> records,
                                                      const CryptoCatalog& catalog);

}  // namespace Items

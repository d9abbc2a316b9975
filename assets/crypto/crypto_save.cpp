/*
 * Turns the listed coins into the save file and picks the records of a loaded file that a restore
 * may use. SelectRestorableCoins splits them into records to list and records to keep, and
 * SaveCoinData writes both groups, so a record the catalog does not take survives the round trip.
 * Every listed coin is checked in memory before the single SaveData call.
 */
#include "assets/crypto/crypto_save.h"

#include <algorithm>
#include <cmath>

#include "core/save/save_data_service.h"
#include "platform/engine/log.h"

namespace Items {

namespace {

bool FiguresAreFinite(const CryptocurrencyData& record) {
  const auto finite = [](float value) { return std::isfinite(value); };
  return finite(record.Capitalization) && finite(record.Price) && finite(record.MinPrice) &&
         finite(record.MaxPrice) && finite(record.TotalEarning) &&
         std::all_of(record.PricesForTwoHour.begin(), record.PricesForTwoHour.end(), finite);
}

}  // namespace

bool SaveCoinData(Services::SaveDataService& service, const std::vector<Cryptocurrency*>& coins,
                  const std::vector<CryptocurrencyData>& kept) {
  CoinListWrapper wrapper;
  wrapper.Coins.reserve(coins.size() + kept.size());
  for (const Cryptocurrency* coin : coins) {
    if (!coin || !coin->Config()) {
      engine::Log::Warning("Skip saving coin data with a coin that has no entry.");
      return false;
    }
    wrapper.Coins.push_back(coin->ToData());
    if (!FiguresAreFinite(wrapper.Coins.back())) {
      engine::Log::WarningFormat("Skip saving coin data: a figure of '{0}' is not finite.", coin->FullName());
      return false;
    }
  }
  // Kept records go last: the next load uses the first record of an Id, so a kept duplicate cannot
  // displace the listed coin.
  wrapper.Coins.insert(wrapper.Coins.end(), kept.begin(), kept.end());
  return service.SaveData(wrapper, kCryptocurrencyDataKey);
}

CoinListWrapper LoadCoinData(Services::SaveDataService& service) {
  return service.LoadData<CoinListWrapper>(kCryptocurrencyDataKey).value_or(CoinListWrapper{});
}

std::vector<CryptocurrencyData> SelectRestorableCoins(std::vector<CryptocurrencyData> records,
                                                      const CryptoCatalog& catalog,
                                                      Services::KeptRecords<CryptocurrencyData>& kept,
                                                      Services::SaveDataService* service) {
  std::vector<CryptocurrencyData> used;
  used.reserve(records.size());
  kept.Begin(kCryptocurrencyDataKey);
  for (CryptocurrencyData& record : records) {
    // The range test runs first, so only an Id below Count() is asked about as new or reaches
    // GetById.
    if (record.Id >= catalog.Count() || !kept.IsNewId(record.Id)) {
      kept.Keep(service, std::move(record), "coins the catalog does not list, or listed twice, stay as they are");
      continue;
    }
    const int64_t supply = catalog.GetById(record.Id).Amount;
    // The holding is supply minus market amount. With a supply of 1000, an amount of 1200 becomes
    // 1000, so nothing is held, and -5 becomes 0, so all 1000 are.
    if (record.Amount < 0 || record.Amount > supply) {
      engine::Log::WarningFormat("Coin record '{0}' (Id {1}) has {2} coins on a market of {3}; kept inside it.",
                                 record.Name, record.Id, record.Amount, supply);
      record.Amount = std::clamp<int64_t>(record.Amount, 0, supply);
      if (service) service->NoteLoadChanged(kCryptocurrencyDataKey, "a coin's market amount is held inside its supply");
    }
    used.push_back(std::move(record));
  }
  return used;
}

}  // namespace Items

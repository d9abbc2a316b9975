/*
 * Writes the stock market to its save file and reads it back from the first usable of three
 * copies. SaveStockData refuses doubtful data before writing and hands the save service a check
 * that reads the file again. LoadStockData tries main, temporary and backup in that order, passing
 * each through TryLoadStockDataFromPath and then the caller's validator. ValidateStockData can
 * serve as the core of that validator: it sorts records into matched and kept ones and marks bad
 * market data. Kept records travel through the load result and back into the next save, so they
 * are not lost.
 */
#include "assets/stocks/stock_save.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "assets/stocks/stock.h"
#include "core/save/save_data_service.h"
#include "platform/engine/log.h"
#include "platform/json/plain.h"

namespace Items {

namespace {

// Infinity is greater than 0, so the comparison alone would let it pass.
bool IsFinitePositive(float value) { return std::isfinite(value) && value > 0; }
bool IsFiniteFigure(float value) { return std::isfinite(value); }

// Tests only that figures are finite, so a price of 0 or below passes. IsMarketDataValid is
// stricter, but failing it costs a record its market data, while failing here rejects the whole
// file.
bool FiguresAreFinite(const StockData& record) {
  if (!IsFiniteFigure(record.Capitalization) || !IsFiniteFigure(record.Divestments) || !IsFiniteFigure(record.Price) ||
      !IsFiniteFigure(record.MinPrice) || !IsFiniteFigure(record.MaxPrice))
    return false;
  for (float price : record.PricesForTwoHour)
    if (!IsFiniteFigure(price)) return false;
  return true;
}

// The JSON library types a number by how it is written: 3 is an integer, 3.0 a float and refused
// even though the value is whole.
bool IsInteger(const nlohmann::json& value) { return value.is_number_integer(); }

}  // namespace

bool SaveStockData(Services::SaveDataService& service, const std::vector<Stock*>& stocks,
                   int64_t lastPriceUpdateUnixTime, const std::vector<StockData>& kept) {
  StockListWrapper wrapper;
  wrapper.LastPriceUpdateUnixTime = lastPriceUpdateUnixTime;
  // One bad stock stops the whole save; a file with only the good ones would lose the shares of
  // the rest.
  bool valid = !stocks.empty();
  for (const Stock* stock : stocks) {
    if (!valid) break;
    const StockConfig* config = stock ? stock->Config() : nullptr;
    // Shares only move between market and player, so both parts must add up to the supply: with a
    // supply of 1000, 940 and 60 pass, 940 and 50 do not.
    valid = config && stock->Amount() >= 0 && stock->OwnedAmount() >= 0 &&
            stock->Amount() + stock->OwnedAmount() == config->Amount;
    if (valid) wrapper.Stocks.push_back(stock->ToData());
  }
  if (!valid) {
    engine::Log::Warning("Skip saving invalid stock data.");
    return false;
  }
  // Kept records must come last. The load gives an entry to the first record that matches it, so a
  // kept duplicate placed earlier would take the place of the live one.
  wrapper.Stocks.insert(wrapper.Stocks.end(), kept.begin(), kept.end());
  // The plain writer would write a non-finite figure as 0; such a file is refused instead, so the
  // last good one stays.
  if (!ValidateStockStructure(wrapper)) {
    engine::Log::Warning("Skip saving stock data with a figure that is not finite.");
    return false;
  }
  // The callback reads the file at the given path with the same parser and structure check as a
  // load, so a file that could not be read back does not count as saved.
  return service.SaveJsonSafely(serial::ToJson(wrapper), kStocksDataKey, [](const std::string& path) {
    std::optional<StockListWrapper> written;
    return TryLoadStockDataFromPath(path, written) && ValidateStockStructure(written);
  });
}

bool TryLoadStockDataFromPath(const std::string& filePath, std::optional<StockListWrapper>& data) {
  // Cleared first, so a failed read never leaves the caller with data from an earlier file.
  data.reset();
  std::ifstream file(filePath, std::ios::binary);
  if (!file) return false;
  try {
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::string text = buffer.str();
    // The text is parsed twice: here to see the kind of each token, and below into the typed
    // record, which no longer tells 3 from 3.0.
    const nlohmann::json document = nlohmann::json::parse(text);
    if (!document.is_object() || !document.contains("Stocks") || !document["Stocks"].is_array())
      throw std::runtime_error("the root has no array \"Stocks\"");
    const nlohmann::json& records = document["Stocks"];
    StockListWrapper wrapper;
    std::string error;
    if (!serial::FromJson(text, wrapper, &error, serial::Fields::Required)) throw std::runtime_error(error);
    // The loop below uses one index for both lists, so their sizes must agree.
    if (wrapper.Stocks.size() != records.size()) throw std::runtime_error("the record count differs");
    for (size_t i = 0; i < records.size(); ++i) {
      const nlohmann::json& record = records[i];
      // Each contains test must stand before its lookup, because reading an absent key of a const
      // JSON object is undefined behaviour.
      if (!record.is_object() || !record.contains("Id") || !IsInteger(record["Id"]) || !record.contains("Name") ||
          !record["Name"].is_string() || !record.contains("Amount") || !IsInteger(record["Amount"]) ||
          (record.contains("OwnedAmount") && !IsInteger(record["OwnedAmount"])))
        throw std::runtime_error("record " + std::to_string(i) + " has a member of the wrong kind");
      // Remembers whether the member was there at all, since an absent one and a written 0 both
      // leave OwnedAmount at 0.
      wrapper.Stocks[i].HasExplicitOwnedAmount = record.contains("OwnedAmount");
    }
    data = std::move(wrapper);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Warning("Failed to load stock save '" + filePath + "'. " + e.what());
    data.reset();
    return false;
  }
}

bool ValidateStockStructure(const std::optional<StockListWrapper>& data) {
  if (!data || data->Stocks.empty()) return false;
  for (const StockData& record : data->Stocks) {
    if (record.Id < 0 || record.Name.empty() || record.Amount < 0) return false;
    if (record.HasExplicitOwnedAmount && record.OwnedAmount < 0) return false;
    if (!FiguresAreFinite(record)) return false;
  }
  return true;
}

StockDataLoadResult CreateStockLoadResult(const StockListWrapper& data) {
  return {StockDataLoadStatus::Success, data.LastPriceUpdateUnixTime, data.Stocks, data.Kept};
}

StockDataLoadResult LoadStockData(Services::SaveDataService& service,
                                  const std::function<bool(StockListWrapper&)>& validator) {
  const std::string mainPath = service.GetFilePath(kStocksDataKey);
  const std::string tempPath = service.GetTempFilePath(kStocksDataKey);
  const std::string backupPath = service.GetBackupFilePath(kStocksDataKey);
  const auto exists = [](const std::string& path) { return std::ifstream(path).good(); };
  // With no copy on disk the default result says Missing, which callers can tell from Corrupted.
  if (!exists(mainPath) && !exists(tempPath) && !exists(backupPath)) return {};

  // The validator runs only on data that was read, and it may change them; the result is built
  // from what it leaves, including Kept.
  const auto accept = [&](const std::string& path, std::optional<StockListWrapper>& data) {
    if (!TryLoadStockDataFromPath(path, data) || !validator(*data)) return false;
    if (!data->Kept.empty()) {
      service.NoteLoadedFrom(kStocksDataKey, path);
      service.NoteLoadChanged(kStocksDataKey, "shares of companies the catalog does not list stay as they are");
    }
    return true;
  };
  std::optional<StockListWrapper> data;
  if (accept(mainPath, data)) return CreateStockLoadResult(*data);
  // A main file that failed is set aside before another copy replaces it.
  service.KeepDamagedCopy(mainPath);
  if (accept(tempPath, data)) {
    // Copy first, delete second: if the program stops between the two, the accepted data still
    // exist in the temporary file.
    service.CopyFileIfExists(tempPath, mainPath);
    Services::SaveDataService::DeleteFileIfExists(tempPath);
    return CreateStockLoadResult(*data);
  }
  if (accept(backupPath, data)) {
    service.CopyFileIfExists(backupPath, mainPath);
    return CreateStockLoadResult(*data);
  }
  // Nothing is written this run, but a later version may read what this one cannot: every copy
  // is kept aside under its own damaged name (the main file's already is).
  for (const std::string& path : {tempPath, backupPath}) service.KeepDamagedCopy(path);
  StockDataLoadResult corrupted;
  corrupted.Status = StockDataLoadStatus::Corrupted;
  return corrupted;
}

bool IsMarketDataValid(const StockData& stockData) {
  if (!IsFinitePositive(stockData.Price) || !IsFinitePositive(stockData.MinPrice) ||
      !IsFinitePositive(stockData.MaxPrice) || stockData.MinPrice > stockData.MaxPrice)
    return false;
  if (!std::isfinite(stockData.Capitalization) || stockData.Capitalization < 0 ||
      !std::isfinite(stockData.Divestments) || stockData.Divestments < 0)
    return false;
  // A price history needs at least two entries; one valid price is not enough.
  if (stockData.PricesForTwoHour.size() < 2) return false;
  for (float price : stockData.PricesForTwoHour)
    if (!IsFinitePositive(price)) return false;
  return true;
}

bool ValidateStockData(StockListWrapper& wrapper, const StockCatalog& catalog) {
  std::set<int> matched;
  std::vector<StockData> used;
  used.reserve(wrapper.Stocks.size());
  wrapper.Kept.clear();
  for (StockData& record : wrapper.Stocks) {
    // Contains guards the lookup by Id. The name must agree too: if entry 3 now has another name,
    // the record with Id 3 is kept aside, not given to the wrong company.
    if (!catalog.Contains(record.Id) || catalog.GetById(record.Id).Name != record.Name ||
        matched.contains(record.Id)) {
      engine::Log::WarningFormat("Stock record '{0}' (Id {1}) matches no company of the catalog and is kept aside.",
                                 record.Name, record.Id);
      // The move comes after the log line, which still needs the record's name.
      wrapper.Kept.push_back(std::move(record));
      continue;
    }
    matched.insert(record.Id);
    const StockConfig& entry = catalog.GetById(record.Id);
    // Without an explicit figure, the shares held are what the market lacks: an entry supply of
    // 1000 and a saved Amount of 940 give 60.
    const int64_t owned = record.HasExplicitOwnedAmount ? record.OwnedAmount : entry.Amount - record.Amount;
    // On false the wrapper is half sorted, with earlier records already moved out, so it must be
    // dropped; LoadStockData goes on to the next copy.
    if (record.Amount < 0 || owned < 0 || owned > entry.Amount) return false;
    // A changed supply is logged, not refused: 940 and 60 saved under 1000 still load when the
    // entry says 1200, with the 60 held left alone.
    if (record.HasExplicitOwnedAmount && record.Amount != entry.Amount - owned)
      engine::Log::WarningFormat(
          "Stock supply for '{0}' changed. Preserving OwnedAmount={1} and recalculating the available amount from "
          "the current config.",
          entry.Name, owned);
    if (!IsMarketDataValid(record)) {
      // Unusable prices only set a flag, so the player's shares survive them.
      record.ShouldRegenerateMarketData = true;
      engine::Log::WarningFormat(
          "Stock market data for '{0}' is invalid and will be regenerated without changing OwnedAmount={1}.",
          entry.Name, owned);
    }
    used.push_back(std::move(record));
  }
  // Only matched records remain, in file order. If none matched, the list is empty and the result
  // is still true.
  wrapper.Stocks = std::move(used);
  return true;
}

}  // namespace Items

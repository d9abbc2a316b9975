#pragma once
// The stock market's save file "StocksData": the typed save and the three-file load (main,
// temporary, backup), the reading step that tells integer tokens from floats, the structure check
// of a written file and the load's validation against the catalog.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/markets/market_configs.h"
#include "assets/stocks/stock_records.h"

namespace Services {
class SaveDataService;
}

namespace Items {

class Stock;

inline constexpr const char* kStocksDataKey = "StocksData";

enum class StockDataLoadStatus { Success = 0, Missing = 1, Corrupted = 2 };

struct StockDataLoadResult {
  StockDataLoadStatus Status = StockDataLoadStatus::Missing;
  int64_t LastPriceUpdateUnixTime = 0;
  std::vector<StockData> Stocks;  // empty unless Success
  std::vector<StockData> Kept;    // records kept aside as read (ValidateStockData)
};

// Writes the stocks in list order; false, writing nothing, when the list is empty, a stock has no
// entry, its shares do not add up to the entry's supply or a figure is not finite.
// The records `kept` by the load follow them as they were read.
bool SaveStockData(Services::SaveDataService& service, const std::vector<Stock*>& stocks,
                   int64_t lastPriceUpdateUnixTime, const std::vector<StockData>& kept);
// The first of main, temporary and backup that reads and that the validator accepts; a temporary
// or backup file accepted is copied over the main file. When the validator kept records aside, the
// load is noted as changed (the file they came from kept aside, the backup held); when no file is
// accepted, each copy that exists is kept aside before anything is written again.
StockDataLoadResult LoadStockData(Services::SaveDataService& service,
                                  const std::function<bool(StockListWrapper&)>& validator);
// Reads one file; none when it is missing, is not the record, or a member has the wrong kind of
// token ("Id": 3.0 is refused).
bool TryLoadStockDataFromPath(const std::string& filePath, std::optional<StockListWrapper>& data);
// What a written file must hold: records with Id >= 0, a name, amounts >= 0 and finite figures.
bool ValidateStockStructure(const std::optional<StockListWrapper>& data);
StockDataLoadResult CreateStockLoadResult(const StockListWrapper& data);

// Whether the file is the player's market for this catalog. Records are matched to the entries by
// Id and Name; a record that matches none, or an entry matched already, is logged and kept aside
// (Kept), an entry with no record starts fresh. The file is refused for shares that cannot be the
// player's. Records whose market data are unusable are marked for regeneration.
bool ValidateStockData(StockListWrapper& wrapper, const StockCatalog& catalog);
bool IsMarketDataValid(const StockData& stockData);

}  // namespace Items

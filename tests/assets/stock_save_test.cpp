// "StocksData" without a scene: the three-file load order, the reading step's token kinds, the
// structure check and the validation against a catalog.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "assets/stocks/stock_save.h"
#include "core/save/save_data_service.h"
#include "platform/engine/log.h"
#include "platform/json/plain.h"
#include "tests/support/harness.h"

namespace {

using namespace Items;
namespace fs = std::filesystem;

// Each company is worth 1000 / 100 = 10 a share, and the coefficients give a band from 5 to 15,
// the same figures that Record() writes.
StockCatalog Catalog() {
  StockCatalog catalog;
  for (const char* name : {"Alpha", "Beta", "Gamma"})
    catalog.Stocks.push_back({.Name = name, .Capitalization = 1000, .Amount = 100, .MinPriceCoef = 0.5f,
                              .MaxPriceCoef = 1.5f, .MinStepCoef = 0.01f, .MaxStepCoef = 0.02f});
  return catalog;
}

// Builds a record that passes the checks as it stands, so a test can spoil one member and know the
// cause of a refusal. Shares owned are taken off the market amount: owning 7 leaves 93, and the
// sum stays at the catalog's 100.
StockData Record(int id, const std::string& name, int64_t owned = 0) {
  return {.Id = id, .Name = name, .Capitalization = 1000, .Amount = 100 - owned, .OwnedAmount = owned,
          .Divestments = 1, .Price = 10, .PricesForTwoHour = {9.5f, 10}, .MinPrice = 5, .MaxPrice = 15,
          .HasExplicitOwnedAmount = true};
}

// The time doubles as a mark that tells one saved file from another. Alpha holds 7 shares so that
// a lost holding would show.
StockListWrapper Market(int64_t time) {
  return {time, {Record(0, "Alpha", 7), Record(1, "Beta"), Record(2, "Gamma")}};
}

// Binary mode on both sides keeps line endings as they are, so files can be compared byte for
// byte.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class StockSave : public ::testing::Test {
 protected:
  // The order of these members matters: the service needs the folder, and the three paths need the
  // service.
  testsupport::TempDir dir;
  Services::SaveDataService service{dir.Path().string(), nullptr};
  StockCatalog catalog = Catalog();
  std::string main = service.GetFilePath(kStocksDataKey);
  std::string temp = service.GetTempFilePath(kStocksDataKey);
  std::string backup = service.GetBackupFilePath(kStocksDataKey);

  StockDataLoadResult Load() {
    // The catalog is taken by reference when the load runs, so a test can change it first and then
    // call Load().
    return LoadStockData(service, [this](StockListWrapper& w) { return ValidateStockData(w, catalog); });
  }
};

TEST_F(StockSave, TheMainFileThenTheTemporaryThenTheBackup) {
  enum File { Absent, Good, Bad };
  struct Case {
    File main, temp, backup;
    StockDataLoadStatus status;
    int64_t from;     // the time of the file used: 1 main, 2 temporary, 3 backup
    bool tempStays;   // the temporary file is still there afterwards
  };
  // The temporary file disappears when it is the one used, because it becomes the main file. It
  // stays when the main file was good, or when it was bad itself and the backup was used.
  for (const Case c : {Case{Absent, Absent, Absent, StockDataLoadStatus::Missing, 0, false},
                       Case{Good, Good, Good, StockDataLoadStatus::Success, 1, true},
                       Case{Bad, Good, Good, StockDataLoadStatus::Success, 2, false},
                       Case{Absent, Good, Bad, StockDataLoadStatus::Success, 2, false},
                       Case{Bad, Bad, Good, StockDataLoadStatus::Success, 3, true},
                       Case{Bad, Absent, Good, StockDataLoadStatus::Success, 3, false},
                       Case{Bad, Bad, Bad, StockDataLoadStatus::Corrupted, 0, true},
                       Case{Bad, Absent, Absent, StockDataLoadStatus::Corrupted, 0, false}}) {
    // The enum values print as numbers, so a failure marked 210 means a bad main file, a good
    // temporary one and no backup.
    SCOPED_TRACE(testing::Message() << c.main << c.temp << c.backup);
    // The cases share one folder, so what the last case left behind, damaged copies included, has
    // to go first.
    for (const auto& file : fs::directory_iterator(dir.Path())) fs::remove(file.path());
    int64_t time = 1;
    for (const auto& [path, kind] : {std::pair{main, c.main}, {temp, c.temp}, {backup, c.backup}}) {
      if (kind == Good) Write(path, serial::ToJson(Market(time)));
      // This is well-formed JSON whose Id is not an integer, so the file is refused by the reading
      // step and not by the parser.
      if (kind == Bad) Write(path, "{\"LastPriceUpdateUnixTime\": 5, \"Stocks\": [{\"Id\": 0.5}]}");
      // The time moves on for an absent file too, so 2 stands for the temporary file and 3 for the
      // backup in every case.
      ++time;
    }
    const StockDataLoadResult result = Load();
    EXPECT_EQ(result.Status, c.status);
    if (c.status == StockDataLoadStatus::Success) {
      EXPECT_EQ(result.LastPriceUpdateUnixTime, c.from);
      EXPECT_EQ(result.Stocks.size(), 3u);
      // The file used is now the main file; a bad main file was kept aside first.
      std::optional<StockListWrapper> reread;
      // ASSERT, because the next line reads through the optional and must not run when it is
      // empty.
      ASSERT_TRUE(TryLoadStockDataFromPath(main, reread));
      EXPECT_EQ(reread->LastPriceUpdateUnixTime, c.from);
      EXPECT_EQ(fs::exists(dir / "StocksData.damaged.json"), c.main == Bad);
    } else {
      EXPECT_TRUE(result.Stocks.empty());
    }
    EXPECT_EQ(fs::exists(temp), c.tempStays);
    if (c.status == StockDataLoadStatus::Corrupted) {
      // Every copy is kept aside; none is replaced.
      for (const auto& [path, kind] : {std::pair{main, c.main}, {temp, c.temp}, {backup, c.backup}}) {
        if (kind == Absent) continue;
        // The last five characters are ".json", so "StocksData.tmp.json" is looked for as
        // "StocksData.tmp.damaged.json".
        std::string damaged = path.substr(0, path.size() - 5) + ".damaged.json";
        EXPECT_TRUE(fs::exists(damaged)) << damaged;
        // The original is still in place beside its copy, with the same bytes.
        EXPECT_EQ(Read(path), Read(damaged));
      }
    }
  }
}

TEST_F(StockSave, TheReadingStepTellsIntegerTokensFromFloats) {
  // The members that stay the same in all cases; the ones under test are put in front of them when
  // the file is written.
  const std::string record =
      R"("Name": "Alpha", "Capitalization": 1000, "Divestments": 1, "Price": 10, "PricesForTwoHour": [9, 10],)"
      R"( "MinPrice": 5, "MaxPrice": 15)";
  struct Case {
    std::string members;
    bool reads;
    bool explicitOwned;
  };
  // The kind of token decides and not its value: 3.0 and 90.0 are whole numbers but are refused
  // for being written as floats. A missing OwnedAmount still reads, and the flag records that it
  // was missing.
  for (const Case& c : {Case{R"("Id": 0, "Amount": 90, "OwnedAmount": 10)", true, true},
                        Case{R"("Id": 0, "Amount": 90)", true, false},
                        Case{R"("Id": 3.0, "Amount": 90)", false, false},
                        Case{R"("Id": 0, "Amount": 90.0)", false, false},
                        Case{R"("Id": 0, "Amount": 90, "OwnedAmount": 1.5)", false, false},
                        Case{R"("Id": "0", "Amount": 90)", false, false}}) {
    Write(main, R"({"LastPriceUpdateUnixTime": 1, "Stocks": [{)" + c.members + ", " + record + "}]}");
    std::optional<StockListWrapper> data;
    EXPECT_EQ(TryLoadStockDataFromPath(main, data), c.reads) << c.members;
    // A refused file leaves the optional empty, so a caller cannot take up a half-read list.
    EXPECT_EQ(data.has_value(), c.reads);
    if (data) {
      EXPECT_EQ(data->Stocks[0].HasExplicitOwnedAmount, c.explicitOwned) << c.members;
    }
  }
  // The list of stocks must be an array; an object in its place is refused even when it is empty.
  Write(main, R"({"Stocks": {}})");
  std::optional<StockListWrapper> data;
  EXPECT_FALSE(TryLoadStockDataFromPath(main, data));
}

TEST_F(StockSave, TheStructureCheckRefusesWhatAFileMustNotHold) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    // A plain function pointer takes lambdas without captures, so NaN and infinity are passed in
    // as arguments.
    void (*spoil)(StockData&, float, float);
    bool valid;
  };
  // NaN and infinity need cases of their own, since a comparison such as "below zero" is false for
  // NaN and for positive infinity.
  for (const Case& c : {Case{"good", [](StockData&, float, float) {}, true},
                        Case{"negative id", [](StockData& r, float, float) { r.Id = -1; }, false},
                        Case{"no name", [](StockData& r, float, float) { r.Name.clear(); }, false},
                        Case{"negative amount", [](StockData& r, float, float) { r.Amount = -1; }, false},
                        Case{"negative owned", [](StockData& r, float, float) { r.OwnedAmount = -1; }, false},
                        Case{"NaN price", [](StockData& r, float n, float) { r.Price = n; }, false},
                        Case{"infinite history", [](StockData& r, float, float i) { r.PricesForTwoHour[0] = i; }, false},
                        Case{"NaN capitalization", [](StockData& r, float n, float) { r.Capitalization = n; }, false}}) {
    StockListWrapper wrapper = Market(1);
    // The second record is spoiled, so a check that looked at the first one alone would not pass.
    c.spoil(wrapper.Stocks[1], nan, inf);
    EXPECT_EQ(ValidateStockStructure(wrapper), c.valid) << c.name;
  }
  // A list without companies is refused like no data at all, so it cannot pass for a valid market.
  EXPECT_FALSE(ValidateStockStructure(StockListWrapper{}));
  EXPECT_FALSE(ValidateStockStructure(std::nullopt));
}

TEST_F(StockSave, RecordsMatchTheCatalogByIdAndName) {
  engine::LogCapture logs;
  struct Case {
    const char* name;
    void (*change)(StockListWrapper&, StockCatalog&);
    bool accepted;
    size_t kept;
    bool dropped;  // a record kept aside
  };
  // A record without a matching company is set aside and the rest are accepted, while impossible
  // share counts refuse the whole file. An added company gets no record at this step, so three
  // stay three. In the repeated case the second "Beta" matches the catalog but its id is already
  // taken.
  for (const Case& c : {
           Case{"as saved", [](StockListWrapper&, StockCatalog&) {}, true, 3, false},
           Case{"a company added to the catalog",
                [](StockListWrapper&, StockCatalog& k) { k.Stocks.push_back(k.Stocks[0]), k.Stocks[3].Name = "Delta"; },
                true, 3, false},
           Case{"a company renamed", [](StockListWrapper&, StockCatalog& k) { k.Stocks[1].Name = "Beta Two"; }, true,
                2, true},
           Case{"a record beyond the catalog", [](StockListWrapper& w, StockCatalog&) { w.Stocks.push_back(Record(7, "Old")); },
                true, 3, true},
           Case{"a repeated id", [](StockListWrapper& w, StockCatalog&) { w.Stocks[2].Id = 1, w.Stocks[2].Name = "Beta"; },
                true, 2, true},
           Case{"more shares held than exist",
                [](StockListWrapper& w, StockCatalog&) { w.Stocks[0].OwnedAmount = 101, w.Stocks[0].Amount = 0; },
                false, 0, false},
           Case{"a negative market amount", [](StockListWrapper& w, StockCatalog&) { w.Stocks[1].Amount = -1; }, false, 0,
                false},
       }) {
    StockListWrapper wrapper = Market(1);
    // A local catalog hides the fixture's one, so a change made for one case does not reach the
    // next.
    StockCatalog catalog = Catalog();
    c.change(wrapper, catalog);
    EXPECT_EQ(ValidateStockData(wrapper, catalog), c.accepted) << c.name;
    // After a refusal the list is not to be used, so nothing is checked about its contents.
    if (!c.accepted) continue;
    EXPECT_EQ(wrapper.Stocks.size(), c.kept) << c.name;
    EXPECT_EQ(!wrapper.Kept.empty(), c.dropped) << c.name;
    // The holding of a matched company is always kept.
    EXPECT_EQ(wrapper.Stocks[0].OwnedAmount, 7) << c.name;
  }
  EXPECT_TRUE(logs.Contains("matches no company of the catalog"));
}

TEST_F(StockSave, ARenamedCompanysFileIsKeptAsideBeforeTheNextSave) {
  Write(main, serial::ToJson(Market(1)));
  // Changed before Load(), so the saved Gamma record has no company with its name.
  catalog.Stocks[2].Name = "Gamma Prime";
  const StockDataLoadResult result = Load();
  ASSERT_EQ(result.Status, StockDataLoadStatus::Success);
  EXPECT_EQ(result.Stocks.size(), 2u);
  // The load succeeds with two records, yet the file with all three is copied first. Without the
  // copy the next save would write the two and Gamma's shares would be gone.
  EXPECT_EQ(Read(dir / "StocksData.damaged.json"), Read(main));
}

TEST_F(StockSave, SupplyChangesAndBadMarketDataKeepTheShares) {
  engine::LogCapture logs;
  StockListWrapper wrapper = Market(1);
  // The record still adds up to 93 + 7 = 100 while the catalog now says 200. The holding stays at
  // 7 and the prices are still usable, so nothing is regenerated.
  catalog.Stocks[0].Amount = 200;  // the supply grew by 100
  // A single price is too short for a history. The flag asks for new market data for this company
  // and leaves its shares alone.
  wrapper.Stocks[1].PricesForTwoHour = {10};
  wrapper.Stocks[2].MinPrice = 20;  // above MaxPrice
  ASSERT_TRUE(ValidateStockData(wrapper, catalog));
  EXPECT_FALSE(wrapper.Stocks[0].ShouldRegenerateMarketData);
  EXPECT_TRUE(wrapper.Stocks[1].ShouldRegenerateMarketData);
  EXPECT_TRUE(wrapper.Stocks[2].ShouldRegenerateMarketData);
  EXPECT_TRUE(logs.Contains("Stock supply for 'Alpha' changed. Preserving OwnedAmount=7"));
  EXPECT_TRUE(logs.Contains("Stock market data for 'Beta' is invalid and will be regenerated without changing "
                            "OwnedAmount=0."));

  // A file of an older version has no OwnedAmount: the shares held are the supply missing.
  StockData legacy = Record(0, "Alpha");
  legacy.Amount = 90;
  // The flag is cleared by hand because this record does not pass through the reading step, which
  // sets it from the members it finds.
  legacy.HasExplicitOwnedAmount = false;
  StockListWrapper old{1, {legacy}};
  ASSERT_TRUE(ValidateStockData(old, catalog));
}

// Needs no folder or catalog, so it runs without the fixture. The good record has the shortest
// history these tests accept, two prices, and the "one price" case shows that one fewer is
// refused.
TEST(MarketData, IsValidOnlyWithAUsableBandAndHistory) {
  struct Case {
    const char* name;
    void (*spoil)(StockData&);
    bool valid;
  };
  for (const Case& c : {Case{"good", [](StockData&) {}, true},
                        Case{"zero price", [](StockData& r) { r.Price = 0; }, false},
                        Case{"inverted band", [](StockData& r) { r.MinPrice = 16; }, false},
                        Case{"negative dividend", [](StockData& r) { r.Divestments = -1; }, false},
                        Case{"negative capitalization", [](StockData& r) { r.Capitalization = -1; }, false},
                        Case{"one price", [](StockData& r) { r.PricesForTwoHour = {10}; }, false},
                        Case{"a zero price in the history", [](StockData& r) { r.PricesForTwoHour[0] = 0; }, false}}) {
    // A fresh record for each case keeps the faults apart; the inverted band, for example, is 16
    // against an untouched maximum of 15.
    StockData record = Record(0, "Alpha");
    c.spoil(record);
    EXPECT_EQ(IsMarketDataValid(record), c.valid) << c.name;
  }
}

}  // namespace

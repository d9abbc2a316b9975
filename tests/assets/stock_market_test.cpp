// The stock market, the share portfolio and the price chart in the real main scene on a manual
// clock: listing, the catch-up after time away, shares kept across launches and catalog changes,
// the cost basis and buy-outs, and the dividends in the hourly payout and the offline return.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/markets/price_chart.h"
#include "assets/stocks/my_shares.h"
#include "assets/stocks/stock.h"
#include "assets/stocks/stock_market.h"
#include "assets/stocks/stock_properties.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "platform/text/date_format.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"

namespace {

using namespace Items;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;
namespace fs = std::filesystem;

// A missing or malformed file makes parse throw, which fails the test that asked for it.
nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream file(path);
  return nlohmann::json::parse(file);
}
// The stream is a temporary, so the file is flushed and closed before the function returns and the
// next boot reads it whole.
void WriteJson(const fs::path& path, const nlohmann::json& json) { std::ofstream(path) << json.dump(2); }

struct StockMarketTest : ::testing::Test {
  // The folder is declared before the game because Boot() reads its path while the members are
  // initialized, and because members are destroyed in reverse order, so the game goes first.
  testsupport::TempDir saves;
  std::unique_ptr<testsupport::GameHarness> h = Boot();

  std::unique_ptr<testsupport::GameHarness> Boot(const std::string& dataDir = "") {
    testsupport::HarnessOptions options;
    options.saveDir = saves.Path().string();
    options.dataDir = dataDir;
    auto harness = std::make_unique<testsupport::GameHarness>(options);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(harness->BootToMain());
    return harness;
  }
  // The market is looked up on each call instead of being stored, so tests can go on using it
  // after a reboot.
  StockMarket& market() { return *h->FindObjectOfType<StockMarket>(); }
  MyShares& shares() { return *h->FindObjectOfType<MyShares>(); }
  fs::path StocksFile() const { return saves.Path() / "StocksData.json"; }
  // The replayed steps the last catch-up logged.
  bool Replayed(int64_t steps) {
    // This searches the captured log, so a test that boots or resumes more than once clears the
    // log first; otherwise an earlier line could match.
    return h->Logs().Contains("Stock market replayed " + std::to_string(steps) + " price steps");
  }
  // Starts the game again on the same save folder, with other game data when given.
  void Relaunch(const std::string& dataDir = "") {
    // The old game is destroyed before the new one is built. With the assignment alone, Boot()
    // would run while the old game still existed on the same save folder.
    h.reset();
    h = Boot(dataDir);
  }
  // Shares of the listed companies placed in the saved market, as a player's file holds them.
  void PlaceShares(const std::vector<std::pair<int, int64_t>>& holdings) {
    // The game is stopped before its file is edited, and the caller has to boot again for the
    // holdings to be loaded.
    h->Quit();
    nlohmann::json file = ReadJson(StocksFile());
    for (auto& record : file["Stocks"])
      for (const auto& [id, owned] : holdings)
        if (record["Id"] == id) {
          // The company's total stays the same: with 1000 on the market and none owned, placing
          // 100 gives 900 and 100. The old OwnedAmount is part of the sum, so it must be read
          // before the next line replaces it.
          record["Amount"] = record["Amount"].get<int64_t>() + record["OwnedAmount"].get<int64_t>() - owned;
          record["OwnedAmount"] = owned;
        }
    WriteJson(StocksFile(), file);
  }
  // Makes the purchase on the stock and then announces it on the bus with the same count, so a
  // test can look at the portfolio afterwards. A failed ASSERT here leaves this helper but not the
  // test that called it.
  static void Buy(Stock& stock, int64_t count) {
    ASSERT_TRUE(stock.BuyStock(count));
    using BuyArgs = SignalArgs<Stock*, int64_t>;
    SignalBus<BuyArgs>::Fire(SignalNames::BUY_STOCK, BuyArgs(&stock, count));
  }
};

TEST_F(StockMarketTest, AFirstLaunchListsTheCatalogAndSavesAtOnce) {
  ASSERT_TRUE(market().IsInitialized());
  // The expected values come from the same catalog the game ships with, so an edit to a company
  // does not break the test; the floor is twelve companies.
  const nlohmann::json catalog = ReadJson(fs::path(GM_SOURCE_DIR) / "data/resources/Markets/StockCatalog.json");
  ASSERT_EQ(market().Stocks.size(), catalog["Stocks"].size());
  ASSERT_GE(market().Stocks.size(), 12u);
  for (const Stock* stock : market().Stocks) {
    // Two hours of one-minute steps are 120 changes, which take 121 prices counting both ends. The
    // newest price is at the back and equals the current one.
    EXPECT_EQ(stock->PricesForTwoHour().size(), 121u) << stock->Name();
    EXPECT_EQ(stock->PricesForTwoHour().back(), stock->Price());
    // The band's ends are rounded like a price before the comparison, with 0.01 of slack for float
    // error.
    EXPECT_GE(stock->Price(), RoundPrice(stock->MinPrice()) - 0.01f) << stock->Name();
    EXPECT_LE(stock->Price(), RoundPrice(stock->MaxPrice()) + 0.01f) << stock->Name();
    // The id serves as the company's position in the catalog. Nothing has been bought yet, so the
    // whole supply is on the market.
    EXPECT_EQ(stock->Amount(), catalog["Stocks"][static_cast<size_t>(stock->Id())]["Amount"].get<int64_t>());
    EXPECT_FALSE(stock->AvailableText().empty());
  }
  // A first launch has no time away to catch up on, yet the replay line is logged with zero steps.
  EXPECT_TRUE(Replayed(0));
  EXPECT_TRUE(fs::exists(StocksFile()));
  EXPECT_TRUE(shares().OwnedStocks().empty());
  EXPECT_TRUE(h->Find("InvestmentsCanvas/Content/Stocks/NoShares")->activeSelf());
}

TEST_F(StockMarketTest, OpeningTheMarketAndACompanySendsTheirEvents) {
  const auto events = [this](const std::string& name) { return testsupport::LoggedEvents(saves.Path(), name); };
  ASSERT_TRUE(events("buy_stock_market_opened").empty());
  ASSERT_TRUE(h->Click("TabBar/Dock/Panel/InvestmentsTab")) << h->LastError();
  ASSERT_EQ(events("buy_stock_market_opened").size(), 1u);
  EXPECT_EQ(events("buy_stock_market_opened")[0]["session_number"], 1);
  // Opening the tab also reports the portfolio, although no company is owned yet.
  EXPECT_EQ(events("sell_stock_my_shares").size(), 1u);
  // The path names a row without an index and finds the first one, which is why the ticker is
  // compared with Stocks[0].
  ASSERT_TRUE(h->Click("InvestmentsCanvas/Content/Stocks/Market/Content/Stock")) << h->LastError();
  const auto selected = events("buy_stock_selected");
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0]["ticker"], market().Stocks[0]->Name());
  EXPECT_TRUE(h->Find("InvestmentsCanvas/Content/Stocks/StockProperties")->activeSelf());
  ASSERT_TRUE(h->Click("InvestmentsCanvas/Content/Stocks/StockProperties/CloseButton")) << h->LastError();
  EXPECT_FALSE(h->Find("InvestmentsCanvas/Content/Stocks/StockProperties")->activeSelf());
}

TEST_F(StockMarketTest, TheCatchUpReplaysWholeMinutesUpToOneHistory) {
  struct Case {
    double away;
    int64_t steps;
  };
  // 59 seconds hold no whole minute, 150 hold two, and 10800 are 180 minutes cut to the 120 that
  // fill the history. The cases share one game: the 59 seconds of the first are not carried over,
  // as 59 + 150 = 209 would give three steps.
  for (const Case c : {Case{59, 0}, Case{150, 2}, Case{7200, 120}, Case{10800, 120}}) {
    SCOPED_TRACE(c.away);
    const std::vector<float> before = market().Stocks[0]->PricesForTwoHour().ToVector();
    h->Pause();
    h->AdvanceClock(c.away);
    // Cleared between the pause and the resume, so that a match can come from this catch-up alone.
    h->Logs().Clear();
    h->Resume();
    EXPECT_TRUE(Replayed(c.steps));
    const std::vector<float> after = market().Stocks[0]->PricesForTwoHour().ToVector();
    ASSERT_EQ(after.size(), 121u);
    if (c.steps < 121) {
      // Replayed prices push the oldest ones out at the front. After 2 steps the old entries 2 to
      // 120 are the new entries 0 to 118; after 120 steps one entry overlaps, the old current
      // price, now the oldest.
      EXPECT_TRUE(std::equal(before.begin() + c.steps, before.end(), after.begin()));
    }
  }
}

TEST_F(StockMarketTest, SharesInTheFileSurviveTimeAwayAndEarnItsDividends) {
  PlaceShares({{0, 500}, {3, 40}});
  ASSERT_TRUE(h->BootToMain());
  ASSERT_EQ(shares().OwnedStocks().size(), 2u);
  EXPECT_EQ(shares().Shares.at(0)->BuyedStockAmount(), 500);
  // The payout check below takes its tolerance from this figure, so it has to be above zero to
  // mean anything.
  EXPECT_GT(shares().DividendPeriod(), 0);
  const std::vector<float> before = market().Stocks[0]->PricesForTwoHour().ToVector();
  // The total is noted before the absence, so the check below measures what the return added.
  const float earnedBefore = shares().TotalEarningDevidend;

  h->Quit();
  // The clock moves while the game is stopped, so the two hours are seen at the next boot and not
  // by a running scene.
  h->AdvanceClock(7200);
  h->Logs().Clear();
  ASSERT_TRUE(h->BootToMain());
  EXPECT_TRUE(Replayed(120));
  // Two hours moved the whole history on.
  EXPECT_NE(market().Stocks[0]->PricesForTwoHour().ToVector(), before);
  EXPECT_EQ(market().Stocks[0]->OwnedAmount(), 500);
  EXPECT_EQ(market().Stocks[3]->OwnedAmount(), 40);
  ASSERT_EQ(shares().OwnedStocks().size(), 2u);
  // The offline return paid two hours of the dividends at the caught-up prices.
  EXPECT_NEAR(shares().TotalEarningDevidend - earnedBefore, 2 * shares().DividendPeriod(),
              0.01 * shares().DividendPeriod());
}

TEST_F(StockMarketTest, ACatalogWithACompanyAddedAndOneRenamedKeepsTheOtherShares) {
  PlaceShares({{0, 100}, {1, 50}});
  testsupport::TempDir data;
  // The test edits a copy of the game data, which leaves the source tree untouched.
  fs::copy(fs::path(GM_SOURCE_DIR) / "data", data.Path(), fs::copy_options::recursive);
  const fs::path catalogPath = data.Path() / "resources/Markets/StockCatalog.json";
  nlohmann::json catalog = ReadJson(catalogPath);
  // The company keeps its position but not its name. Records are matched by both, so the 50 shares
  // saved under the old name do not pass to the renamed company.
  catalog["Stocks"][1]["Name"] = "Renamed Company";
  nlohmann::json added = catalog["Stocks"][0];
  added["Name"] = "Newly Listed";
  // The new company goes at the end, so the positions of the existing ones, and with them their
  // ids, do not shift.
  catalog["Stocks"].push_back(added);
  WriteJson(catalogPath, catalog);

  Relaunch(data.Path().string());
  ASSERT_TRUE(market().IsInitialized());
  ASSERT_EQ(market().Stocks.size(), catalog["Stocks"].size());
  EXPECT_EQ(market().Stocks[0]->OwnedAmount(), 100);
  EXPECT_EQ(market().Stocks[1]->OwnedAmount(), 0);
  EXPECT_EQ(market().Stocks[1]->Name(), "Renamed Company");
  EXPECT_EQ(market().Stocks.back()->Name(), "Newly Listed");
  EXPECT_EQ(market().Stocks.back()->PricesForTwoHour().size(), 121u);
  EXPECT_EQ(shares().OwnedStocks().size(), 1u);
  // The record that found no company is not lost: the file that held it is kept under this name.
  EXPECT_TRUE(fs::exists(saves.Path() / "StocksData.damaged.json"));
  EXPECT_TRUE(h->Logs().Contains("matches no company of the catalog"));
}

TEST_F(StockMarketTest, AFileUnreadableInEveryCopyLeavesTheMarketOffAndTheFilesKept) {
  h->Quit();
  // All three copies get the same cut-off JSON, so the load finds none to fall back on.
  for (const char* name : {"StocksData.json", "StocksData.tmp.json", "StocksData.backup.json"})
    std::ofstream(saves.Path() / name) << "{\"Stocks\": [";
  ASSERT_TRUE(h->BootToMain());
  EXPECT_FALSE(market().IsInitialized());
  EXPECT_TRUE(market().Stocks.empty());
  EXPECT_TRUE(h->Logs().Contains("Stock market initialization was stopped to preserve player data."));
  // Pausing and quitting are moments when a game may save. With the market off, neither may put an
  // empty list over the player's file, which the comparison below checks character by character.
  h->Pause();
  h->Quit();
  std::ifstream file(StocksFile());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "{\"Stocks\": [");
  EXPECT_TRUE(fs::exists(saves.Path() / "StocksData.damaged.json"));
}

// A company whose band is one price, which the test moves by changing its entry.
struct FixedStock {
  StockConfig config;
  Stock* stock = nullptr;
  FixedStock(testsupport::GameHarness& h, int id, float price, int64_t amount, float dividend = 2) {
    config = {.Name = "Fixed" + std::to_string(id), .Capitalization = price * static_cast<float>(amount),
              .Amount = amount, .GenerateCount = 1, .Divestments = dividend, .MinPriceCoef = 1, .MaxPriceCoef = 1};
    stock = &h.Find("InvestmentsCanvas")->AddComponent<Stock>();
    stock->Initialize(config);
    // The config carries no id, so it is set separately; the portfolio files its row under this
    // id.
    stock->SetId(id);
  }
  void MoveTo(float price) {
    config.Capitalization = price * static_cast<float>(config.Amount);
    // Without this call the stock would keep its old price. From 5 to 7 with 1000 shares, the
    // capitalization goes from 5000 to 7000.
    stock->UpdatePriceInGame();
  }
};

TEST_F(StockMarketTest, DividendsArePaidWithTheHourlyPayout) {
  FixedStock fixed(*h, 100, 40, 1000, 1.5f);
  Buy(*fixed.stock, 300);
  const float perHour = shares().DividendPeriod();
  // 300 shares at 40 are worth 12000, and 1.5 percent of that is 180 an hour. The one-price band
  // keeps this rate steady while the hour runs.
  ASSERT_FLOAT_EQ(perHour, 40 * 300 * 0.015f);
  // Declared before the subscription that writes into it, so it outlives the handler. The handler
  // keeps the stock parts and ignores other income in the same signal.
  std::vector<Services::MoneyMovementPart> parts;
  auto subscription = SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
      SignalNames::CHANGE_CURRENCY_VALUE, [&parts](const Services::MoneyMovementArgs& a) {
        for (const auto& part : a.Movements)
          if (part.Source == Services::MoneyMovementCatalog::SourceStock) parts.push_back(part);
      });
  const float earnedBefore = shares().TotalEarningDevidend;
  // 14402 frames of a quarter second make 3600.5 seconds, one hour and a little more, so the last
  // piece of the payout falls inside the loop.
  for (int i = 0; i < 3600 * 4 + 2; ++i) h->Host().Frame(0.25);
  // The portfolio's own count of the dividends follows the payout's pieces.
  EXPECT_NEAR(shares().TotalEarningDevidend - earnedBefore, perHour, 0.02 * perHour);
  ASSERT_FALSE(parts.empty());
  double paid = 0;
  for (const auto& part : parts) {
    EXPECT_EQ(part.SourceId, Services::MoneyMovementCatalog::Stock(100));
    EXPECT_EQ(part.SourceDetail2, Services::MoneyMovementCatalog::DetailDividendOnline);
    paid += part.SignedAmount;
  }
  // The sum of the signed parts is held to a tighter limit than the portfolio's count: 0.18 on 180
  // against 3.6.
  EXPECT_NEAR(paid, perHour, 1e-3 * perHour);
}

TEST_F(StockMarketTest, TheCostBasisFollowsBuysAndSalesAtTheAverageCost) {
  FixedStock fixed(*h, 100, 5, 1000);
  ASSERT_EQ(fixed.stock->Price(), 5.0f);
  Buy(*fixed.stock, 10);
  fixed.MoveTo(7);
  ASSERT_EQ(fixed.stock->Price(), 7.0f);
  Buy(*fixed.stock, 10);
  MyStock* row = shares().Shares.at(100);
  // The basis is the total paid for the shares held: 10 at 5 and 10 at 7 make 50 + 70 = 120, an
  // average of 6.
  EXPECT_EQ(shares().InitialPrices.at(row), 120.0f);
  fixed.MoveTo(8);
  const float before = shares().TotalEarningForTrading;
  ASSERT_TRUE(row->SellSomeStocks(10));
  // Ten shares sold at 8 bring 80 and cost 60 at the average of 6, a gain of 20. The other ten
  // keep a basis of 60.
  EXPECT_EQ(shares().TotalEarningForTrading - before, 20.0f);
  EXPECT_EQ(shares().InitialPrices.at(row), 60.0f);
  EXPECT_EQ(fixed.stock->OwnedAmount(), 10);
  // Ten shares are left, so 11 is one too many; zero and negative counts are refused as well.
  for (int64_t bad : {0, -1, 11}) EXPECT_FALSE(row->SellSomeStocks(bad)) << bad;
}

TEST_F(StockMarketTest, ABuyOutCountsOnceAndASaleToZeroLeavesEveryFigureFinite) {
  // Both lists are declared before the subscriptions that fill them by reference.
  std::vector<int> buyouts;
  std::vector<TrophyType> trophies;
  auto a = SignalBus<SignalArgs<int>>::SubscribeScoped(SignalNames::UPDATE_BUYOUT_COMPANIES,
                                                       [&](const SignalArgs<int>& s) { buyouts.push_back(s.Value); });
  auto b = SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
      SignalNames::REACH_ACHIEVEMENT, [&](const SignalArgs<TrophyType>& s) { trophies.push_back(s.Value); });
  Stock& stock = *market().Stocks.back();
  const int64_t supply = stock.Amount();
  // One share more than the supply is refused, and the full purchase that follows shows that the
  // refusal took nothing.
  EXPECT_FALSE(stock.BuyStock(supply + 1));
  Buy(stock, supply);
  EXPECT_EQ(buyouts, std::vector<int>{1});
  EXPECT_EQ(shares().BuyoutCompanies(), 1);
  EXPECT_EQ(trophies, std::vector<TrophyType>{TrophyType::BuyAllStocksOfCompany});
  EXPECT_EQ(stock.AvailableText(), "Not available");

  MyStock* row = shares().Shares.at(stock.Id());
  ASSERT_TRUE(row->SellSomeStocks(1));
  // The signal carries a change and not a total: +1 when the last share is bought, -1 as soon as
  // one is sold back.
  EXPECT_EQ(buyouts, (std::vector<int>{1, -1}));
  EXPECT_EQ(stock.AvailableText(), "Available");
  ASSERT_TRUE(row->SellSomeStocks(supply - 1));
  EXPECT_EQ(shares().BuyoutCompanies(), 0);
  EXPECT_FALSE(shares().Shares.contains(stock.Id()));
  EXPECT_FALSE(row->gameObject().activeSelf());
  // With no shares left, a ratio over the holding could divide by zero, and NaN or infinity would
  // then reach the figures.
  for (float figure : {shares().StockPortfolio(), shares().DividendPeriod(), shares().DollarChange(),
                       shares().TotalEarningForTrading})
    EXPECT_TRUE(std::isfinite(figure));
  EXPECT_TRUE(h->Find("InvestmentsCanvas/Content/Stocks/NoShares")->activeSelf());
}

TEST_F(StockMarketTest, TheChartShowsTheNewest121PricesEndingNow) {
  auto* chart = h->Find("InvestmentsCanvas/Content/Stocks/StockProperties/Chart")->GetComponent<MarketLineChart>();
  ASSERT_NE(chart, nullptr);
  StockConfig config{.Name = "Charted", .Capitalization = 1000, .Amount = 100};
  struct Case {
    size_t history;
    size_t points;
  };
  // A history longer than 121 loses its oldest prices, and a shorter one is drawn whole without
  // padding.
  for (const Case c : {Case{121, 121}, Case{200, 121}, Case{30, 30}}) {
    StockData record{.Id = 0, .Name = "Charted", .Capitalization = 1000, .Amount = 100, .Divestments = 1,
                     .MinPrice = 9, .MaxPrice = 12};
    // Eighths are exact in a float and differ from one another, so the ends of the chart tell
    // which part was drawn: of 200 prices the first shown is index 79, or 9.875.
    for (size_t i = 0; i < c.history; ++i) record.PricesForTwoHour.push_back(static_cast<float>(i) / 8);
    record.Price = record.PricesForTwoHour.back();
    auto& stock = h->Find("InvestmentsCanvas")->AddComponent<Stock>();
    stock.InitializeData(record, config);
    chart->Draw(stock.PricesForTwoHour(), stock);
    ASSERT_EQ(chart->Prices().size(), c.points);
    EXPECT_EQ(chart->Prices().back(), RoundPrice(record.PricesForTwoHour.back()));
    EXPECT_EQ(chart->Prices().front(), RoundPrice(record.PricesForTwoHour[c.history - c.points]));
    const base::DateTime now = h->Engine().clock().UtcNow();
    EXPECT_EQ(chart->Timestamps().back().UnixSeconds(), now.UnixSeconds());
    // Points are one minute apart and count back from now, so 121 points begin 7200 seconds ago
    // and 30 points begin 1740 seconds ago.
    EXPECT_EQ(chart->Timestamps().front().UnixSeconds(), now.UnixSeconds() - 60 * static_cast<int64_t>(c.points - 1));
  }
  const charts::LineChart* line = chart->_chart->As<charts::LineChart>();
  ASSERT_NE(line, nullptr);
  // The axis follows the company's price band and not the prices drawn, which run from 0 to 3.625
  // in the last case.
  EXPECT_EQ(line->YRange(), (charts::Range{9, 12}));
  std::vector<std::string> yTexts;
  for (const auto& label : line->YLabels()) yTexts.push_back(label.text);
  EXPECT_EQ(yTexts, (std::vector<std::string>{"9.00", "10.00", "11.00", "12.00"}));
  // The harness starts at 09:00 UTC: the last label is the current minute.
  EXPECT_EQ(line->XLabels().back().text.size(), 5u);
  EXPECT_EQ(line->XLabels().back().text, text::FormatDate(h->Engine().clock().UtcNow(), "HH:mm"));
}

}  // namespace

// The crypto exchange in the real main scene on a manual clock: listing, the holdings rebuilt
// from the market supply, the catch-up at start, the minute's tick, the save of a trade that
// survives a kill at any point, what a restore does with records it cannot use, the panels and
// their analytics.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/crypto/crypto_exchange.h"
#include "assets/crypto/crypto_properties.h"
#include "assets/crypto/cryptocurrency.h"
#include "assets/crypto/my_coin.h"
#include "assets/crypto/my_coins.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"

namespace {

using namespace Items;
using nlohmann::json;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;
namespace fs = std::filesystem;
using Catalog = Services::MoneyMovementCatalog;

// Ends in a slash, so the name of a panel or list inside the crypto section is appended directly.
constexpr const char* kSection = "InvestmentsCanvas/Content/Crypto/";

// A missing or malformed file throws here, which ends the test at once instead of letting it
// compare against nothing.
json ReadJson(const fs::path& path) {
  std::ifstream file(path);
  return json::parse(file);
}
void WriteJson(const fs::path& path, const json& value) { std::ofstream(path) << value.dump(2); }

// Googletest builds a new fixture for each test, so each starts from an empty save folder. The
// folder is declared before the harness because the harness's initializer already boots from it,
// and it is destroyed after the harness.
struct CryptoExchangeTest : ::testing::Test {
  testsupport::TempDir saves;
  std::unique_ptr<testsupport::GameHarness> h = Boot();

  // Leaves the data folder at its default, unlike the save folder. The tests take their expected
  // amounts and icons from the repository's catalog instead of a test catalog.
  std::unique_ptr<testsupport::GameHarness> Boot() {
    testsupport::HarnessOptions options;
    options.saveDir = saves.Path().string();
    auto harness = std::make_unique<testsupport::GameHarness>(options);
    EXPECT_TRUE(harness->BootToMain());
    return harness;
  }
  CryptoExchange& exchange() { return *h->FindObjectOfType<CryptoExchange>(); }
  MyCoins& holdings() { return *h->FindObjectOfType<MyCoins>(); }
  PlayerWallet& wallet() { return *h->FindObjectOfType<PlayerWallet>(); }
  Services::SaveDataService& save() {
    return h->FindObjectOfType<di::SceneContext>()->Container()->Resolve<Services::SaveDataService>();
  }
  // Searches by id, since the order of the list is not relied on here. An unknown id throws,
  // because a reference has no empty value to return.
  Cryptocurrency& coin(int id) {
    for (Cryptocurrency* c : exchange().Coins())
      if (c->Id() == id) return *c;
    throw std::out_of_range("no coin " + std::to_string(id));
  }
  // A coin nobody holds has no row in the map, so a missing entry reads as zero.
  int64_t Held(int id) {
    const auto it = holdings().Coins().find(id);
    return it == holdings().Coins().end() ? 0 : it->second->BuyedCoinsAmount();
  }
  // The whole supply of a coin as the catalog lists it, read once and kept for later calls. The id
  // is used as the index, so the catalog's order has to match its ids.
  static int64_t Supply(int id) {
    static const json catalog = ReadJson(fs::path(GM_SOURCE_DIR) / "data/resources/Markets/CryptoCatalog.json");
    return catalog["Coins"][static_cast<size_t>(id)]["Amount"].get<int64_t>();
  }
  fs::path CoinsFile() const { return saves.Path() / "CryptocurrencyData.json"; }
  // The log is the evidence for the number of steps, so it must be cleared before the boot in
  // question; a line left from an earlier boot would match too.
  bool Replayed(int steps) {
    return h->Logs().Contains("Crypto exchange replayed " + std::to_string(steps) + " price steps");
  }
  // Quits, lets `edit` change the saved coins as a player's file may hold them, and boots again.
  void EditCoins(const std::function<void(json& coins)>& edit) {
    // The game is shut down before the file is read, so the edit starts from its last save and no
    // running game can write over it.
    h->Quit();
    json file = ReadJson(CoinsFile());
    edit(file["Coins"]);
    WriteJson(CoinsFile(), file);
    h->Logs().Clear();
    ASSERT_TRUE(h->BootToMain());
  }
  // Returns a reference into the array, so assigning to a field changes the file's content that
  // EditCoins writes back. If an id is listed twice, the first record is the one returned.
  static json& Record(json& coins, int id) {
    for (json& record : coins)
      if (record["Id"] == id) return record;
    throw std::out_of_range("no record " + std::to_string(id));
  }
  void Credit(double amount) {
    SignalBus<Services::MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE,
                                                 Catalog::Immediate(amount, Catalog::TypeReward, "test_grant"));
  }
  // A purchase as the coin buy screen makes it, then the exchange's save of the trade.
  void Buy(Cryptocurrency& c, int64_t count) {
    // The coins leave the market first, then the money is taken, then the signal puts them into a
    // holding. The save comes last so that it covers all three; an earlier one could store a trade
    // that is half done.
    c.BuyCoin(count);
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Catalog::Immediate(c.Price() * static_cast<float>(-count), Catalog::TypePurchase, Catalog::Crypto(c.Id())));
    using BuyArgs = SignalArgs<Cryptocurrency*, int64_t>;
    SignalBus<BuyArgs>::Fire(SignalNames::BUY_COINS, BuyArgs(&c, count));
    exchange().SaveCoinTransaction();
  }
  // A sale as the coin sale screen makes it, then the save.
  void Sell(int id, int64_t count) {
    // at() throws if the coin has no holding, so a test has to buy or seed one first.
    MyCoin& row = *holdings().Coins().at(id);
    // Taken before the sale, because selling the last coin removes the holding and the row should
    // not be used after that.
    const float price = row.CurrentCoin()->Price();
    // A refused sale leaves the helper here, before any money is paid out or saved.
    ASSERT_TRUE(row.SellSomeCoins(count));
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Catalog::Immediate(price * static_cast<float>(count), Catalog::TypeSale, Catalog::Crypto(id)));
    exchange().SaveCoinTransaction();
  }
  void Click(const std::string& path) { ASSERT_TRUE(h->Click(path)) << h->LastError(); }
  void OpenSection() {
    Click("TabBar/Dock/Panel/InvestmentsTab");
    Click("InvestmentsCanvas/Sections/CryptoButton");
  }
};

TEST_F(CryptoExchangeTest, AFirstLaunchListsEveryCoinWithNothingHeld) {
  ASSERT_TRUE(exchange().IsInitialized());
  const json catalog = ReadJson(fs::path(GM_SOURCE_DIR) / "data/resources/Markets/CryptoCatalog.json");
  ASSERT_EQ(exchange().Coins().size(), catalog["Coins"].size());
  for (const Cryptocurrency* c : exchange().Coins()) {
    SCOPED_TRACE(c->FullName());
    // Two hours at one price a minute: 120 steps and the starting point make 121.
    EXPECT_EQ(c->PricesForTwoHour().size(), 121u);
    EXPECT_EQ(c->PricesForTwoHour().back(), c->Price());
    // With nothing held, the market still has the full supply of each coin.
    EXPECT_EQ(c->Amount(), catalog["Coins"][static_cast<size_t>(c->Id())]["Amount"].get<int64_t>());
    EXPECT_EQ(c->Icon(), catalog["Coins"][static_cast<size_t>(c->Id())]["Icon"].get<std::string>());
  }
  EXPECT_TRUE(holdings().Coins().empty());
  EXPECT_EQ(holdings().CoinPortfolio(), 0);
  EXPECT_FALSE(h->Logs().Contains("Crypto exchange replayed"));  // no exit time was ever saved
  EXPECT_TRUE(h->Find(std::string(kSection) + "NoCoins")->activeSelf());
}

TEST_F(CryptoExchangeTest, HoldingsComeBackFromTheSupplyCountedExactlyOnce) {
  EditCoins([](json& coins) {
    json& btc = Record(coins, 1);
    btc["Amount"] = btc["Amount"].get<int64_t>() - 40;
    coins.push_back(btc);  // listed twice
    json stray = btc;
    stray["Id"] = 99;
    coins.push_back(stray);
    stray["Id"] = -1;
    coins.push_back(stray);
  });
  const json catalog = ReadJson(fs::path(GM_SOURCE_DIR) / "data/resources/Markets/CryptoCatalog.json");
  EXPECT_EQ(exchange().Coins().size(), catalog["Coins"].size());
  // A holding is not stored as such but worked out as the catalog's supply minus the amount left
  // on the market. The record is 40 short, which gives 40 coins; the repeat does not make it 80,
  // and the unknown ids make no row.
  ASSERT_EQ(holdings().Coins().size(), 1u);
  EXPECT_EQ(Held(1), 40);
  EXPECT_TRUE(h->Logs().Contains("listed twice, stay as they are"));
  EXPECT_FLOAT_EQ(holdings().CoinPortfolio(), coin(1).Price() * 40);
  EXPECT_FALSE(h->Find(std::string(kSection) + "NoCoins")->activeSelf());

  Credit(1e9);
  Buy(coin(1), 5);  // into the held coin's row
  Buy(coin(2), 3);  // a new row, made during the signal
  // The 40 rebuilt coins and the 5 just bought share one row. The same numbers must come out again
  // after the next boot, when they are worked out from the saved amounts.
  EXPECT_EQ(Held(1), 45);
  EXPECT_EQ(Held(2), 3);
  h->Quit();
  ASSERT_TRUE(h->BootToMain());
  EXPECT_EQ(Held(1), 45);
  EXPECT_EQ(Held(2), 3);
  // The repeat and the two ids the catalog lacks are written back as they were read.
  EXPECT_EQ(ReadJson(CoinsFile())["Coins"].size(), catalog["Coins"].size() + 3);
}

TEST_F(CryptoExchangeTest, TheCatchUpAtStartReplaysWholeMinutesUpToOneHistory) {
  struct Case {
    double away;
    int steps;
  };
  // Thirty seconds hold no whole minute, 5400 seconds hold 90, and three days hold 4320, which is
  // cut to the 120 steps that one history can take.
  for (const Case c : {Case{30, 0}, Case{90 * 60, 90}, Case{3 * 86400, 120}}) {
    SCOPED_TRACE(c.away);
    // The quit saves the moment the next boot measures the absence from, so the clock may be moved
    // only after it.
    h->Quit();
    const std::vector<float> before = ReadJson(CoinsFile())["Coins"][0]["PricesForTwoHour"].get<std::vector<float>>();
    h->AdvanceClock(c.away);
    h->Logs().Clear();
    ASSERT_TRUE(h->BootToMain());
    EXPECT_TRUE(Replayed(c.steps));
    const std::vector<float> after = coin(0).PricesForTwoHour().ToVector();
    ASSERT_EQ(after.size(), 121u);
    // The history is a sliding window: each step drops the oldest price and adds one at the end.
    // After 90 steps the last 31 old prices stand at the front, after 120 just one is left.
    if (c.steps < 121) EXPECT_TRUE(std::equal(before.begin() + c.steps, before.end(), after.begin()));
  }
}

TEST_F(CryptoExchangeTest, AResumeReplaysNothingAndTheMinuteTickStepsOnce) {
  h->Quit();
  // Ten minutes away give this boot something to catch up on, so the resume below is tested in a
  // session that has already replayed once.
  h->AdvanceClock(600);
  ASSERT_TRUE(h->BootToMain());
  const std::vector<float> before = coin(0).PricesForTwoHour().ToVector();
  h->Pause();
  h->AdvanceClock(90 * 60);
  h->Logs().Clear();
  h->Resume();
  EXPECT_FALSE(h->Logs().Contains("Crypto exchange replayed"));
  EXPECT_EQ(coin(0).PricesForTwoHour().ToVector(), before);

  // Just over a minute, enough for one tick and too short for a second.
  h->Play(61);
  const std::vector<float> after = coin(0).PricesForTwoHour().ToVector();
  ASSERT_EQ(after.size(), 121u);
  // One step moves the window by one: the old prices from the second on now start the history, and
  // the new price closes it.
  EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin()));
  EXPECT_EQ(after.back(), coin(0).Price());
}

TEST_F(CryptoExchangeTest, ARestoreRebuildsUnusableMarketDataKeepsTheHoldingAndTrustsNoIconPath) {
  EditCoins([](json& coins) {
    for (json& record : coins) {
      // Seven coins are taken off each record so that each coin has a holding. It must survive
      // although the prices next to it are thrown away, since it depends on the amount alone.
      record["Amount"] = record["Amount"].get<int64_t>() - 7;
      record["Icon"] = "../../secret/icon";
    }
    // Three different faults, one for each coin: a history far too short, a negative price and a
    // lower bound of zero.
    Record(coins, 0)["PricesForTwoHour"] = {1.0};
    Record(coins, 1)["Price"] = -5;
    Record(coins, 2)["MinPrice"] = 0;
  });
  const json catalog = ReadJson(fs::path(GM_SOURCE_DIR) / "data/resources/Markets/CryptoCatalog.json");
  for (int id : {0, 1, 2}) {
    SCOPED_TRACE(id);
    const Cryptocurrency& c = coin(id);
    EXPECT_EQ(c.PricesForTwoHour().size(), 121u);
    EXPECT_TRUE(std::isfinite(c.Price()));
    // The regenerated price must lie within the coin's own bounds; the hundredth leaves room for
    // single-precision rounding.
    EXPECT_GE(c.Price(), c.MinPrice() - 0.01f);
    EXPECT_LE(c.Price(), c.MaxPrice() + 0.01f);
    EXPECT_EQ(Held(id), 7);
  }
  EXPECT_TRUE(h->Logs().Contains("will be regenerated"));
  for (const Cryptocurrency* c : exchange().Coins())
    EXPECT_EQ(c->Icon(), catalog["Coins"][static_cast<size_t>(c->Id())]["Icon"].get<std::string>());
}

// A kill after each save step of a trade: the next boot finds the coins and the money both or
// neither.
TEST_F(CryptoExchangeTest, AFileWithAPriceBeyondSinglePrecisionIsSetAsideAndTheCoinsListedAfresh) {
  EditCoins([](json& coins) {
    // On its own this would come back as a holding of three coins. Finding no holding later shows
    // that the whole file was given up and not just the record with the bad price.
    Record(coins, 0)["Amount"] = Supply(0) - 3;
    // Valid as a double in json, but the largest finite float is about 3.4e38, so it can't be
    // stored as a price.
    Record(coins, 1)["Price"] = 1e39;
  });
  EXPECT_TRUE(fs::exists(saves.Path() / "CryptocurrencyData.damaged.json"));
  EXPECT_TRUE(holdings().Coins().empty());
  for (const Cryptocurrency* c : exchange().Coins()) {
    EXPECT_EQ(c->Amount(), Supply(c->Id()));
    EXPECT_TRUE(std::isfinite(c->Price()));
  }
}

TEST_F(CryptoExchangeTest, AKillAtAnyStepOfATradeKeepsTheMoneyAndTheHoldingTogether) {
  struct Trade {
    const char* name;
    int64_t change;  // coins bought (+) or sold (-)
  };
  const double start = 1e6;
  for (const Trade trade : {Trade{"buy", 2}, Trade{"sell", -4}}) {
    SCOPED_TRACE(trade.name);
    // Both outcomes have to turn up over the kills of one trade. If each run ended the same way,
    // the kills would not have hit both sides of the point where the trade becomes durable.
    bool sawBoth = false, sawNeither = false;
    int steps = 1;  // counted on the first run, which the hook never stops
    // Pass 0 counts the save steps, pass k stops at step k, and the pass after the last step lets
    // the trade finish. With three steps the passes run from 0 to 4.
    for (int crashAt = 0; crashAt <= steps + 1; ++crashAt) {
      SCOPED_TRACE(crashAt);
      // The state before the trade, on disk: ten coins held and the start balance.
      EditCoins([&](json& coins) { Record(coins, 0)["Amount"] = Supply(0) - 10; });
      // Brings the balance back to the start whatever the pass before left; the amount is negative
      // if that pass ended with more.
      Credit(start - wallet().BalanceValue());
      h->Pause();
      h->Resume();
      // Read before the trade and kept, because the amount paid has to be worked out after the
      // restart from the price at which the trade was made.
      const float price = coin(0).Price();
      int step = 0;
      // The counter is raised before either test, so it also counts in pass 0, where the second
      // condition lets each step through. In pass 1 the first step gives 1 < 1, which is false and
      // stops the save there.
      save().SetStepHook([&](Services::SaveStep) { return ++step < crashAt || crashAt == 0; });
      if (trade.change > 0) Buy(coin(0), trade.change);
      else Sell(0, -trade.change);
      if (crashAt == 0) {
        steps = step;
        // The hook refers to this pass's local variables, so it is taken off before they go out of
        // scope.
        save().SetStepHook(nullptr);
        ASSERT_GT(steps, 0);
        continue;
      }
      ASSERT_TRUE(h->Restart());
      const bool done = Held(0) == 10 + trade.change;
      EXPECT_TRUE(done || Held(0) == 10) << Held(0);
      // The change is negative for a sale, so the same formula covers both: buying 2 lowers the
      // balance by two prices, selling 4 raises it by four.
      const double expected = done ? start - static_cast<double>(price * static_cast<float>(trade.change)) : start;
      EXPECT_NEAR(wallet().BalanceValue(), expected, 1.0) << "done: " << done;
      sawBoth |= done;
      sawNeither |= !done;
    }
    EXPECT_TRUE(sawBoth);
    EXPECT_TRUE(sawNeither);
  }
}

TEST_F(CryptoExchangeTest, SellingEveryCoinRemovesTheHoldingAndClosesItsPanel) {
  EditCoins([](json& coins) { Record(coins, 3)["Amount"] = Record(coins, 3)["Amount"].get<int64_t>() - 10; });
  OpenSection();
  Click(std::string(kSection) + "MyCoins/Content/MyCoin3");
  auto& panel = *h->FindObjectOfType<MyCoinsProperties>();
  ASSERT_TRUE(panel.gameObject().activeSelf());
  MyCoin& row = *holdings().Coins().at(3);
  struct Case {
    int64_t count;
    bool sold;
  };
  // Nothing, a negative count and one coin more than the ten held are refused and leave the row as
  // it was. The last case takes four and leaves six.
  for (const Case c : {Case{0, false}, Case{-1, false}, Case{11, false}, Case{4, true}}) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(row.SellSomeCoins(c.count), c.sold);
  }
  EXPECT_EQ(row.BuyedCoinsAmount(), 6);
  const float price = coin(3).Price();
  ASSERT_TRUE(row.SellSomeCoins(6));
  // The row's object leaves the scene with the next frame and not inside the sale, so a frame has
  // to pass before it is looked for.
  h->Frames(1);
  EXPECT_TRUE(holdings().Coins().empty());
  EXPECT_EQ(h->Find(std::string(kSection) + "MyCoins/Content/MyCoin3"), nullptr);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_TRUE(h->Find(std::string(kSection) + "NoCoins")->activeSelf());
  // The earnings add up both sales, four coins and six. No minute passes between them, so one
  // price holds for all ten.
  EXPECT_FLOAT_EQ(exchange().TotalEarning(), price * 10);
  // The sold coins go back to the market, which has its full supply again; the next boot would
  // find no holding here.
  EXPECT_EQ(coin(3).Amount(), ReadJson(fs::path(GM_SOURCE_DIR) /
                                       "data/resources/Markets/CryptoCatalog.json")["Coins"][3]["Amount"]
                                  .get<int64_t>());
}

TEST_F(CryptoExchangeTest, BuyingTheWholeSupplyOfEveryCoinReachesTheTrophyOnce) {
  EditCoins([](json& coins) {
    // All coins are held in full except coin 0, which lacks a single one. That leaves one purchase
    // between this state and owning everything.
    for (json& record : coins) record["Amount"] = record["Id"] == 0 ? 1 : 0;
  });
  int reached = 0;
  auto subscription = SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
      SignalNames::REACH_ACHIEVEMENT, [&](const SignalArgs<TrophyType>& a) {
        if (a.Value == TrophyType::BuyAllCryptocurrency) ++reached;
      });
  Credit(1e12);
  Buy(coin(0), 1);  // completes a held coin: no test
  EXPECT_EQ(reached, 0);
  // Selling all of coin 0 removes its holding, so the purchase after it makes a new row, and it is
  // a new row that leads to the trophy's test.
  Sell(0, Supply(0));
  Buy(coin(0), Supply(0));  // the last new holding row
  EXPECT_EQ(reached, 1);
}

TEST_F(CryptoExchangeTest, ThePanelsShowTheCoinAndSendTheirEvents) {
  // Gives coin 2 a holding of five, so that there is a row to open in the second half of the test.
  EditCoins([](json& coins) { Record(coins, 2)["Amount"] = Record(coins, 2)["Amount"].get<int64_t>() - 5; });
  OpenSection();
  // Reads the log again on each call, so a check sees the events written up to that moment.
  const auto events = [&](const char* name) { return testsupport::LoggedEvents(saves.Path(), name); };
  ASSERT_EQ(events("crypto_exchange_opened").size(), 1u);
  EXPECT_TRUE(events("crypto_exchange_opened")[0].contains("balance"));
  EXPECT_TRUE(events("crypto_exchange_opened")[0].contains("session_number"));

  Click(std::string(kSection) + "Market/Content/Cryptocurrency1");
  auto& properties = *h->FindObjectOfType<CryptoProperties>();
  ASSERT_TRUE(properties.gameObject().activeSelf());
  // Compares addresses: the panel has to show the exchange's own coin, not an equal one, to follow
  // its price.
  EXPECT_EQ(properties.CurrentCoin(), &coin(1));
  EXPECT_EQ(properties._view.nameText->text(), coin(1).FullName());
  EXPECT_EQ(properties._view.chart->Prices().size(), 121u);
  Click(std::string(kSection) + "CryptoProperties/BuyButton");
  Click(std::string(kSection) + "CryptoBuyScreen/CloseButton");  // the buy screen opened over the panel
  Click(std::string(kSection) + "CryptoProperties/CloseButton");
  EXPECT_FALSE(properties.gameObject().activeSelf());

  Click(std::string(kSection) + "MyCoins/Content/MyCoin2");
  auto& holding = *h->FindObjectOfType<MyCoinsProperties>();
  ASSERT_TRUE(holding.gameObject().activeSelf());
  EXPECT_NE(holding._totalValueText->text().find("$"), std::string::npos);
  Click(std::string(kSection) + "MyCoinsProperties/BuyButton");
  Click(std::string(kSection) + "CryptoBuyScreen/CloseButton");
  Click(std::string(kSection) + "MyCoinsProperties/SellButton");

  const std::string btc = coin(1).FullName(), held = coin(2).FullName();
  struct Expected {
    const char* name;
    std::string coin;
  };
  // The first two events come from the market panel and name coin 1, the other three from the
  // holding's panel and name coin 2. A panel that kept the coin shown before would report the
  // wrong name.
  for (const Expected& e : {Expected{"crypto_coin_selected", btc}, Expected{"crypto_buy_clicked", btc},
                            Expected{"crypto_selection_for_sale", held},
                            Expected{"add_purchased_from_my_coins", held}, Expected{"crypto_sell", held}}) {
    SCOPED_TRACE(e.name);
    const auto logged = events(e.name);
    // Exactly one each: opening the buy screen from the holding must not also count as a buy click
    // in the market panel.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["coin"], e.coin);
  }
  // The names are compared letter by letter with what is logged, "bussiness" included, so a change
  // of spelling has to be made on both sides.
  for (const char* param : {"tap_level", "real_estate_passive_income_per_hour", "stocks_passive_income_per_hour",
                            "bussiness_passive_income_per_hour"})
    EXPECT_TRUE(events("crypto_sell")[0].contains(param)) << param;
}

}  // namespace

// The share trade screens through the real game on a manual clock: the quantity correction and
// Max, the totals and the button states, the order of a trade's signals, its analytics, the
// full sale that closes the panel, and a trade that survives a kill.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/crypto/coin_trade_screens.h"
#include "assets/crypto/crypto_exchange.h"
#include "assets/crypto/cryptocurrency.h"
#include "assets/crypto/my_coin.h"
#include "assets/crypto/my_coins.h"
#include "assets/markets/trade_screen.h"
#include "assets/stocks/my_shares.h"
#include "assets/stocks/stock.h"
#include "assets/stocks/stock_market.h"
#include "assets/stocks/stock_trade_screens.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/resources.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
namespace SignalNames = SignalBusLogic::SignalNames;
using nlohmann::json;
using SignalBusLogic::SignalBus;

// Each prefix ends with a slash so that a child's name can be appended to it. To test a screen
// object itself, the tests add its name without a slash to the section's prefix, as in kSection +
// "StockSellScreen".
constexpr const char* kSection = "InvestmentsCanvas/Content/Stocks/";
constexpr const char* kBuy = "InvestmentsCanvas/Content/Stocks/StockBuyScreen/";
constexpr const char* kSell = "InvestmentsCanvas/Content/Stocks/StockSellScreen/";
constexpr const char* kCrypto = "InvestmentsCanvas/Content/Crypto/";
constexpr const char* kCoinBuy = "InvestmentsCanvas/Content/Crypto/CryptoBuyScreen/";
constexpr const char* kCoinSell = "InvestmentsCanvas/Content/Crypto/SellCoinScreen/";

// Parsing runs with exceptions off, so a missing or malformed file comes back as a discarded value
// instead of throwing here.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}
// The parent folder is made first because an output stream does not create folders. The temporary
// stream closes at the end of its statement, so the file is complete when the function returns.
void WriteJson(const fs::path& file, const json& value) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << value.dump(2);
}

// The game's data with two fixed-price companies first, 10 shares at 300 and 500 shares at 1,
// and a first coin of 10 at 300.
struct TestData {
  // The tests edit a private copy of the data, so the source folder keeps its own catalogs and no
  // test sees another's changes.
  testsupport::TempDir dir;
  TestData() {
    fs::copy(fs::path(GM_SOURCE_DIR) / "data", dir.Path(), fs::copy_options::recursive);
    const fs::path file = dir.Path() / "resources/Markets/StockCatalog.json";
    json catalog = ReadJson(file);
    // Each pair is capitalization and amount, and the price is their quotient: 3000 / 10 = 300 and
    // 500 / 500 = 1. The first company therefore tests the limit of the balance, the second the
    // limit of the supply.
    const std::pair<double, int64_t> fixed[] = {{3000, 10}, {500, 500}};
    for (int i = 0; i < 2; ++i) {
      // A reference, so the edits land in the catalog that is written back. The tests address
      // these companies by the ids 0 and 1, so the first two entries have to carry those ids.
      json& stock = catalog["Stocks"][i];
      stock["Capitalization"] = fixed[i].first;
      stock["Amount"] = fixed[i].second;
      // With both bounds at 1.0 the price coefficient has no range to move in, and totals such as
      // 2 x 300 = 600 stay exact for the whole test.
      stock["MinPriceCoef"] = 1.0;
      stock["MaxPriceCoef"] = 1.0;
    }
    WriteJson(file, catalog);
    const fs::path coinFile = dir.Path() / "resources/Markets/CryptoCatalog.json";
    json coins = ReadJson(coinFile);
    // The coin repeats the first company's numbers, 3000 / 10 = 300, so the share and coin tests
    // can expect the same sums.
    json& coin = coins["Coins"][0];
    coin["Capitalization"] = 3000.0;
    coin["Amount"] = 10;
    coin["MinPriceCoef"] = 1.0;
    coin["MaxPriceCoef"] = 1.0;
    WriteJson(coinFile, coins);
  }
  std::string Path() const { return dir.Path().string(); }
};

// Owns one running game with its data and save folders. The folders are declared before the
// harness, so they are destroyed after it and still exist while the game shuts down.
struct Game {
  TestData data;
  testsupport::TempDir saves;
  // Optional because the harness takes its options at construction, and those need the paths of
  // the two folders first.
  std::optional<testsupport::GameHarness> h;

  Game() {
    testsupport::HarnessOptions options;
    options.saveDir = saves.Path().string();
    options.dataDir = data.Path();
    h.emplace(std::move(options));
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed boot
    // is recorded but does not stop the test by itself.
    EXPECT_TRUE(h->BootToMain());
    engine::Resources::ClearCache();  // the next test's data folder is read afresh
  }

  // The objects are looked up on every call instead of being kept, so the same helpers can be used
  // by the crash test after the game has restarted.
  PlayerWallet& wallet() { return *h->FindObjectOfType<PlayerWallet>(); }
  Items::StockMarket& market() { return *h->FindObjectOfType<Items::StockMarket>(); }
  Items::MyShares& shares() { return *h->FindObjectOfType<Items::MyShares>(); }
  // This service is resolved from the scene's container, not found as a scene object like the
  // others.
  Services::SaveDataService& save() {
    return h->FindObjectOfType<di::SceneContext>()->Container()->Resolve<Services::SaveDataService>();
  }
  Items::Stock& stock(int id) {
    for (Items::Stock* s : market().Stocks)
      if (s->Id() == id) return *s;
    // A returned reference has no way to say "none", so an unknown id throws, and the test
    // framework reports that as a failure of the test.
    throw std::runtime_error("no stock");
  }
  Items::CryptoExchange& exchange() { return *h->FindObjectOfType<Items::CryptoExchange>(); }
  Items::MyCoins& coins() { return *h->FindObjectOfType<Items::MyCoins>(); }
  // Selling the last coin removes the entry from the map, so a missing entry has to read as zero
  // coins.
  int64_t CoinsHeld(int id) {
    const auto it = coins().Coins().find(id);
    return it == coins().Coins().end() ? 0 : it->second->BuyedCoinsAmount();
  }
  // The exchange's panel of the coin, then its buy screen; the holding's panel, then its sell screen.
  void OpenCoinBuy(int id) {
    Click("TabBar/Dock/Panel/InvestmentsTab");
    Click("InvestmentsCanvas/Sections/CryptoButton");
    if (Active(std::string(kCoinBuy) + "CloseButton")) Click(std::string(kCoinBuy) + "CloseButton");
    // The panel is opened by the coin's id through the exchange, so the test does not depend on
    // where the coin's row stands in the list.
    for (Items::Cryptocurrency* coin : exchange().Coins())
      if (coin->Id() == id) exchange().OpenCryptoProperties(coin);
    Click(std::string(kCrypto) + "CryptoProperties/BuyButton");
  }
  void OpenCoinSell(int id) {
    Click("TabBar/Dock/Panel/InvestmentsTab");
    Click("InvestmentsCanvas/Sections/CryptoButton");
    // The lookup throws when the coin is not held, so a purchase has to come before this helper.
    coins().OpenMyStockProperties(coins().Coins().at(id));
    Click(std::string(kCrypto) + "MyCoinsProperties/SellButton");
  }
  void BuyCoins(int id, int64_t count) {
    OpenCoinBuy(id);
    // The field corrects what is typed, so the count must be affordable if exactly that many are
    // to be bought: with 1000 and a price of 300, typing 4 buys 3.
    Type(std::string(kCoinBuy) + "QuantityField", std::to_string(count));
    Click(std::string(kCoinBuy) + "ActionButton");
    Click(std::string(kCoinBuy) + "CloseButton");
    Click(std::string(kCrypto) + "CryptoProperties/CloseButton");
  }
  // A stock without a holding counts as 0, so callers need not tell "never bought" from "sold
  // out".
  int64_t Held(int id) {
    for (Items::MyStock* holding : shares().OwnedStocks())
      if (holding->CurrentStock()->Id() == id) return holding->BuyedStockAmount();
    return 0;
  }
  // Sets the balance through a money movement, as any feature changes it.
  void SetBalance(double balance) {
    // The signal carries a change and not a target, so the difference is sent: from 400 to 1000 it
    // is +600, and to lower the balance it is negative. Callers read the new balance straight
    // away.
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(balance - wallet().BalanceValue(),
                                                  Services::MoneyMovementCatalog::TypeReward, "test_grant"));
  }
  // A fatal failure in this helper returns only from the helper. The calling test carries on, so
  // later failures may merely follow from this one.
  void Click(const std::string& path) { ASSERT_TRUE(h->Click(path)) << h->LastError(); }
  void Type(const std::string& path, const std::string& text) { ASSERT_TRUE(h->Type(path, text)) << h->LastError(); }
  // The market's panel of the stock, then its buy screen.
  void OpenBuy(int id) {
    Click("TabBar/Dock/Panel/InvestmentsTab");
    // Tests that loop over several cases come back with the buy screen still open from the last
    // case, so it is closed before another stock's panel is opened.
    if (Active(std::string(kBuy) + "CloseButton")) Click(std::string(kBuy) + "CloseButton");
    market().OpenStockProperties(&stock(id));
    Click(std::string(kSection) + "StockProperties/BuyButton");
  }
  // The holding's panel of the stock, then its sell screen.
  void OpenSell(int id) {
    Click("TabBar/Dock/Panel/InvestmentsTab");
    // The sell screen is reached through a holding and not through the market. With no share of
    // this stock held, no panel is opened here.
    for (Items::MyStock* holding : shares().OwnedStocks())
      if (holding->CurrentStock()->Id() == id) shares().OpenMyStockProperties(holding);
    Click(std::string(kSection) + "MyStockProperties/SellButton");
  }
  // The screen's field, total and action button.
  std::string Field(const char* screen) {
    return h->Find(std::string(screen) + "QuantityField")->GetComponent<ui::InputField>()->text();
  }
  std::string Summary(const char* screen) {
    return h->Find(std::string(screen) + "Summary")->GetComponent<ui::Text>()->text();
  }
  bool ActionLive(const char* screen) {
    return h->Find(std::string(screen) + "ActionButton")->GetComponent<ui::Button>()->interactable();
  }
  bool Active(const std::string& path) {
    // A path that finds no object counts as not shown, so a test can ask about a panel without
    // first checking that it exists.
    engine::GameObject* o = h->Find(path);
    return o && o->activeInHierarchy();
  }
  // Buys through the screen as a player does: the quantity typed, then the buy button.
  void BuyShares(int id, int64_t count) {
    // The screen and then the panel under it are closed at the end, so the next step of a test
    // starts from the plain market section.
    OpenBuy(id);
    Type(std::string(kBuy) + "QuantityField", std::to_string(count));
    Click(std::string(kBuy) + "ActionButton");
    Click(std::string(kBuy) + "CloseButton");
    Click(std::string(kSection) + "StockProperties/CloseButton");
  }
};

// Converting a double that is too large, infinite or not a number to an integer is undefined in
// C++, so the bounds have to be applied while the count is still a double.
TEST(TradeQuantity, TheAffordableCountIsClampedBeforeItBecomesAnInteger) {
  const double inf = std::numeric_limits<double>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    // Typical rows: 1000 / 300 is 3.33 and gives 3, while 299.99 / 300 is below one and gives 0.
    // The quotient of 1e300 and 1e-30 overflows to infinity and gives the supply of 7. 9.3e18 lies
    // above the largest 64-bit integer, about 9.22e18, and gives exactly that integer.
    double balance;
    float price;
    int64_t supply;
    int64_t expected;
  } cases[] = {{1000, 300, 10, 3},     {1000, 1, 500, 500},   {1000, 0, 10, 0},      {1000, -5, 10, 0},
               {1000, nan, 10, 0},     {-50, 1, 10, 0},       {299.99, 300, 10, 0},  {1e300, 1e-30f, 7, 7},
               {inf, 1, 7, 7},         {1000, 300, 0, 0},     {9.3e18, 1, std::numeric_limits<int64_t>::max(),
                                                               std::numeric_limits<int64_t>::max()}};
  // The inputs are printed with a failure because the rows of the table have no names of their
  // own.
  for (const Case& c : cases)
    EXPECT_EQ(Items::AffordableCount(c.balance, c.price, c.supply), c.expected)
        << c.balance << " / " << c.price << " of " << c.supply;
}

// The text must be a number from its first character to its last, so "1x" and " 4" give nothing. A
// minus sign is accepted, which leaves refusing negative quantities to the screens. One above the
// 64-bit maximum gives nothing rather than wrapping round.
TEST(TradeQuantity, OnlyAWhole64BitNumberParses) {
  struct Case {
    const char* text;
    std::optional<int64_t> expected;
  } cases[] = {{"12", 12},   {"-3", -3},        {"0", 0},
               {"", {}},     {"1x", {}},        {" 4", {}},
               {"9223372036854775807", std::numeric_limits<int64_t>::max()},
               {"9223372036854775808", {}}};
  for (const Case& c : cases) EXPECT_EQ(Items::ParseQuantity(c.text), c.expected) << '"' << c.text << '"';
}

// Balance 1000 on the market's buy screen: what a typed quantity becomes, its total and the button.
TEST(StockBuyScreen, ATypedQuantityIsCorrectedToWhatTheBalanceAndTheSupplyAllow) {
  Game g;
  g.SetBalance(1000);
  // At 300 a share, 4 would cost 1200, so the field falls to 3 and the total to 900. At 1 a share,
  // 999 is affordable but the supply stops it at 500. The correction only lowers a quantity: 0 and
  // -4 stay as typed, the total follows them, and only the button goes dead.
  struct Case {
    int stock;
    const char* typed;
    const char* field;
    const char* summary;
    bool live;
  } cases[] = {{0, "2", "2", "$600.00", true},     {0, "3", "3", "$900.00", true},   {0, "4", "3", "$900.00", true},
               {0, "40", "3", "$900.00", true},    {1, "999", "500", "$500.00", true}, {1, "0", "0", "$0.00", false},
               {1, "-4", "-4", "-$4.00", false}};
  // One game serves all rows because nothing is bought: the balance stays at 1000 and the supply
  // stays whole.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    g.OpenBuy(c.stock);
    g.Type(std::string(kBuy) + "QuantityField", c.typed);
    EXPECT_EQ(g.Field(kBuy), c.field);
    EXPECT_EQ(g.Summary(kBuy), c.summary);
    EXPECT_EQ(g.ActionLive(kBuy), c.live);
  }
}

TEST(StockBuyScreen, MaxOffersWhatTheBalanceBuysUpToTheSupply) {
  Game g;
  g.SetBalance(1000);
  // The first stock is limited by the balance, 1000 / 300 rounded down to 3. The second is limited
  // by its 500 shares, though the balance would pay for 1000.
  const std::pair<int, const char*> cases[] = {{0, "3"}, {1, "500"}};
  for (const auto& [stock, max] : cases) {
    g.OpenBuy(stock);
    g.Click(std::string(kBuy) + "MaxButton");
    EXPECT_EQ(g.Field(kBuy), max);
    EXPECT_TRUE(g.ActionLive(kBuy));
  }
  // The total belongs to the last case of the loop, 500 shares at 1.
  EXPECT_EQ(g.Summary(kBuy), "$500.00");
  g.Click(std::string(kBuy) + "ClearButton");
  EXPECT_EQ(g.Field(kBuy), "");
  EXPECT_FALSE(g.ActionLive(kBuy));
  // An empty field does nothing at all.
  g.h->FindObjectOfType<Items::StockBuyScreen>()->ActionButton_Clicked();
  // The handler was called directly, past the dead button, so this shows that the handler itself
  // refuses an empty quantity.
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 1000);
}

TEST(StockBuyScreen, APurchaseFiresItsSignalsAndSavesInOrder) {
  Game g;
  g.SetBalance(1000);
  // The handlers append to one list, so a single comparison at the end catches a signal that is
  // missing, repeated or out of place. The list is declared before the subscriptions that hold a
  // reference to it, so it outlives them.
  std::vector<std::string> order;
  using SignalBusLogic::EventArgs;
  using SignalBusLogic::SignalArgs;
  // Subscribed after SetBalance, which fires this same signal; otherwise the grant would be the
  // first entry of the list.
  auto money = SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
      SignalNames::CHANGE_CURRENCY_VALUE, [&](const Services::MoneyMovementArgs& a) {
        order.push_back("ChangeCurrencyValue");
        // Guards the indexing below. Inside a handler a fatal failure leaves only the handler and
        // not the test.
        ASSERT_EQ(a.Movements.size(), 1u);
        EXPECT_EQ(a.Movements[0].Source, "stock");
        EXPECT_EQ(a.Movements[0].SourceId, "stock_0");
        EXPECT_EQ(a.Movements[0].SourceDetail2, "purchase");
        // Spending is a negative amount: 2 shares at 300 make -600.
        EXPECT_DOUBLE_EQ(a.Movements[0].SignedAmount, -600);
        EXPECT_EQ(a.OperationType, "purchase");
      });
  auto trophy = SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
      SignalNames::REACH_ACHIEVEMENT, [&](const SignalArgs<TrophyType>& a) {
        // Other trophies may be reached by the same trade, so only the one for buying a share
        // enters the list.
        if (a.Value == TrophyType::BuyShare) order.push_back("ReachAchievement");
      });
  using BuyArgs = SignalArgs<Items::Stock*, int64_t>;
  auto buy = SignalBus<BuyArgs>::SubscribeScoped(SignalNames::BUY_STOCK, [&](const BuyArgs& a) {
    order.push_back("BuyStock " + std::to_string(a.Value2));
  });
  auto quest = SignalBus<Quests::QuestActionArgs>::SubscribeScoped(
      SignalNames::QUEST_ACTION_COMPLETED, [&](const Quests::QuestActionArgs& a) {
        // Filtered by type for the same reason: progress of other quest actions would disturb the
        // expected order.
        if (a.Type == Quests::QuestActionType::BuyStock) order.push_back("Quest " + std::to_string(a.Amount));
      });
  auto saved = SignalBus<EventArgs>::SubscribeScoped(SignalNames::SAVE_STOCK_TRANSACTION,
                                                     [&](const EventArgs&) { order.push_back("SaveStockTransaction"); });
  g.BuyShares(0, 2);
  // The payment comes first and the save last, after the share signal. A save between them would
  // write a state that holds only part of the trade.
  EXPECT_EQ(order, (std::vector<std::string>{"ChangeCurrencyValue", "ReachAchievement", "BuyStock 2", "Quest 2",
                                             "SaveStockTransaction"}));
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 400);
  // The market's own supply falls with the purchase: 10 - 2 = 8.
  EXPECT_EQ(g.stock(0).Amount(), 8);
  EXPECT_EQ(g.Held(0), 2);
  // The game has neither paused nor quit, so a 2 in this file shows that the trade itself wrote
  // it.
  EXPECT_EQ(ReadJson(g.saves.Path() / "StocksData.json")["Stocks"][0]["OwnedAmount"], 2);
  const auto events = testsupport::LoggedEvents(g.saves.Path(), "buy_stock_purchased");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["ticker"], g.stock(0).Name());
  EXPECT_EQ(events[0]["quantity"], 2);
  EXPECT_EQ(events[0]["price_per_share"], 300);
  EXPECT_EQ(events[0]["total_cost"], 600);
  // The values of these common parameters depend on the run, so only their presence is checked.
  for (const char* param : {"session_number", "days_since_install", "tap_level", "real_estate_passive_income_per_hour",
                            "stocks_passive_income_per_hour", "bussiness_passive_income_per_hour"})
    EXPECT_TRUE(events[0].contains(param)) << param;
}

// What the screen's own tests refuse moves nothing; the market's panel is still shown again.
TEST(StockBuyScreen, APurchaseTheWalletOrTheSupplyCannotCoverMovesNothing) {
  Game g;
  g.SetBalance(1000);
  // The reasons differ: 4 costs 1200, 11 is above the supply of 10, and 501 is affordable but one
  // above the supply of 500. 0 and -2 are not positive, and "x" is no number.
  struct Case {
    int stock;
    const char* text;
  } cases[] = {{0, "4"}, {0, "11"}, {1, "501"}, {1, "0"}, {1, "-2"}, {1, "x"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    g.OpenBuy(c.stock);
    auto* screen = g.h->FindObjectOfType<Items::StockBuyScreen>();
    // Past the correction, as a stale field would hold it.
    g.h->Find(std::string(kBuy) + "QuantityField")->GetComponent<ui::InputField>()->SetTextWithoutNotify(c.text);
    // Called directly because a click would go through the button, and this test is about the
    // handler's own checks.
    screen->ActionButton_Clicked();
    EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 1000);
    EXPECT_EQ(g.Held(c.stock), 0);
    // The portfolio and the stock each report an owned count, so both are checked.
    EXPECT_EQ(g.stock(c.stock).OwnedAmount(), 0);
  }
  // Looked at once after all the cases, so a single event from any refused purchase fails the
  // test.
  EXPECT_TRUE(testsupport::LoggedEvents(g.saves.Path(), "buy_stock_purchased").empty());
}

TEST(StockBuyScreen, APurchaseFromAHoldingSendsItsOwnEvent) {
  Game g;
  g.SetBalance(1000);
  g.BuyShares(1, 5);
  g.Click("TabBar/Dock/Panel/InvestmentsTab");
  // Only one stock has been bought in this fresh save, so the first holding is that one.
  g.shares().OpenMyStockProperties(g.shares().OwnedStocks().at(0));
  g.Click(std::string(kSection) + "MyStockProperties/BuyButton");
  g.Type(std::string(kBuy) + "QuantityField", "7");
  g.Click(std::string(kBuy) + "ActionButton");
  // The purchase adds to the existing holding, 5 + 7 = 12.
  EXPECT_EQ(g.Held(1), 12);
  // The name of the event depends on where the buy screen was opened from. The same button logs
  // another event when the screen is reached through the market's panel.
  const auto events = testsupport::LoggedEvents(g.saves.Path(), "stock_purchased_from_my_shares_buy");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["quantity"], 7);
  EXPECT_EQ(events[0]["total_cost"], 7);
  // The event for a holding does not carry the price of one share, unlike the market's event.
  EXPECT_FALSE(events[0].contains("price_per_share"));
}

TEST(StockSellScreen, ASaleIsCorrectedToTheHoldingAndAFullSaleClosesThePanel) {
  Game g;
  g.SetBalance(1000);
  // 20 shares at 1 leave a balance of 980, from which the later sums are counted.
  g.BuyShares(1, 20);
  g.OpenSell(1);
  struct Case {
    const char* typed;
    const char* field;
    bool live;
  } cases[] = {{"5", "5", true}, {"20", "20", true}, {"21", "20", true}, {"0", "0", false}, {"-1", "-1", false}};
  // Typing sells nothing, so the holding stays at 20 for every row and 21 is the first value to be
  // corrected.
  for (const Case& c : cases) {
    g.Type(std::string(kSell) + "QuantityField", c.typed);
    EXPECT_EQ(g.Field(kSell), c.field) << c.typed;
    EXPECT_EQ(g.ActionLive(kSell), c.live) << c.typed;
  }
  g.Type(std::string(kSell) + "QuantityField", "5");
  g.Click(std::string(kSell) + "ActionButton");
  EXPECT_EQ(g.Held(1), 15);
  // 980 left after the purchase plus 5 shares at 1.
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 985);
  // A partial sale keeps the screen open, so the next sale can follow without opening it again.
  EXPECT_TRUE(g.Active(std::string(kSection) + "StockSellScreen"));
  // Max has to offer the 15 shares still held and not the 20 from when the screen was opened.
  g.Click(std::string(kSell) + "MaxButton");
  EXPECT_EQ(g.Summary(kSell), "$15.00");
  g.Click(std::string(kSell) + "ActionButton");
  EXPECT_EQ(g.Held(1), 0);
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 1000);
  EXPECT_FALSE(g.Active(std::string(kSection) + "StockSellScreen"));
  // The panel belongs to the holding, so it closes with the screen once no share is left.
  EXPECT_FALSE(g.Active(std::string(kSection) + "MyStockProperties"));
  // A stock that was sold out keeps its entry in the file, with a count of zero.
  EXPECT_EQ(ReadJson(g.saves.Path() / "StocksData.json")["Stocks"][1]["OwnedAmount"], 0);
  const auto events = testsupport::LoggedEvents(g.saves.Path(), "sell_stock_sold");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1]["quantity"], 15);
  // The count owned before the sale has to be taken before the shares go; read afterwards it would
  // be 0.
  EXPECT_EQ(events[1]["quantity_owned_before"], 15);
}

TEST(CryptoBuyScreen, MaxAndTheCorrectionFollowTheBalanceAndTheSupply) {
  Game g;
  g.SetBalance(1000);
  g.OpenCoinBuy(0);
  g.Click(std::string(kCoinBuy) + "MaxButton");
  // 1000 / 300 rounded down gives 3, well under the supply of 10, so the balance decides here.
  EXPECT_EQ(g.Field(kCoinBuy), "3");
  EXPECT_EQ(g.Summary(kCoinBuy), "$900.00");
  g.Type(std::string(kCoinBuy) + "QuantityField", "4");
  EXPECT_EQ(g.Field(kCoinBuy), "3");
  g.Type(std::string(kCoinBuy) + "QuantityField", "-1");
  // A negative quantity is refused through the dead button.
  EXPECT_FALSE(g.ActionLive(kCoinBuy));
}

TEST(CryptoBuyScreen, APurchaseMovesTheMoneyThenTheCoinsAndSavesThemAtOnce) {
  Game g;
  g.SetBalance(1000);
  std::vector<std::string> order;
  using SignalBusLogic::SignalArgs;
  auto money = SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
      SignalNames::CHANGE_CURRENCY_VALUE, [&](const Services::MoneyMovementArgs& a) {
        order.push_back("ChangeCurrencyValue");
        // The first movement is read below, so a list of any other size has to end the handler
        // here.
        ASSERT_EQ(a.Movements.size(), 1u);
        EXPECT_EQ(a.Movements[0].SourceId, "crypto_0");
        EXPECT_EQ(a.Movements[0].Currency, "money");
        EXPECT_DOUBLE_EQ(a.Movements[0].SignedAmount, -600);
        EXPECT_EQ(a.OperationType, "purchase");
      });
  auto trophy = SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
      SignalNames::REACH_ACHIEVEMENT, [&](const SignalArgs<TrophyType>& a) {
        if (a.Value == TrophyType::BuyCryptocurrency) order.push_back("ReachAchievement");
      });
  using BuyArgs = SignalArgs<Items::Cryptocurrency*, int64_t>;
  auto buy = SignalBus<BuyArgs>::SubscribeScoped(SignalNames::BUY_COINS, [&](const BuyArgs& a) {
    order.push_back("BuyCoins " + std::to_string(a.Value2));
  });
  auto quest = SignalBus<Quests::QuestActionArgs>::SubscribeScoped(
      SignalNames::QUEST_ACTION_COMPLETED, [&](const Quests::QuestActionArgs& a) {
        if (a.Type == Quests::QuestActionType::BuyCrypto) order.push_back("Quest " + std::to_string(a.Amount));
      });
  g.BuyCoins(0, 2);
  // The save of the coins has no entry in this list; the file read below shows that it took place.
  EXPECT_EQ(order, (std::vector<std::string>{"ChangeCurrencyValue", "ReachAchievement", "BuyCoins 2", "Quest 2"}));
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 400);
  EXPECT_EQ(g.CoinsHeld(0), 2);
  // The amount in this file is what the exchange still has, 10 - 2 = 8, and not what the player
  // holds.
  EXPECT_EQ(ReadJson(g.saves.Path() / "CryptocurrencyData.json")["Coins"][0]["Amount"], 8);
  const auto events = testsupport::LoggedEvents(g.saves.Path(), "crypto_purchased");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["quantity"], 2);
  EXPECT_EQ(events[0]["price_per_coin"], 300);
  EXPECT_EQ(events[0]["total_cost"], 600);
}

TEST(SellCoinScreen, ASaleIsCorrectedToTheHoldingAndSellingEveryCoinRemovesIt) {
  Game g;
  g.SetBalance(1000);
  // 3 coins at 300 leave 100, so each coin sold later brings the balance up by 300 from there.
  g.BuyCoins(0, 3);
  g.OpenCoinSell(0);
  g.Type(std::string(kCoinSell) + "QuantityField", "9");
  // Three coins are held, so 9 falls to 3.
  EXPECT_EQ(g.Field(kCoinSell), "3");
  g.Type(std::string(kCoinSell) + "QuantityField", "1");
  g.Click(std::string(kCoinSell) + "ActionButton");
  EXPECT_EQ(g.CoinsHeld(0), 2);
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 400);
  g.Click(std::string(kCoinSell) + "MaxButton");
  g.Click(std::string(kCoinSell) + "ActionButton");
  g.h->Frames(1);
  EXPECT_EQ(g.CoinsHeld(0), 0);
  // CoinsHeld gives 0 both for an entry with no coins and for a missing entry; only the empty map
  // shows that the entry itself is gone.
  EXPECT_TRUE(g.coins().Coins().empty());
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 1000);
  // The coin screen does not close itself; it has nothing left to sell.
  EXPECT_TRUE(g.Active(std::string(kCrypto) + "SellCoinScreen"));
  EXPECT_FALSE(g.ActionLive(kCoinSell));
  // All the coins are back on the exchange, which has its full 10 again.
  EXPECT_EQ(ReadJson(g.saves.Path() / "CryptocurrencyData.json")["Coins"][0]["Amount"], 10);
  const auto events = testsupport::LoggedEvents(g.saves.Path(), "crypto_sold");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1]["quantity"], 2);
  EXPECT_EQ(events[1]["quantity_owned_before"], 2);
}

// A trade of the screens, and the holding it leaves.
struct Trade {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // The first function builds the starting state and is not interrupted; the second is the trade
  // that gets cut off.
  std::function<void(Game&)> prepare, trade;
  std::function<int64_t(Game&)> held;
  // The holding and the balance on both sides of the trade, where "before" means after prepare has
  // run.
  int64_t heldBefore, heldAfter;
  double balanceBefore, balanceAfter;
  // Gives the test framework a readable name to print; without it a failure would show the raw
  // bytes of the struct.
  friend void PrintTo(const Trade& t, std::ostream* os) { *os << t.name; }
};

// The fixture is empty because one test needs several games, each started on a fresh folder, and
// so it builds them itself.
class TradeCrash : public ::testing::TestWithParam<Trade> {};

// The process stops after each save step of a trade, as a kill would, and the game boots again
// on what is on disk: the money and the shares or coins come back together or not at all.
TEST_P(TradeCrash, AKillAfterAnyStepKeepsTheMoneyAndTheHoldingTogether) {
  const Trade& t = GetParam();
  const auto prepare = [&](Game& g) {
    g.SetBalance(1000);
    t.prepare(g);
    // The pause and resume happen before a step hook is set, so saves made here are not counted as
    // steps of the trade.
    g.h->Pause();
    g.h->Resume();
  };
  int steps = 0;
  {
    Game g;
    prepare(g);
    // A trial run that only counts: the comma expression adds one and returns true, which lets the
    // step go on.
    g.save().SetStepHook([&](Services::SaveStep) { return ++steps, true; });
    t.trade(g);
    // The hook is taken off so that saves after the trade add nothing to the count.
    g.save().SetStepHook(nullptr);
    ASSERT_EQ(t.held(g), t.heldAfter);
  }
  // With no step counted, the loop below would never interrupt anything.
  ASSERT_GT(steps, 0);
  bool sawBoth = false, sawNeither = false;
  // With 4 steps this runs from 1 to 5. At 1 the very first step is stopped; at 5 none is, which
  // covers a kill right after the finished trade.
  for (int crashAt = 1; crashAt <= steps + 1; ++crashAt) {
    SCOPED_TRACE(crashAt);
    Game g;
    prepare(g);
    int step = 0;
    // The counter keeps rising, so every step from the chosen one on gets false. With crashAt at
    // 3, steps 1 and 2 pass and the third and later ones do not. The hook stays set when the
    // restart begins.
    g.save().SetStepHook([&](Services::SaveStep) { return ++step < crashAt; });
    t.trade(g);
    ASSERT_TRUE(g.h->Restart());
    const int64_t held = t.held(g);
    // The holding decides which side of the trade came back, and the balance must then match that
    // same side.
    const bool done = held == t.heldAfter;
    EXPECT_TRUE(done || held == t.heldBefore) << held;
    // In all four trades the two balances lie 600 apart, so a tolerance of half a unit cannot hide
    // a mixed state.
    EXPECT_NEAR(g.wallet().BalanceValue(), done ? t.balanceAfter : t.balanceBefore, 0.5) << "done: " << done;
    sawBoth |= done;
    sawNeither |= !done;
  }
  // Both outcomes must turn up. Otherwise a trade that never reaches the disk, or a hook that
  // stops nothing, could pass.
  EXPECT_TRUE(sawBoth);
  EXPECT_TRUE(sawNeither);
}

// Both purchases go from 1000 to 400 for 2 at 300. Both sales first buy 3 for 900, which leaves
// 100, then sell 2 for 600 and end at 700 with one still held.
INSTANTIATE_TEST_SUITE_P(
    Durable, TradeCrash,
    ::testing::Values(
        Trade{"SharePurchase", [](Game&) {}, [](Game& g) { g.BuyShares(0, 2); }, [](Game& g) { return g.Held(0); },
              0, 2, 1000, 400},
        Trade{"ShareSale", [](Game& g) { g.BuyShares(0, 3); },
              [](Game& g) {
                g.OpenSell(0);
                g.Type(std::string(kSell) + "QuantityField", "2");
                // The sell screen stays open after this, as one share is left; the restart ends
                // the game anyway.
                g.Click(std::string(kSell) + "ActionButton");
              },
              [](Game& g) { return g.Held(0); }, 3, 1, 100, 700},
        Trade{"CoinPurchase", [](Game&) {}, [](Game& g) { g.BuyCoins(0, 2); }, [](Game& g) { return g.CoinsHeld(0); },
              0, 2, 1000, 400},
        Trade{"CoinSale", [](Game& g) { g.BuyCoins(0, 3); },
              [](Game& g) {
                g.OpenCoinSell(0);
                g.Type(std::string(kCoinSell) + "QuantityField", "2");
                g.Click(std::string(kCoinSell) + "ActionButton");
              },
              [](Game& g) { return g.CoinsHeld(0); }, 3, 1, 100, 700}),
    [](const ::testing::TestParamInfo<Trade>& info) { return std::string(info.param.name); });

}  // namespace

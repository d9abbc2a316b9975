// Collectables through the real game: the market and the owned list of a collection, purchases
// and sales at 85 %, the counts and value the items hub receives, a collection completing once,
// the migration that stamps missing purchase times once network time is known, the save that
// survives a kill at any point, and what a restore does with what it cannot use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/collectables/collectable_config.h"
#include "assets/collectables/collectable_item.h"
#include "assets/collectables/collection_screen.h"
#include "assets/items/items_main_screen.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/json/plain.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"
#include "tests/support/kill_points.h"
#include "tests/support/udp_peer.h"

namespace {

namespace fs = std::filesystem;
namespace SignalNames = SignalBusLogic::SignalNames;
using GameConfigs::ItemCategory;
using nlohmann::json;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

// The card's id is appended to this prefix and a child's name to that, as in kMarket + "1" +
// "/BuyButton". The same card name is used in the Market and the Owned list, so the path also
// tells which list a card sits in.
constexpr const char* kMarket = "CollectionScreen/Panel/Market/Content/CollectableItem";
constexpr const char* kOwned = "CollectionScreen/Panel/Owned/Content/CollectableItem";
constexpr const char* kEmpty = "CollectionScreen/Panel/Owned/EmptyText";
// The trusted time the test's server gives: five days after the harness's device clock starts.
const int64_t kNetworkUnix = base::DateTime::FromCivil(2026, 3, 7, 9, 0, 0).UnixSeconds();
// Added to Unix seconds, this gives the seconds since 1900 that NTP counts. For the test's time,
// 1,772,874,000 + 2,208,988,800 = 3,981,862,800, which still fits the 32 bits it is cast to in the
// answer.
constexpr int64_t kNtpEraOffset = 2'208'988'800;
constexpr int64_t kDay = 86400;

// The test's own catalog: ids 0 and 1 the two coins (300, 100), 2 a painting of 1000, 3 a stamp.
json TestCatalog() {
  // Every record gets a "Collectables.Coin." name and the same sprite whatever its category, so a
  // test must tell cards apart by id, price or category and not by picture.
  const auto item = [](ItemCategory category, const std::string& name, double price) {
    return json{{"Category", static_cast<int>(category)},
                {"Name", "Collectables.Coin." + name + ".ItemName"},
                {"Image", "Sprites/Collectables/Coin/RomanDenarius"},
                {"Description", ""},
                {"Price", price}};
  };
  // No id is written into a record: a card's id is its position in this list. Inserting or
  // reordering entries changes the ids, prices and sums the tests below rely on, such as 300 for
  // card 0 and 1000 for card 2.
  return {{"_itemConfigs",
           {item(ItemCategory::Coin, "RomanDenarius", 300), item(ItemCategory::Coin, "GoldenFlorin", 100),
            item(ItemCategory::Painting, "StarryBay", 1000), item(ItemCategory::Stamps, "PennyBlack", 50)}}};
}

// The parent folders are made first because an output stream does not create them. The stream is a
// temporary, so it is flushed and closed before the function returns and a boot that follows reads
// the whole file.
void WriteJson(const fs::path& file, const json& value) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << value.dump(2);
}

// Parsing runs with exceptions off: a missing or malformed file gives a discarded json value
// instead of a throw from the parser.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}

// A copy of the game's data with the test catalog and network time from a server on 127.0.0.1.
struct TestData {
  testsupport::TempDir dir;
  explicit TestData(uint16_t timePort) {
    // The copy has to come before the two writes below. Without an overwrite option fs::copy
    // reports an error for a file that already exists, while WriteJson truncates and replaces.
    fs::copy(fs::path(GM_SOURCE_DIR) / "data", dir.Path(), fs::copy_options::recursive);
    const fs::path resources = dir.Path() / "resources";
    WriteJson(resources / (std::string(GameConfigs::CollectableCatalog::kResourcePath) + ".json"), TestCatalog());
    WriteJson(resources / "Configs/TimeServiceConfig.json",
              {{"Server", "127.0.0.1"}, {"Port", timePort}, {"RealTimeRecieveTimeOutSeconds", 5},
               {"GetRealTimeTimeoutSeconds", 1}});
  }
  std::string Path() const { return dir.Path().string(); }
};

// The lists are parallel by position: ids[i] was bought at times[i], and startKeys[i] began at
// starts[i]. Nothing here checks that the lengths agree. Collection({0, 2}, {1, 1}) is a save with
// items 0 and 2, both bought at second 1, with no start times and nothing completed.
json Collection(std::vector<int> ids, std::vector<int64_t> times, std::vector<std::string> startKeys = {},
                std::vector<int64_t> starts = {}, std::vector<std::string> completed = {}) {
  return {{"ItemsId", ids},
          {"PurchaseTimeUnix", times},
          {"CollectionStartTimes", startKeys},
          {"CollectionStartTimeUnix", starts},
          {"CompletedCollections", completed}};
}

// The order of the members matters. The peer must exist before the data folder, which writes its
// port into the config, and the report list before the subscription that appends to it. Members
// are destroyed in reverse, so the subscription ends first, then the harness, and the folders it
// works in go after it.
struct Game {
  testsupport::UdpPeer peer{[](std::span<const uint8_t> request) {
    return std::optional(testsupport::SntpAnswer(request, static_cast<uint32_t>(kNetworkUnix + kNtpEraOffset), 0));
  }};
  TestData data{peer.Port()};
  testsupport::TempDir saves;
  std::optional<testsupport::GameHarness> h;
  // Each update signal adds one entry, the counts per category with the value of the owned items.
  // The subscription is made before the constructor's body boots the game, so the report sent by
  // the load is in here too. Tests read back() for the latest state.
  std::vector<std::pair<SignalNames::ItemCounts, float>> reports;
  SignalBusLogic::SignalSubscription reported = SignalBus<SignalArgs<SignalNames::ItemCounts, float>>::SubscribeScoped(
      SignalNames::UPDATE_ITEM_COUNTS,
      [this](const SignalArgs<SignalNames::ItemCounts, float>& a) { reports.emplace_back(a.Value1, a.Value2); });

  // Seeds the save folder with these files (key -> record) before the boot, which has no network.
  explicit Game(const std::vector<std::pair<std::string, json>>& seeds = {}) {
    for (const auto& [key, value] : seeds) WriteJson(saves.Path() / (key + ".json"), value);
    testsupport::HarnessOptions options;
    options.saveDir = saves.Path().string();
    options.dataDir = data.Path();
    // The harness is built here and not in the member list because the seeded files and the
    // options have to be ready first. The boot is checked with EXPECT since googletest's ASSERT
    // macros return a value-less result and can't be used in a constructor.
    h.emplace(std::move(options));
    EXPECT_TRUE(h->BootToMain());
    engine::Resources::ClearCache();  // the next test's data folder is read afresh
  }

  // The objects are looked up on every call and not kept, so a test can go on using these
  // accessors after Restart without holding a reference from before it.
  Screens::CollectionScreen& screen() { return *h->FindObjectOfType<Screens::CollectionScreen>(); }
  PlayerWallet& wallet() { return *h->FindObjectOfType<PlayerWallet>(); }
  di::Container& container() { return *h->FindObjectOfType<di::SceneContext>()->Container(); }
  Services::SaveDataService& save() { return container().Resolve<Services::SaveDataService>(); }
  // Both lists are searched because a purchase or a sale moves the card from one to the other. An
  // id outside the catalog gives nullptr; Buy, Sell and most tests dereference the result at once,
  // so they must pass 0 to 3.
  Items::CollectableItem* card(int id) {
    for (const auto* list : {&screen().ShopList(), &screen().CollectionList()})
      for (Items::CollectableItem* c : *list)
        if (c->Id == id) return c;
    return nullptr;
  }
  // False also for an id with no card at all, so a false result alone does not prove that the card
  // is on the market.
  bool Owned(int id) { return card(id) && card(id)->IsPurchased(); }
  // The money arrives through the currency signal, the same way the wallet hears of other
  // movements, instead of being set on the wallet directly.
  void Credit(double amount) {
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(amount, Services::MoneyMovementCatalog::TypeReward, "test_grant"));
  }
  // A failed ASSERT leaves this helper and not the test that called it. The test then continues,
  // and its later checks may fail as a consequence of the missed click.
  void Click(const std::string& path) { ASSERT_TRUE(h->Click(path)) << h->LastError(); }
  // The card's own collection is opened first, since the market keeps the cards of other
  // collections inactive. The caller must have credited enough for the button to be live.
  void Buy(int id) {
    screen().OpenMarket(card(id)->Category);
    Click(kMarket + std::to_string(id) + "/BuyButton");
  }
  // The path leads into the Owned list, so the card must have been bought before; a card still on
  // the market is not found there.
  void Sell(int id) {
    screen().OpenOwned(card(id)->Category);
    Click(kOwned + std::to_string(id) + "/SellButton");
  }
  // The device's network comes back and the trusted time arrives.
  void NetworkTimeArrives() { ASSERT_TRUE(h->NetworkTimeArrives()); }
  // Reads the file and not the game's memory, so a check on it proves what the next launch will
  // find.
  json Saved() { return ReadJson(h->SaveFile("CollectionData.json")); }
  // The whole chain of parents counts: a card that is active itself but sits under a hidden panel
  // gives false. A path that leads nowhere gives false as well.
  bool Active(const std::string& path) {
    engine::GameObject* o = h->Find(path);
    return o && o->activeInHierarchy();
  }
  // The marker sets a missing object or text component apart from a text that is empty, so a wrong
  // path can't pass as an empty label.
  std::string Text(const std::string& path) {
    engine::GameObject* o = h->Find(path);
    ui::Text* t = o ? o->GetComponent<ui::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
};

TEST(Collectables, TheScreenStartsHiddenAndOpensOnOneCollectionsMarket) {
  Game g;
  EXPECT_FALSE(g.screen().IsShown());
  g.screen().OpenMarket(ItemCategory::Coin);
  EXPECT_TRUE(g.screen().IsShown());
  EXPECT_EQ(g.Text("CollectionScreen/Panel/Title"), "Ancient coins");
  const bool shown[] = {true, true, false, false};
  // All four cards stay in the market's content; opening the coins switches off the painting and
  // the stamp and does not remove them.
  for (int id = 0; id < 4; ++id) EXPECT_EQ(g.Active(kMarket + std::to_string(id)), shown[id]) << id;
  // Cheapest first: the stamp of 50, the coins of 100 and 300, the painting.
  const int order[] = {3, 1, 0, 2};
  // Hidden cards keep their place in the order, so the index runs over the whole catalog by price
  // and not just over the two coins on view.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g.h->Find(kMarket + std::to_string(order[i]))->GetSiblingIndex(), i);
  EXPECT_EQ(g.Text(std::string(kMarket) + "0/PriceText"), "Price: $300.00");
  g.Click("CollectionScreen/Panel/OwnedTab");
  EXPECT_TRUE(g.Active(kEmpty));
  g.Click("CollectionScreen/Panel/BackButton");
  EXPECT_FALSE(g.screen().IsShown());
  g.screen().OpenMarket(ItemCategory::Painting);
  EXPECT_TRUE(g.Active("CollectionScreen/Panel/Market"));  // back on the market
  EXPECT_EQ(g.Text("CollectionScreen/Panel/Title"), "Paintings");
}

TEST(Collectables, ABuyButtonIsLiveExactlyWhenTheBalanceCoversThePrice) {
  // The card tried is coin 1 at 100. An exact balance is enough, one cent less is not, and an
  // empty wallet is the plain case.
  const struct {
    double balance;
    bool live;
  } rows[] = {{100, true}, {99.99, false}, {0, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.balance);
    // Each row gets a new game, because the expected balance assumes a wallet that holds the
    // credited amount and nothing else.
    Game g;
    g.Credit(row.balance);
    g.screen().OpenMarket(ItemCategory::Coin);
    Items::CollectableItem& coin = *g.card(1);
    EXPECT_EQ(coin.BuyButton()->interactable(), row.live);
    g.screen().BuyItem(coin);  // a dead button can't be clicked; the screen refuses as well
    EXPECT_EQ(g.Owned(1), row.live);
    EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), row.live ? row.balance - 100 : row.balance);
    EXPECT_TRUE(fs::exists(g.h->SaveFile("CollectionData.json")));  // written after every attempt
  }
}

TEST(Collectables, APurchaseMovesTheCardPaysAndIsSavedWithoutATimeYet) {
  Game g;
  std::vector<TrophyType> trophies;
  // The subscription lasts as long as this variable, so it has to be held in the test's scope and
  // made before the purchase that fires the signal.
  auto reached = SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
      SignalNames::REACH_ACHIEVEMENT, [&](const SignalArgs<TrophyType>& a) { trophies.push_back(a.Value); });
  g.Credit(500);
  g.Buy(0);
  EXPECT_TRUE(g.Owned(0));
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 200);
  EXPECT_NE(g.h->Find(std::string(kOwned) + "0"), nullptr);
  // Once owned, the card shows what a sale would bring: 300 * 0.85 = 255.
  EXPECT_EQ(g.Text(std::string(kOwned) + "0/PriceText"), "Sell price: $255.00");
  EXPECT_EQ(trophies, std::vector<TrophyType>{TrophyType::BuyAnyCollectable});
  ASSERT_FALSE(g.reports.empty());
  // The pair is owned and total: one of the catalog's two coins.
  EXPECT_EQ(g.reports.back().first.at(ItemCategory::Coin), std::make_pair(1, 2));
  EXPECT_FLOAT_EQ(g.reports.back().second, 255);
  const json saved = g.Saved();
  EXPECT_EQ(saved["ItemsId"], json({0}));
  // Zero stands for "not stamped yet". The game was booted without network, so the item's time
  // stays open until a later launch knows the trusted time.
  EXPECT_EQ(saved["PurchaseTimeUnix"], json({0}));
  EXPECT_EQ(saved["CollectionStartTimes"], json({"artifacts"}));
  // The collection's start does not wait for the network: it is the device clock at the purchase,
  // which the harness starts at 9:00 on 2 March 2026.
  EXPECT_EQ(saved["CollectionStartTimeUnix"][0], base::DateTime::FromCivil(2026, 3, 2, 9, 0, 0).UnixSeconds());
  const std::vector<json> events = testsupport::LoggedEvents(g.h->SaveDir(), "collection_item_purchased");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["collection_name"], "artifacts");
  EXPECT_EQ(events[0]["item_name"], "roman_denarius");
  EXPECT_EQ(events[0]["items_collected_after"], 1);
  EXPECT_EQ(events[0]["items_total"], 2);
  const std::vector<json> money = testsupport::LoggedEvents(g.h->SaveDir(), "money_movement");
  ASSERT_FALSE(money.empty());
  EXPECT_EQ(money.back()["source_id"], "collection_artifacts");
}

TEST(Collectables, ASaleReturnsEightyFivePercentAndTheValueCountsOwnedItemsAtThatShare) {
  Game g;
  // This is exactly the sum of the three prices, 300 + 100 + 1000. The wallet is empty after the
  // purchases, so the 850 found later is the sale of the painting alone.
  g.Credit(1400);
  for (int id : {0, 1, 2}) g.Buy(id);
  EXPECT_FLOAT_EQ(g.screen().CollectablesValue(), 1400 * 0.85f);
  g.Sell(2);
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 850);
  EXPECT_FALSE(g.Owned(2));
  // The sold painting has left the value: (300 + 100) * 0.85 = 340.
  EXPECT_FLOAT_EQ(g.reports.back().second, 340);  // 100 and 300 owned
  EXPECT_EQ(g.Saved()["ItemsId"], json({1, 0}));   // the owned list, cheapest first
  g.screen().OpenOwned(ItemCategory::Painting);
  EXPECT_TRUE(g.Active(kEmpty));
  // A card not owned can't be sold again.
  g.screen().SellItem(*g.card(2));
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 850);
}

TEST(Collectables, TheCountsLeaveOutTheIslandsAndReportEmptyCollections) {
  Game g;
  ASSERT_FALSE(g.reports.empty());  // the load's report
  const SignalNames::ItemCounts& counts = g.reports.back().first;
  // One entry for each category except the islands, including those the test catalog has no card
  // for.
  EXPECT_EQ(counts.size(), 9u);
  EXPECT_FALSE(counts.contains(ItemCategory::Islands));
  EXPECT_EQ(counts.at(ItemCategory::Coin), std::make_pair(0, 2));
  // A category without cards is reported as 0 of 0 and not left out, so a reader can use at() on
  // it.
  EXPECT_EQ(counts.at(ItemCategory::Motorbike), std::make_pair(0, 0));
  EXPECT_EQ(g.screen().GetTotalItemsCount(ItemCategory::Painting), 1);
}

TEST(Collectables, TheItemsTabCountsEachCollectionAndOpensItsMarket) {
  // The purchase times are 1 and not 0, so both items count as stamped and the migration has
  // nothing to do for them.
  Game g({{"CollectionData", Collection({0, 2}, {1, 1})}});
  auto& hub = *g.h->FindObjectOfType<Screens::ItemsMainScreen>();
  EXPECT_EQ(hub.CollectionsItemsCount, 2);
  EXPECT_EQ(g.Text("ItemsCanvas/CoinMarketButton/CountText"), "1/2");
  EXPECT_EQ(g.Text("ItemsCanvas/PaintingMarketButton/CountText"), "1/1");
  EXPECT_EQ(g.Text("ItemsCanvas/MotorbikeMarketButton/CountText"), "0/0");
  // The seeded coin and painting cost 300 + 1000, and 85 % of that is 1105.
  EXPECT_FLOAT_EQ(hub.TotalItemsCapitalization, 1300 * 0.85f);
  EXPECT_FLOAT_EQ(hub.PossessionsCapitalization(), hub.TotalItemsCapitalization + hub.IslandsCapitalization);
  g.Credit(100);
  g.Buy(1);
  EXPECT_EQ(g.Text("ItemsCanvas/CoinMarketButton/CountText"), "2/2");
  EXPECT_EQ(hub.CollectionsItemsCount, 3);
  // Buying left the collection screen open; it is closed before the test goes to the items tab and
  // its buttons.
  g.Click("CollectionScreen/Panel/BackButton");
  g.Click("TabBar/Dock/Panel/ItemsTab");
  g.Click("ItemsCanvas/MotorbikeMarketButton");
  EXPECT_TRUE(g.screen().IsShown());
  EXPECT_EQ(g.screen().CurrentCategory(), ItemCategory::Motorbike);
  const std::vector<json> events = testsupport::LoggedEvents(g.h->SaveDir(), "collection_opened");
  // One event, although Buy had opened the coin market before: that call goes straight to the
  // screen, and it is the hub's button that reports an opening.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["collection_name"], "rare_motorbikes");
  EXPECT_EQ(events[0]["items_total"], 0);
}

TEST(Collectables, ACollectionCompletesOnceWithTheDaysSinceItsFirstPurchase) {
  Game g;
  g.Credit(2000);
  g.Buy(0);
  // The extra 100 seconds show that days are counted whole: 259,300 seconds are a little over
  // three days and are reported as 3.
  g.h->AdvanceClock(3 * kDay + 100);
  g.Buy(1);
  std::vector<json> done = testsupport::LoggedEvents(g.h->SaveDir(), "collection_completed");
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0]["collection_name"], "artifacts");
  EXPECT_EQ(done[0]["items_total"], 2);
  EXPECT_EQ(done[0]["time_to_complete_days"], 3);
  EXPECT_EQ(g.Saved()["CompletedCollections"], json({"artifacts"}));
  // Selling a coin and buying it back fills the collection a second time. The saved list of
  // completed collections is what keeps this, and the restart after it, from reporting it again.
  g.Sell(0);
  g.Buy(0);
  ASSERT_TRUE(g.h->Restart());
  EXPECT_EQ(testsupport::LoggedEvents(g.h->SaveDir(), "collection_completed").size(), 1u);
  EXPECT_EQ(g.screen().CompletedCollections(), std::vector<std::string>{"artifacts"});
}

TEST(Collectables, TheMigrationStampsMissingTimesOnceNetworkTimeIsKnown) {
  // Both coins owned, one never stamped, no start times: written before they were kept.
  Game g({{"CollectionData", Collection({0, 1}, {0, 1'770'000'000})}});
  EXPECT_TRUE(g.Owned(0) && g.Owned(1));
  EXPECT_EQ(g.card(0)->PurchaseTimeUnix, 0);  // waits for the trusted time
  // The collection is full, but one item has no time yet, so the completion is held back until the
  // migration has stamped it.
  EXPECT_TRUE(testsupport::LoggedEvents(g.h->SaveDir(), "collection_completed").empty());
  g.NetworkTimeArrives();
  const int64_t stamped = g.card(0)->PurchaseTimeUnix;
  EXPECT_NEAR(static_cast<double>(stamped), static_cast<double>(kNetworkUnix), 60);
  EXPECT_EQ(g.card(1)->PurchaseTimeUnix, 1'770'000'000);
  // The start time is the earliest purchase; the completion is reported at once.
  EXPECT_EQ(g.screen().CollectionStartTime("artifacts"), 1'770'000'000);
  std::vector<json> done = testsupport::LoggedEvents(g.h->SaveDir(), "collection_completed");
  ASSERT_EQ(done.size(), 1u);
  // The integer division drops the part day. With a stamp near 1,772,874,000 the difference is
  // about 2,874,000 seconds, which is 33 days and some hours, so 33.
  EXPECT_EQ(done[0]["time_to_complete_days"], (stamped - 1'770'000'000) / kDay);
  const json saved = g.Saved();
  EXPECT_EQ(saved["PurchaseTimeUnix"], json({1'770'000'000, stamped}));  // the cheaper coin first
  EXPECT_EQ(saved["CompletedCollections"], json({"artifacts"}));
  // Later launches, with or without network time, stamp nothing and report nothing again.
  for (bool network : {false, true}) {
    SCOPED_TRACE(network);
    // The device clock is moved on before each launch, so a second stamp taken from it would be a
    // day or more off and fail the comparison below.
    g.h->AdvanceClock(kDay);
    ASSERT_TRUE(g.h->Restart());
    if (network) g.NetworkTimeArrives();
    EXPECT_EQ(g.card(0)->PurchaseTimeUnix, stamped);
    EXPECT_EQ(g.Saved()["PurchaseTimeUnix"], json({1'770'000'000, stamped}));
    EXPECT_EQ(testsupport::LoggedEvents(g.h->SaveDir(), "collection_completed").size(), 1u);
  }
}

TEST(Collectables, AnItemBoughtIsStampedByTheNextLaunchsMigration) {
  Game g;
  g.Credit(100);
  g.Buy(1);
  EXPECT_EQ(g.Saved()["PurchaseTimeUnix"], json({0}));
  // The purchase itself left the time at zero; the migration runs for the loaded items once the
  // new launch learns the network time.
  ASSERT_TRUE(g.h->Restart());
  g.NetworkTimeArrives();
  EXPECT_NEAR(static_cast<double>(g.Saved()["PurchaseTimeUnix"][0].get<int64_t>()), static_cast<double>(kNetworkUnix),
              60);
  // The collection was started at the purchase, on the device's clock.
  EXPECT_EQ(g.screen().CollectionStartTime("artifacts"), base::DateTime::FromCivil(2026, 3, 2, 9, 0, 0).UnixSeconds());
}

TEST(Collectables, ALoadGivesTimesToARecordWithoutAnyAndSetsAsideIdsItCannotUse) {
  // The first row lacks the time list altogether, the second has one with entries that can't be
  // used. In the second, 99 and -1 are not in the catalog and the later 2 repeats the first.
  const struct {
    const char* name;
    json record;
    std::vector<int> owned;
    bool timesGiven, keptAside;
  } rows[] = {
      {"no times at all", {{"ItemsId", {2, 3}}}, {3, 2}, true, false},
      {"unknown and repeated ids", Collection({2, 99, 2, -1}, {5, 5, 6, 5}), {2}, false, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Game g({{"CollectionData", row.record}});
    // The list is in price order and not in the order of the file, which is why the saved 2, 3
    // come back as 3, 2: the stamp costs 50, the painting 1000.
    std::vector<int> owned;
    for (const Items::CollectableItem* c : g.screen().CollectionList()) owned.push_back(c->Id);
    EXPECT_EQ(owned, row.owned);
    const json saved = g.Saved();
    if (row.timesGiven) {
      const int64_t boot = base::DateTime::FromCivil(2026, 3, 2, 9, 0, 0).UnixSeconds();
      // A missing list is filled at load with the device's time at boot. This differs from a list
      // that holds a zero, whose item waits for the network.
      EXPECT_EQ(saved["PurchaseTimeUnix"], json::array({boot, boot}));
    }
    EXPECT_EQ(fs::exists(g.h->SaveFile("CollectionData.damaged.json")), row.keptAside);
    if (row.keptAside) {
      // The copy set aside holds the record as it was read, all four ids, and not just the
      // rejected ones.
      EXPECT_EQ(ReadJson(g.h->SaveFile("CollectionData.damaged.json"))["ItemsId"].size(), 4u);
      EXPECT_EQ(g.card(2)->PurchaseTimeUnix, 5);  // the first record of a repeated id is the one used
      EXPECT_EQ(g.Saved()["ItemsId"], json::array({2, 99, 2, -1}));  // the others are written back
    }
  }
}

using Exchange = testsupport::SaveExchange<Game>;

class CollectablesCrash : public ::testing::TestWithParam<Exchange> {};

TEST_P(CollectablesCrash, TheNextBootFindsBothTheMoneyAndTheItemOrNeither) {
  testsupport::ExpectBothOrNeither(GetParam(), 0);
}

// A pause and a resume put the prepared state on disk before the exchange starts. Otherwise a kill
// could also lose the credit, and the money found at the next boot would say nothing about the
// exchange.
void Settle(Game& g) {
  g.h->Pause();
  g.h->Resume();
}

// Each exchange has a name, a preparation, the step that may be cut off, and a test of whether the
// item's side went through. The purchase takes 1000 from 1500.
INSTANTIATE_TEST_SUITE_P(
    Durable, CollectablesCrash,
    ::testing::Values(Exchange{"Purchase", [](Game& g) { g.Credit(1500), Settle(g); }, [](Game& g) { g.Buy(2); },
                               [](Game& g) { return g.Owned(2); }},
                      Exchange{"Sale",
                               [](Game& g) {
                                 // The credit pays for the painting exactly, so the sale starts
                                 // from an empty wallet and any money found afterwards comes from
                                 // it.
                                 g.Credit(1000);
                                 g.Buy(2);
                                 Settle(g);
                               },
                               [](Game& g) { g.Sell(2); }, [](Game& g) { return !g.Owned(2); }}));

TEST(CollectablesData, NineCollectionsOfNamedPicturedCardsInEveryLanguage) {
  const fs::path data = fs::path(GM_SOURCE_DIR) / "data";
  std::ifstream in(data / "resources" / (std::string(GameConfigs::CollectableCatalog::kResourcePath) + ".json"));
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  GameConfigs::CollectableCatalog catalog;
  std::string error;
  // The shipped catalog is read here, through the game's own deserializer and not as plain json,
  // so a field it rejects fails the test with its message.
  ASSERT_TRUE(serial::FromJson(text, catalog, &error)) << error;
  const json art = ReadJson(data / "resources/UI/SpriteArt.json");
  std::vector<json> tables;
  for (const auto& entry : fs::directory_iterator(data / "localization")) tables.push_back(ReadJson(entry.path()));
  // The number of tables is fixed because the loops below check just the tables they find: a
  // language file that vanished would otherwise go unnoticed.
  ASSERT_EQ(tables.size(), 8u);
  std::map<ItemCategory, int> perCollection;
  for (const GameConfigs::CollectableItemsSO& config : catalog._itemConfigs) {
    SCOPED_TRACE(config.Name);
    EXPECT_EQ(GameConfigs::RangeFault(config), "");
    ++perCollection[config.Category];
    EXPECT_TRUE(art.contains(config.Image));
    for (const json& table : tables) {
      EXPECT_TRUE(table.contains(config.Name));
      // An item may go without a description; a key that is given must exist in each language.
      if (!config.Description.empty()) {
        EXPECT_TRUE(table.contains(config.Description));
      }
    }
  }
  // This has to be checked before the loop below, whose operator[] adds an entry of zero for a
  // category that has no items.
  EXPECT_EQ(perCollection.size(), 9u);
  for (ItemCategory category : GameConfigs::kItemCategories) {
    if (category == ItemCategory::Islands) continue;
    EXPECT_GE(perCollection[category], 3) << GameConfigs::GetCollectionType(category);
    for (const json& table : tables)
      EXPECT_TRUE(table.contains("Luxe.Collections." + std::string(GameConfigs::CategoryName(category))));
  }
}

// These keys are written into saves, as start times and completed collections, and into analytics
// events. Changing one would cut existing records off from their collection. Islands and values
// outside the enum share "unknown".
TEST(CollectablesData, EachCollectionHasItsKey) {
  const std::pair<ItemCategory, const char*> rows[] = {
      {ItemCategory::Coin, "artifacts"},           {ItemCategory::Painting, "artworks"},
      {ItemCategory::UniqueItems, "exclusive_items"}, {ItemCategory::Jewels, "jewels"},
      {ItemCategory::Stamps, "stamps"},            {ItemCategory::Islands, "unknown"},
      {ItemCategory::WeaponsAndArmor, "weapons_and_armor"}, {ItemCategory::ScientificArtifacts, "scientific_artifacts"},
      {ItemCategory::Air, "air"},                  {ItemCategory::Motorbike, "rare_motorbikes"},
      {static_cast<ItemCategory>(42), "unknown"}};
  for (const auto& [category, key] : rows) EXPECT_EQ(GameConfigs::GetCollectionType(category), key);
}

}  // namespace

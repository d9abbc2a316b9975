// Vehicles, islands and the Items tab through the real game: the trims' and engines' surcharges,
// the 85 % sale and the prices that survive a restart, the buy button that needs both choices,
// the reward vehicle of a luxury daily reward, the islands' commission, and the counts and values
// the tab holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "assets/islands/islands_screen.h"
#include "assets/items/items_main_screen.h"
#include "assets/vehicles/vehicle_shop_screen.h"
#include "core/money/money_movement.h"
#include "core/signals/daily_reward.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
namespace SignalNames = SignalBusLogic::SignalNames;
using GameConfigs::VehicleCategory;
using nlohmann::json;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

constexpr const char* kPurchase = "VehicleShop/Screen/PurchaseDialog/Visual/Panel/";
constexpr const char* kSale = "VehicleShop/Screen/SaleDialog/Visual/Panel/";

// The stream is a temporary that closes at the end of its statement, so the file is complete on
// disk before the caller boots the game or reads it back.
void WriteJson(const fs::path& file, const json& value) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << value.dump(2);
}

// Parsing runs with exceptions off: a missing or broken file gives a discarded value. Indexing
// that value by key then throws, so a save that was never written still fails the test.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}

// The game's data with a car of 100 and one of 1000, an aircraft, and two islands: 1000 with a
// 0.1 commission and 200 with 0.25; a free reward car.
struct TestData {
  testsupport::TempDir dir;
  TestData() {
    // The copy has to come first: without an overwrite option fs::copy reports an error on a file
    // that already exists, so catalogs written before it would make it throw.
    fs::copy(fs::path(GM_SOURCE_DIR) / "data", dir.Path(), fs::copy_options::recursive);
    const auto vehicle = [](int category, const std::string& name, double price) {
      return json{{"Category", category}, {"Name", name}, {"Image", "Sprites/Vehicles/VantaGT"},
                  {"Price", price},       {"IsRewardVehicle", false}};
    };
    // The gift car stands under its own key and not in the list for sale, which is why the tests
    // expect three shop offers and not four.
    json reward = vehicle(0, "Gift Roadster", 0);
    reward["IsRewardVehicle"] = true;
    WriteJson(dir.Path() / "resources/Items/VehicleCatalog.json",
              {{"_vehicleConfigs", {vehicle(0, "Test Car", 100), vehicle(0, "Big Car", 1000), vehicle(1, "Test Jet", 5000)}},
               {"_rewardVehicle", reward}});
    const auto island = [](const std::string& name, double price, double commission) {
      return json{{"Name", "Islands." + name + ".Name"}, {"IslandView", "Sprites/Islands/" + name},
                  {"Description", "Islands.Description." + name}, {"Price", price}, {"CommissionOnSale", commission}};
    };
    // The dearer island is at position 0 and the cheaper at 1, so the order by price, {1, 0},
    // differs from the catalog order and the restart test can tell them apart.
    WriteJson(dir.Path() / "resources/Items/IslandsCatalog.json",
              {{"_islandConfigs", {island("CoralKey", 1000, 0.1), island("PalmAtoll", 200, 0.25)}}});
  }
  std::string Path() const { return dir.Path().string(); }
};

// Member order matters for teardown, which runs in reverse: the subscriptions go before the
// vectors their callbacks fill and before the harness, and the two temporary folders go last.
struct PossessionsFixture : ::testing::Test {
  TestData data;
  testsupport::TempDir saves;
  std::unique_ptr<testsupport::GameHarness> h;
  std::vector<double> movements;
  std::vector<TrophyType> trophies;
  std::vector<SignalBusLogic::SignalSubscription> subscriptions;

  void SetUp() override {
    // The wallet starts at 10000 through a save file, which must be in place before the boot that
    // loads it.
    WriteJson(saves.Path() / "PlayerBalance.json", {{"Balance", 10000},
                                                     {"MaxBalance", 0},
                                                     {"Tickets", 0},
                                                     {"LastOfflineIncomeTransactionId", ""},
                                                     {"LastQuestRewardTransactionId", ""}});
    testsupport::HarnessOptions options;
    options.dataDir = data.Path();
    options.saveDir = saves.Path().string();
    h = std::make_unique<testsupport::GameHarness>(options);
    ASSERT_TRUE(h->BootToMain());
    Listen();
  }

  // Runs after a boot, so signals fired while the game loads are not recorded. Clearing first
  // keeps a second call from leaving two callbacks per signal, which would record everything
  // twice.
  void Listen() {
    subscriptions.clear();
    subscriptions.push_back(SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
        SignalNames::CHANGE_CURRENCY_VALUE, [this](const Services::MoneyMovementArgs& a) { movements.push_back(a.Value); }));
    subscriptions.push_back(SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
        SignalNames::REACH_ACHIEVEMENT, [this](const SignalArgs<TrophyType>& a) { trophies.push_back(a.Value); }));
  }
  // The callbacks are dropped before the restart and taken up again after it. The two vectors keep
  // their contents, so a test that counts afterwards clears them itself. A failed ASSERT here
  // leaves only this helper, not the test.
  void Restart() {
    subscriptions.clear();
    ASSERT_TRUE(h->Restart());
    Listen();
  }

  // These look the object up at each call, so no pointer from before a restart is reused. The
  // object must exist, as the result is dereferenced directly.
  Screens::VehicleShopScreen& Vehicles() { return *h->FindObjectOfType<Screens::VehicleShopScreen>(); }
  Screens::IslandsScreen& Islands() { return *h->FindObjectOfType<Screens::IslandsScreen>(); }
  Screens::ItemsMainScreen& Hub() { return *h->FindObjectOfType<Screens::ItemsMainScreen>(); }
  double Balance() { return h->FindObjectOfType<PlayerWallet>()->BalanceValue(); }
  // Also false where the path has no button, so a false result alone does not show that the button
  // exists.
  bool Interactable(const std::string& path) {
    auto* button = h->Component<ui::Button>(path);
    return button && button->interactable();
  }
  std::string Text(const std::string& path) {
    auto* text = h->Component<ui::Text>(path);
    return text ? text->text() : "";
  }
  void OpenShowroom() {
    ASSERT_TRUE(h->Click("TabBar/Dock/Panel/ItemsTab"));
    ASSERT_TRUE(h->Click("ItemsCanvas/Cars/CarShowroomButton")) << h->LastError();
  }
};

struct Choice {
  int trim, engine;
  double price;
};

TEST_F(PossessionsFixture, TrimAndEngineRaiseThePriceAndTheSalePaysEightyFivePercent) {
  OpenShowroom();
  // Trim 1 alone adds 15 and engine 1 alone 40; trim 2 with engine 1 adds 75. The dearest pair
  // comes first, so a surcharge carried over into a later round would make its sum too high.
  for (const Choice& c : {Choice{2, 1, 175}, Choice{1, 0, 115}, Choice{0, 0, 100}, Choice{0, 1, 140}}) {
    ASSERT_TRUE(h->Click("VehicleShop/Screen/Showroom/List/Content/Vehicle0")) << h->LastError();
    ASSERT_TRUE(h->Click(std::string(kPurchase) + "Trim/Trim" + std::to_string(c.trim)));
    ASSERT_TRUE(h->Click(std::string(kPurchase) + "Engine/Engine" + std::to_string(c.engine)));
    EXPECT_FLOAT_EQ(h->FindObjectOfType<Items::VehiclePurchaseScreen>()->Summary(), c.price);
    ASSERT_TRUE(h->Click(std::string(kPurchase) + "CloseButton"));
  }
  ASSERT_TRUE(h->Click("VehicleShop/Screen/Showroom/List/Content/Vehicle0"));
  h->Click(std::string(kPurchase) + "Trim/Trim2");
  h->Click(std::string(kPurchase) + "Engine/Engine1");
  ASSERT_TRUE(h->Click(std::string(kPurchase) + "BuyButton"));
  EXPECT_DOUBLE_EQ(Balance(), 10000 - 175);
  // Read with the game still running, so the purchase must have been written without waiting for a
  // quit.
  const json saved = ReadJson(h->SaveFile("VehicleData.json"))["VehicleData"];
  ASSERT_EQ(saved.size(), 1u);
  // 175 * 0.85 = 148.75: the sale price follows the price paid, surcharges included, not the base
  // price of 100.
  EXPECT_FLOAT_EQ(saved[0]["SellingPrice"].get<float>(), 148.75f);
  EXPECT_EQ(saved[0]["VehicleConfiguration"], "Maximum");
  EXPECT_EQ(saved[0]["EngineConfiguration"], "Premium");
  EXPECT_EQ(trophies, std::vector<TrophyType>{TrophyType::BuyCar});
  EXPECT_FLOAT_EQ(Hub().TotalVehicleCapitalization, 148.75f);  // valued at what a sale pays

  Restart();
  ASSERT_EQ(Vehicles().CollectionList().size(), 1u);
  // The 175 has to survive, although the catalog holds only the base price of 100.
  EXPECT_FLOAT_EQ(Vehicles().CollectionList()[0]->PurchasePrice, 175);
  EXPECT_FLOAT_EQ(Vehicles().CollectionList()[0]->SellingPrice, 148.75f);
  EXPECT_EQ(Hub().VehicleCounts[VehicleCategory::Car], 1);
  EXPECT_FLOAT_EQ(Hub().TotalVehicleCapitalization, 148.75f);  // the same after a restart
  ASSERT_TRUE(h->Click("TabBar/Dock/Panel/ItemsTab"));
  EXPECT_EQ(Text("ItemsCanvas/Cars/CountText"), "1 owned");
  ASSERT_TRUE(h->Click("ItemsCanvas/Cars/GarageButton"));
  ASSERT_TRUE(h->Click("VehicleShop/Screen/MyVehicles/List/Content/MyVehicle0")) << h->LastError();
  // Restart leaves earlier movements in the list, so it is emptied here for the count to cover the
  // sale alone.
  movements.clear();
  ASSERT_TRUE(h->Click(std::string(kSale) + "SellButton"));
  ASSERT_EQ(movements.size(), 1u);
  EXPECT_FLOAT_EQ(static_cast<float>(movements[0]), 148.75f);
  EXPECT_TRUE(ReadJson(h->SaveFile("VehicleData.json"))["VehicleData"].empty());
  EXPECT_EQ(Vehicles().ShopList().size(), 3u);  // back on sale
}

TEST_F(PossessionsFixture, TheBuyButtonNeedsATrimAndAnEngineAlsoAfterAFailedPurchase) {
  OpenShowroom();
  ASSERT_TRUE(h->Click("VehicleShop/Screen/Showroom/List/Content/Vehicle1"));  // 1000
  // The wallet covers the 1000 at this point, so the missing choices are what keeps the button
  // dead.
  EXPECT_FALSE(Interactable(std::string(kPurchase) + "BuyButton"));
  h->Click(std::string(kPurchase) + "Trim/Trim0");
  EXPECT_FALSE(Interactable(std::string(kPurchase) + "BuyButton"));
  h->Click(std::string(kPurchase) + "Engine/Engine0");
  EXPECT_TRUE(Interactable(std::string(kPurchase) + "BuyButton"));
  // The balance falls while the dialog is open: the purchase fails and clears the choice.
  h->FindObjectOfType<PlayerWallet>()->Spend(
      Services::MoneyMovementCatalog::Immediate(-9500, Services::MoneyMovementCatalog::TypeOther, "test"));
  auto* dialog = h->FindObjectOfType<Items::VehiclePurchaseScreen>();
  // The handler is called directly, so the refusal has to come from the purchase itself and not
  // from a dead button. With 10000 - 9500 = 500 left, the price of 1000 is out of reach.
  dialog->Buy_Clicked();
  EXPECT_TRUE(Vehicles().CollectionList().empty());
  EXPECT_FALSE(dialog->IsVehicleSelected || dialog->IsEngineSelected);
  EXPECT_FALSE(Interactable(std::string(kPurchase) + "BuyButton"));
  dialog->Buy_Clicked();  // nothing chosen: nothing bought at the base price either
  EXPECT_TRUE(Vehicles().CollectionList().empty());
  EXPECT_DOUBLE_EQ(Balance(), 500);
}

TEST_F(PossessionsFixture, ALuxuryDailyRewardAddsAGiftCarThatCannotBeSold) {
  for (int i = 0; i < 2; ++i) {
    DailyRewards::DailyReward reward;
    reward.Type = DailyRewards::RewardType::LuxuryItem;
    SignalBus<SignalArgs<DailyRewards::DailyReward>>::Fire(SignalNames::DAILY_REWARD, SignalArgs<DailyRewards::DailyReward>(reward));
  }
  // The counterexample: a reward of another type goes through the same signal and must add no car,
  // so the count stays at two.
  DailyRewards::DailyReward tickets;
  tickets.Type = DailyRewards::RewardType::Tickets;
  SignalBus<SignalArgs<DailyRewards::DailyReward>>::Fire(SignalNames::DAILY_REWARD, SignalArgs<DailyRewards::DailyReward>(tickets));
  ASSERT_EQ(Vehicles().CollectionList().size(), 2u);  // one per luxury reward
  EXPECT_TRUE(movements.empty());
  Restart();
  ASSERT_EQ(Vehicles().CollectionList().size(), 2u);
  // Gifts are numbered apart from the catalog, whose three vehicles sit at 0 to 2. The first gets
  // 100, and its garage card is named after that id.
  EXPECT_EQ(Vehicles().CollectionList()[0]->Id, 100);
  EXPECT_EQ(Vehicles().ShopList().size(), 3u);
  ASSERT_TRUE(h->Click("TabBar/Dock/Panel/ItemsTab"));
  ASSERT_TRUE(h->Click("ItemsCanvas/Cars/GarageButton"));
  ASSERT_TRUE(h->Click("VehicleShop/Screen/MyVehicles/List/Content/MyVehicle100"));
  EXPECT_EQ(Text(std::string(kSale) + "PurchasePriceText"), "Received as a gift");
  EXPECT_FALSE(Interactable(std::string(kSale) + "SellButton"));
}

TEST_F(PossessionsFixture, IslandsSellForTheirPriceLessTheCommissionAndSurviveARestart) {
  ASSERT_TRUE(h->Click("TabBar/Dock/Panel/ItemsTab"));
  ASSERT_TRUE(h->Click("ItemsCanvas/Islands/IslandsButton"));
  for (const char* offer : {"Island0", "Island1"}) {
    ASSERT_TRUE(h->Click(std::string("Islands/Screen/Offers/List/Content/") + offer)) << h->LastError();
    ASSERT_TRUE(h->Click("Islands/Screen/PurchaseDialog/Visual/Panel/ActionButton"));
  }
  EXPECT_DOUBLE_EQ(Balance(), 10000 - 1200);
  // The second purchase completes the set and fires BuyAllIslands before its own BuyIsland; the
  // comparison fixes this order. The outer parentheses keep the macro from splitting its arguments
  // at the commas in the braces.
  EXPECT_EQ(trophies, (std::vector<TrophyType>{TrophyType::BuyIsland, TrophyType::BuyAllIslands, TrophyType::BuyIsland}));
  EXPECT_EQ(Hub().IslandsValue, 2);
  // Islands count at the full price, 1000 + 200, with no commission taken off, while vehicles
  // count at what a sale pays.
  EXPECT_FLOAT_EQ(Hub().IslandsCapitalization, 1200);
  EXPECT_FLOAT_EQ(Hub().TotalItemsCapitalization, 0);  // the collectables' value stays apart
  EXPECT_FLOAT_EQ(Hub().PossessionsCapitalization(), 1200);

  Restart();
  EXPECT_EQ(ReadJson(h->SaveFile("IslandData.json"))["IslandsId"], (json{1, 0}));  // cheapest first
  EXPECT_EQ(Hub().IslandsValue, 2);
  ASSERT_TRUE(h->Click("TabBar/Dock/Panel/ItemsTab"));
  ASSERT_TRUE(h->Click("ItemsCanvas/Islands/IslandsButton"));
  ASSERT_TRUE(h->Click("Islands/Screen/MyIslandsButton"));
  // 1000 less 10 % gives 900, and 200 less 25 % gives 150. The cards are named by catalog id, so
  // MyIsland0 is the dearer island although the save lists it second.
  for (const auto& [card, paid] : {std::pair{"MyIsland0", 900.0f}, std::pair{"MyIsland1", 150.0f}}) {
    movements.clear();
    ASSERT_TRUE(h->Click(std::string("Islands/Screen/MyIslands/List/Content/") + card)) << h->LastError();
    ASSERT_TRUE(h->Click("Islands/Screen/SaleDialog/Visual/Panel/ActionButton"));
    ASSERT_EQ(movements.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(movements[0]), paid);
  }
  EXPECT_EQ(Hub().IslandsValue, 0);
  EXPECT_TRUE(ReadJson(h->SaveFile("IslandData.json"))["IslandsId"].empty());
}

TEST_F(PossessionsFixture, SavedIdsOutsideTheCatalogAreSetAsideNotDestroyed) {
  h->Quit();  // its quit would write both files again
  // Id 0 is in the catalog and 7 is not, so this file mixes a usable entry with an unusable one.
  WriteJson(h->SaveFile("IslandData.json"), {{"IslandsId", {0, 7}}, {"PurchaseTimeUnix", {1, 2}}});
  WriteJson(h->SaveFile("VehicleData.json"),
            {{"VehicleData",
              {{{"Id", 55}, {"Category", 0}, {"SellingPrice", 85}, {"VehicleConfiguration", "Basic"},
                {"EngineConfiguration", "Standart"}, {"IsRewardVehicle", false}, {"PurchaseTimeUnix", 1}}}}});
  ASSERT_TRUE(h->BootToMain());
  EXPECT_EQ(Islands().OwnedCount(), 1);
  EXPECT_TRUE(Vehicles().CollectionList().empty());
  // The file set aside holds the whole record as it was, the restored id 0 included, and not just
  // the entry that was refused.
  EXPECT_EQ(ReadJson(h->SaveFile("IslandData.damaged.json"))["IslandsId"], (json{0, 7}));
  EXPECT_EQ(ReadJson(h->SaveFile("VehicleData.damaged.json"))["VehicleData"][0]["Id"], 55);
}

}  // namespace

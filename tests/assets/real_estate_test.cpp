// Rental buildings through the real game: the offers, a purchase, the five improvements, the
// sale, the rent with the Engineer's and the card's shares, the save that survives a kill at any
// point, and what a restore does with records it cannot use.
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

#include "assets/real_estate/building_config.h"
#include "assets/real_estate/building_properties.h"
#include "assets/real_estate/my_building.h"
#include "assets/real_estate/my_property.h"
#include "assets/real_estate/real_estate_market.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/resources.h"
#include "platform/json/plain.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"
#include "tests/support/kill_points.h"

namespace {

namespace fs = std::filesystem;
namespace SignalNames = SignalBusLogic::SignalNames;
using nlohmann::json;
using SignalBusLogic::SignalBus;

constexpr const char* kOffersButton = "InvestmentsCanvas/Content/RealEstate/OffersButton";
constexpr const char* kOffers = "RealEstateMarket/Panel/Offers/Content/";
constexpr const char* kOwned = "InvestmentsCanvas/Content/RealEstate/MyPropertyList/Content/";
constexpr const char* kPanel = "BuildingProperties/Panel/Window/";
// The hint that stands in for an empty list: off after a purchase or a restore with buildings, on
// again once the last one is sold.
constexpr const char* kHint = "InvestmentsCanvas/Content/RealEstate/NoBuildingsText";

// The test's own offers: the first rents 100 an hour with improvements of 1000 each.
json TestCatalog() {
  json buildings = json::array();
  for (int i = 0; i < 4; ++i) {
    // Offer 0 costs 2000. The others follow the index: offer 1 costs 20000 with steps of 1000 and
    // a rent of 80, offer 3 costs 40000 with steps of 2000 and a rent of 160. The position in this
    // array is the id the tests use.
    const double price = i == 0 ? 2000 : 10000.0 * (i + 1);
    const double step = i == 0 ? 1000 : 500.0 * (i + 1);
    buildings.push_back({{"Price", price},
                         {"Location", "Investments.RealEstate.StudioLisbon.Name"},
                         {"Income", i == 0 ? 100.0 : 40.0 * (i + 1)},
                         {"Improvements", {{"ImprovementPrices", {step, step, step, step, step}}}},
                         {"BuildingView", "Sprites/Investments/BuildingBG/StudioLisbon"}});
  }
  return {{"_buildings", buildings}};
}

void WriteJson(const fs::path& file, const json& value) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << value.dump(2);
}

json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}

// A copy of the game's data with the test catalog, an Engineer of 50 % and a gold card of 20 %.
struct TestData {
  testsupport::TempDir dir;
  TestData() {
    fs::copy(fs::path(GM_SOURCE_DIR) / "data", dir.Path(), fs::copy_options::recursive);
    const fs::path resources = dir.Path() / "resources";
    WriteJson(resources / "Investments/BuildingsCatalog.json", TestCatalog());
    for (const auto& [file, boost] : {std::pair{"IAP/Products/Specialist_Engineer.json", 50},
                                      std::pair{"IAP/Products/Card_Gold.json", 20}}) {
      // Only the boost is replaced in the product's own record, so its other fields stay as
      // authored, while the shares the tests calculate with do not depend on the authored boosts.
      json product = ReadJson(resources / file);
      product["BoostValue"] = boost;
      WriteJson(resources / file, product);
    }
  }
  std::string Path() const { return dir.Path().string(); }
};

// A saved building as "BuildingsData" holds it.
json Record(int id, double income, double startPrice, int64_t purchased = 1'700'000'000,
            std::vector<double> prices = {1000, 1000, 1000, 1000, 1000}, std::string view = "Sprites/x") {
  // There are always five flags, even when fewer prices are passed, so a record with three prices
  // is wrong in its price list alone.
  json bought = json::array();
  for (int key = 0; key < 5; ++key) bought.push_back({{"Id", key}, {"IsBought", false}});
  return {{"BuildingViewPath", view},
          {"Income", income},
          {"StartPrice", startPrice},
          {"Location", "Investments.RealEstate.StudioLisbon.Name"},
          {"Improvements", {{"ImprovementPrices", prices}}},
          {"Id", id},
          {"BuyedImprovements", bought},
          {"PurchaseTimeUnix", purchased}};
}

// One running game with its own data and save folders. They are declared before the harness, so
// they are destroyed after it. The harness is optional so that it can be built in the
// constructor's body, once the seeds are on disk.
struct Game {
  TestData data;
  testsupport::TempDir saves;
  std::optional<testsupport::GameHarness> h;

  // Seeds the save folder with these files (key -> record) before the boot.
  explicit Game(const std::vector<std::pair<std::string, json>>& seeds = {}) {
    for (const auto& [key, value] : seeds) WriteJson(saves.Path() / (key + ".json"), value);
    testsupport::HarnessOptions options;
    options.saveDir = saves.Path().string();
    options.dataDir = data.Path();
    h.emplace(std::move(options));
    // EXPECT and not ASSERT, since gtest's fatal assertions return from the function and can't be
    // used in a constructor.
    EXPECT_TRUE(h->BootToMain());
    engine::Resources::ClearCache();  // the next test's data folder is read afresh
  }

  Items::MyProperty& property() { return *h->FindObjectOfType<Items::MyProperty>(); }
  Items::BuildingProperties& panel() { return *h->FindObjectOfType<Items::BuildingProperties>(); }
  Items::RealEstateMarket& market() { return *h->FindObjectOfType<Items::RealEstateMarket>(); }
  PlayerWallet& wallet() { return *h->FindObjectOfType<PlayerWallet>(); }
  Services::SaveDataService& save() {
    return h->FindObjectOfType<di::SceneContext>()->Container()->Resolve<Services::SaveDataService>();
  }
  // Null when the building is not owned, which the crash tests use as their check for ownership.
  Items::MyBuilding* building(int id) {
    for (Items::MyBuilding* b : property().Buildings())
      if (b->Id == id) return b;
    return nullptr;
  }
  void Credit(double amount) {
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(amount, Services::MoneyMovementCatalog::TypeReward, "test_grant"));
  }
  // A failed ASSERT returns from this helper alone: the test is marked as failed but runs on, so
  // later failures may only follow from the first missed click.
  void Click(const std::string& path) { ASSERT_TRUE(h->Click(path)) << h->LastError(); }
  void OpenSection() {
    Click("TabBar/Dock/Panel/InvestmentsTab");
    Click("InvestmentsCanvas/Sections/RealEstateButton");
  }
  // Goes in through the offers and back out, which leaves the market for the steps that follow. It
  // does not check that the purchase went through; the caller credits enough money first.
  void Buy(int id) {
    OpenSection();
    Click(kOffersButton);
    Click(std::string(kOffers) + "Building" + std::to_string(id) + "/BuyButton");
    Click("RealEstateMarket/Panel/BackButton");
  }
  // The building must be owned already, since the click goes to its card in the owned list.
  void OpenPanel(int id) {
    OpenSection();
    Click(std::string(kOwned) + "MyBuilding" + std::to_string(id));
  }
  // Reads the offer's own flag and so works with the market closed, unlike Active, which needs the
  // parents to be shown as well. An id without an offer makes at() throw.
  bool OfferShown(int id) { return market().Buildings.at(id)->gameObject().activeSelf(); }
  // False for a missing object as well as for one hidden by itself or by a parent, so open the
  // section before relying on a false answer.
  bool Active(const std::string& path) {
    engine::GameObject* o = h->Find(path);
    return o && o->activeInHierarchy();
  }
  std::string Text(const std::string& path) {
    engine::GameObject* o = h->Find(path);
    ui::Text* t = o ? o->GetComponent<ui::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
};

TEST(RealEstate, ARestoreHidesTheOffersOfTheOwnedBuildingsAndCountsTheirRent) {
  Game g({{"BuildingsData", {{"Buildings", {Record(1, 80, 20000), Record(3, 160, 40000)}}}}});
  EXPECT_EQ(g.property().BuildingCount(), 2);
  EXPECT_FLOAT_EQ(g.property().IncomeValue(), 240);
  const bool shown[] = {true, false, true, false};
  for (int id = 0; id < 4; ++id) EXPECT_EQ(g.OfferShown(id), shown[id]) << id;
  // The two start prices, 20000 + 40000, count at 88 %, which makes 52800.
  EXPECT_FLOAT_EQ(g.property().BuildingsCapitalization(), 60000 * 0.88f);
  // The section is opened first: with it closed the hint would count as inactive whatever its own
  // state.
  g.OpenSection();
  EXPECT_FALSE(g.Active(kHint));
}

TEST(RealEstate, ABuyButtonIsLiveExactlyWhenTheBalanceCoversThePrice) {
  // 2000 is the exact price and must be enough; a cent less must not. Each row gets a new game, so
  // no money or building carries over.
  const struct {
    double balance;
    bool live;
  } rows[] = {{2000, true}, {1999.99, false}, {0, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.balance);
    Game g;
    g.Credit(row.balance);
    g.OpenSection();
    g.Click(kOffersButton);
    Items::Building& offer = *g.market().Buildings.at(0);
    EXPECT_EQ(offer.BuyButton()->interactable(), row.live);
    offer.BuyButton_Clicked();  // a dead button can't be clicked; its handler refuses as well
    EXPECT_EQ(g.property().BuildingCount(), row.live ? 1 : 0);
    EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), row.live ? row.balance - 2000 : row.balance);
  }
}

TEST(RealEstate, APurchaseOwnsTheBuildingHidesItsOfferAndIsSavedAtOnce) {
  Game g;
  std::vector<TrophyType> trophies;
  // Subscribed after the boot, so the list below holds only what the credit and the purchase bring
  // about.
  auto reached = SignalBus<SignalBusLogic::SignalArgs<TrophyType>>::SubscribeScoped(
      SignalNames::REACH_ACHIEVEMENT, [&](const SignalBusLogic::SignalArgs<TrophyType>& a) { trophies.push_back(a.Value); });
  g.Credit(2500);
  g.Buy(0);
  Items::MyBuilding* b = g.building(0);
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->Income, 100);
  EXPECT_FLOAT_EQ(b->StartPrice, 2000);
  // 2000 * 0.88 = 1760: a building is worth less than it cost from the moment it is bought.
  EXPECT_FLOAT_EQ(b->Price, 2000 * 0.88f);
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 500);
  EXPECT_FALSE(g.OfferShown(0));
  EXPECT_FALSE(g.Active(kHint));
  EXPECT_EQ(trophies, std::vector<TrophyType>{TrophyType::BuyFirstProperty});
  // The game has neither paused nor quit, so the file shows what the purchase itself wrote.
  const json saved = ReadJson(g.h->SaveFile("BuildingsData.json"));
  ASSERT_EQ(saved["Buildings"].size(), 1u);
  EXPECT_EQ(saved["Buildings"][0]["Id"], 0);
  EXPECT_EQ(saved["Buildings"][0]["BuildingViewPath"], "Sprites/Investments/BuildingBG/StudioLisbon");
  const std::vector<json> events = testsupport::LoggedEvents(g.h->SaveDir(), "real_estate_purchased");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["real_estate_passive_income_per_hour"], 100);
}

TEST(RealEstate, EachImprovementRaisesRentByOnePointSixOnePercentAndTheValueByItsPrice) {
  Game g;
  // Exactly the price and five improvements of 1000, so the wallet ends at zero.
  g.Credit(2000 + 5000);
  g.Buy(0);
  g.OpenPanel(0);
  ASSERT_TRUE(g.panel().IsShown());
  EXPECT_FALSE(g.Active(std::string(kPanel) + "BuyedImprovements"));
  // Each step adds a flat 16.1, which is 1.61 % of the 1000 paid, and does not compound: after
  // three the rent is 100 + 48.3 = 148.3.
  const float rents[] = {116.1f, 132.2f, 148.3f, 164.4f, 180.5f};
  for (int id = 0; id < 5; ++id) {
    SCOPED_TRACE(id);
    g.Click(std::string(kPanel) + "GridImprovements/ImprovementButton" + std::to_string(id));
    Items::MyBuilding& b = *g.building(0);
    EXPECT_NEAR(b.Income, rents[id], 1e-3);
    EXPECT_FLOAT_EQ(b.StartPrice, 2000 + 1000.0f * (id + 1));
    // After the fifth step the start price is 7000 and the market value 7000 * 0.88 = 6160, the
    // figure the panel shows below.
    EXPECT_FLOAT_EQ(b.Price, b.StartPrice * 0.88f);
    EXPECT_NEAR(g.property().IncomeValue(), rents[id], 1e-3);
    EXPECT_TRUE(g.Active(std::string(kPanel) + "BuyedImprovements/Mark" + std::to_string(id)));
    // A bought improvement swaps its button for its mark, so the panel offers it no second time.
    EXPECT_FALSE(g.Active(std::string(kPanel) + "GridImprovements/ImprovementButton" + std::to_string(id)));
  }
  EXPECT_FALSE(g.Active(std::string(kPanel) + "GridImprovements"));
  EXPECT_NEAR(g.wallet().BalanceValue(), 0, 1e-6);
  EXPECT_EQ(g.Text(std::string(kPanel) + "IncomeText"), "$180.50");
  EXPECT_EQ(g.Text(std::string(kPanel) + "MarketValueText"), "Market value: $6,160.00");
  // Kept in the file as bought.
  const json saved = ReadJson(g.h->SaveFile("BuildingsData.json"))["Buildings"][0];
  EXPECT_FLOAT_EQ(saved["Income"].get<float>(), g.building(0)->Income);
  for (const json& entry : saved["BuyedImprovements"]) EXPECT_TRUE(entry["IsBought"].get<bool>());
}

TEST(RealEstate, AnImprovementTheWalletCannotPayChangesNothing) {
  Game g;
  // After the purchase 999 is left, one short of the improvement's price.
  g.Credit(2000 + 999);
  g.Buy(0);
  g.OpenPanel(0);
  // The button takes the click although the money is short, so the refusal comes from the code
  // behind it. An offer's buy button, by contrast, goes dead.
  g.Click(std::string(kPanel) + "GridImprovements/ImprovementButton2");
  EXPECT_FLOAT_EQ(g.building(0)->Income, 100);
  EXPECT_FALSE(g.building(0)->BuyedImprovements.at(2));
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 999);
  EXPECT_TRUE(g.Active(std::string(kPanel) + "GridImprovements/ImprovementButton2"));
}

TEST(RealEstate, ASaleReturnsTheMarketValueAndOffersTheBuildingAgain) {
  Game g;
  // 2000 for the building and 1000 for one improvement: the wallet is empty and the start price
  // 3000 when the sale comes, so the balance afterwards is the sale alone, 3000 * 0.88 = 2640.
  g.Credit(3000);
  g.Buy(0);
  g.OpenPanel(0);
  g.Click(std::string(kPanel) + "GridImprovements/ImprovementButton4");
  // Earnings from before the sale, to show that selling takes away the rent but not the total
  // earned.
  g.property().AddEarning(12);
  g.Click(std::string(kPanel) + "SellButton");
  // Lets the scene run on before the sold building's card is looked up below.
  g.h->Frames();
  EXPECT_EQ(g.property().BuildingCount(), 0);
  EXPECT_FLOAT_EQ(g.property().IncomeValue(), 0);
  EXPECT_FLOAT_EQ(g.property().TotalEarning(), 12);
  EXPECT_NEAR(g.wallet().BalanceValue(), 3000 * 0.88, 1e-3);
  EXPECT_FALSE(g.panel().IsShown());
  EXPECT_TRUE(g.OfferShown(0));
  EXPECT_TRUE(g.Active(kHint));
  EXPECT_EQ(g.h->Find(std::string(kOwned) + "MyBuilding0"), nullptr);
  EXPECT_TRUE(ReadJson(g.h->SaveFile("BuildingsData.json"))["Buildings"].empty());
  const std::vector<json> sold = testsupport::LoggedEvents(g.h->SaveDir(), "real_estate_sold");
  ASSERT_EQ(sold.size(), 1u);
  // The event carries 0 and not the 116.1 the building earned with its improvement.
  EXPECT_EQ(sold[0]["real_estate_passive_income_per_hour"], 0);
  EXPECT_NEAR(sold[0]["price"].get<double>(), 3000 * 0.88, 1e-3);
  // Bought again, it is new: no improvements.
  g.Buy(0);
  // The 2640 from the sale cover the 2000, and the rent is back at 100, not 116.1.
  EXPECT_FLOAT_EQ(g.building(0)->Income, 100);
}

TEST(RealEstate, TheEngineerAndTheCardAddTheirSharesToTheRent) {
  struct Row {
    bool engineer, card;
    float total, base, bonus;
  };
  // Both shares are taken from the plain rent of 100: the Engineer's 50 makes the base income 150,
  // the card's 20 is the bonus, together 170. Taking the card's share from 150 would give 180.
  const Row rows[] = {{false, false, 100, 100, 0}, {true, true, 170, 150, 20}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.total);
    std::vector<std::pair<std::string, json>> seeds;
    if (row.engineer) seeds.push_back({"Specialists", {{"Specialists", {3}}}});
    if (row.card) seeds.push_back({"PurchasedPermanentBoostData", {{"PermanentBoostId", "com.moxell.gildmoor.permanent_gold"}}});
    seeds.push_back({"BuildingsData", {{"Buildings", {Record(0, 100, 2000)}}}});
    Game g(seeds);
    EXPECT_FLOAT_EQ(g.property().IncomeValue(), 100);
    EXPECT_FLOAT_EQ(g.property().BoostedIncomeValue(), row.total);
    const std::string header = "InvestmentsCanvas/Content/RealEstate/IncomeHeader/";
    // Text needs the object to exist but not to be visible, so the header can be read before the
    // section is opened. The cast drops nothing, as the amounts are whole numbers.
    EXPECT_EQ(g.Text(header + "IncomeValueText"), "$" + std::to_string(static_cast<int>(row.total)) + ".00");
    EXPECT_EQ(g.Text(header + "BaseIncomeText"), "Base income: $" + std::to_string(static_cast<int>(row.base)) + ".00");
    EXPECT_EQ(g.Text(header + "BonusIncomeText"),
              "Bonus income: $" + std::to_string(static_cast<int>(row.bonus)) + ".00");
    g.OpenSection();
    EXPECT_EQ(g.Active(header + "SpecialistButton"), row.engineer);
  }
}

TEST(RealEstate, TheRentOfAnHourAwayIsPaidOnReturn) {
  Game g;
  g.Credit(2000);
  g.Buy(0);
  const double before = g.wallet().BalanceValue();
  // The quit comes before the clock moves, so the hour passes with the game closed. 3600 seconds
  // at 100 an hour make the 100 expected below.
  g.h->Quit();
  g.h->AdvanceClock(3600);
  ASSERT_TRUE(g.h->Restart());
  EXPECT_EQ(g.property().BuildingCount(), 1);
  // The boot itself takes a moment more than the hour.
  EXPECT_NEAR(g.wallet().BalanceValue(), before + 100, 0.05);
  // The payment also counts towards the total earned. At 100 an hour, 0.05 is the rent of 1.8
  // seconds, the room left for the boot.
  EXPECT_NEAR(g.property().TotalEarning(), 100, 0.05);
}

TEST(RealEstate, ARestoreSkipsRecordsItCannotUseAndKeepsTheFileAside) {
  const json buildings = {Record(2, 120, 30000, 5, {1000, 1000, 1000, 1000, 1000}, "../../../etc/passwd"),
                          Record(2, 999, 30000),                        // the same id again
                          Record(99, 50, 1000),                         // not in the catalog
                          Record(1, -5, 1000),                          // a negative rent
                          Record(3, 40, 1000, 5, {1000, 1000, 1000})};  // three improvements
  Game g({{"BuildingsData", {{"Buildings", buildings}}}});
  // Of the two records with id 2 the first one counts, which is why the rent is 120 and not 999.
  ASSERT_EQ(g.property().BuildingCount(), 1);
  Items::MyBuilding& b = *g.building(2);
  EXPECT_FLOAT_EQ(b.Income, 120);
  // The picture path comes from the catalog entry for this id; the one in the record is not taken
  // over.
  EXPECT_EQ(b.BuildingView, "Sprites/Investments/BuildingBG/StudioLisbon");
  EXPECT_FLOAT_EQ(g.property().IncomeValue(), 120);
  // Refused records do not count as owned, so their offers stay in the market.
  EXPECT_TRUE(g.OfferShown(1));
  EXPECT_TRUE(g.OfferShown(3));
  EXPECT_TRUE(fs::exists(g.h->SaveFile("BuildingsData.damaged.json")));
  // The file set aside keeps all five records, the restored one included.
  EXPECT_EQ(ReadJson(g.h->SaveFile("BuildingsData.damaged.json"))["Buildings"].size(), 5u);
}

// A time of 0 stands for none saved. When both records lack one, they get the same current time at
// boot; when one has a time, the other stays at 0.
TEST(RealEstate, PurchaseTimesAreGivenOnlyWhenNoRecordHasOne) {
  const struct {
    int64_t first, second;
    bool given;
  } rows[] = {{0, 0, true}, {0, 1'700'000'000, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.second);
    Game g({{"BuildingsData", {{"Buildings", {Record(0, 100, 2000, row.first), Record(1, 80, 20000, row.second)}}}}});
    const json saved = ReadJson(g.h->SaveFile("BuildingsData.json"))["Buildings"];
    ASSERT_EQ(saved.size(), 2u);
    if (row.given) {
      EXPECT_GT(saved[0]["PurchaseTimeUnix"].get<int64_t>(), 1'700'000'000);
      EXPECT_EQ(saved[1]["PurchaseTimeUnix"], saved[0]["PurchaseTimeUnix"]);
    } else {
      EXPECT_EQ(saved[0]["PurchaseTimeUnix"], 0);
      EXPECT_EQ(saved[1]["PurchaseTimeUnix"], 1'700'000'000);
    }
  }
}

using Exchange = testsupport::SaveExchange<Game>;

// Each parameter is one exchange of money for property: a name, the preparation, the step under
// test, and the check that tells whether the exchange took place.
class RealEstateCrash : public ::testing::TestWithParam<Exchange> {};

// Owned buildings earn a little rent over the restart.
TEST_P(RealEstateCrash, TheNextBootFindsBothTheMoneyAndTheBuildingOrNeither) {
  // The second argument is the room for that rent: at 100 an hour, 0.5 is what 18 seconds bring
  // in.
  testsupport::ExpectBothOrNeither(GetParam(), 0.5);
}

// Each row calls this after its credit and purchases and before the step under test, so that the
// exchange starts from a settled state.
void Settle(Game& g) {
  g.h->Pause();
  g.h->Resume();
}

INSTANTIATE_TEST_SUITE_P(
    Durable, RealEstateCrash,
    ::testing::Values(
        Exchange{"Purchase", [](Game& g) { g.Credit(2500), Settle(g); }, [](Game& g) { g.Buy(0); },
                 [](Game& g) { return g.building(0) != nullptr; }},
        Exchange{"Improvement",
                 [](Game& g) {
                   // 2000 for the building and 1000 for the improvement leave 500, so the step is
                   // not refused for lack of money.
                   g.Credit(3500);
                   g.Buy(0);
                   Settle(g);
                   g.OpenPanel(0);
                 },
                 [](Game& g) { g.Click(std::string(kPanel) + "GridImprovements/ImprovementButton1"); },
                 [](Game& g) { return g.building(0) && g.building(0)->BuyedImprovements.at(1); }},
        Exchange{"Sale",
                 [](Game& g) {
                   // The purchase leaves 500, and a completed sale adds 2000 * 0.88 = 1760. The
                   // panel is opened in the preparation, so the exchange is a single click.
                   g.Credit(2500);
                   g.Buy(0);
                   Settle(g);
                   g.OpenPanel(0);
                 },
                 [](Game& g) { g.Click(std::string(kPanel) + "SellButton"); },
                 [](Game& g) { return g.building(0) == nullptr; }}));

// Reads the data in the source tree and not the test catalog, so an edit to an offer, a picture
// entry or a translation can make it fail.
TEST(RealEstateData, EveryAuthoredOfferCanBeBoughtImprovedShownAndNamed) {
  const fs::path data = fs::path(GM_SOURCE_DIR) / "data";
  std::ifstream in(data / "resources" / (std::string(Items::BuildingsCatalog::kResourcePath) + ".json"));
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Items::BuildingsCatalog catalog;
  std::string error;
  ASSERT_TRUE(serial::FromJson(text, catalog, &error)) << error;
  EXPECT_GE(catalog.Count(), 12);
  const json art = ReadJson(data / "resources/UI/SpriteArt.json");
  std::vector<json> tables;
  for (const auto& entry : fs::directory_iterator(data / "localization")) tables.push_back(ReadJson(entry.path()));
  // Adding or removing a language file changes this count. The loop below then requires each
  // offer's location in each table, so a new offer needs its name in all eight.
  ASSERT_EQ(tables.size(), 8u);
  for (const Items::BuildingConfig& config : catalog.Buildings()) {
    SCOPED_TRACE(config.Location);
    EXPECT_EQ(Items::RangeFault(config), "");
    EXPECT_GT(config.Price, 0);
    EXPECT_GT(config.Income, 0);
    EXPECT_TRUE(config.BuildingView.starts_with("Sprites/Investments/BuildingBG/"));
    EXPECT_TRUE(art.contains(config.BuildingView));
    for (const json& table : tables) EXPECT_TRUE(table.contains(config.Location));
  }
  EXPECT_EQ(catalog.GetById(-1), nullptr);
  // Ids are positions from 0 to Count() - 1, so Count() itself is the first one past the end and
  // gives null, as -1 does.
  EXPECT_EQ(catalog.GetById(catalog.Count()), nullptr);
}

}  // namespace

// The business catalog through the real main scene: its tiles and badges, the purchase screens
// with their name field and star variants, the purchase itself and the sale from the info panel.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "companies/catalog/business_creator.h"
#include "companies/catalog/business_info_screen.h"
#include "companies/catalog/start_new_business_screen.h"
#include "companies/catalog/type_variant_screen.h"
#include "companies/my_company.h"
#include "companies/portfolio/my_companies.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"

namespace {

using Companies::BusinessType;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// The grid's children are named after their kind, so a tile's path is this prefix and a name such
// as "Salon".
constexpr const char* kGrid = "BusinessCatalog/Scroll/Grid/";
constexpr const char* kSimple = "TypeSimpleScreen/Panel/";
constexpr const char* kThree = "TypeThreeVariantsScreen/Panel/";

// Every money movement fired while it lives.
struct MovementLog {
  // Declared before the subscription, so it is there before the first signal can arrive and is
  // destroyed after the last one.
  std::vector<Services::MoneyMovementArgs> fired;
  // Starts listening on construction, so tests create the log after their credits to keep those
  // out of it. The handler holds this object's address, so the log must stay where it was created
  // and not be copied or moved.
  SignalBusLogic::SignalSubscription subscription = SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
      SignalNames::CHANGE_CURRENCY_VALUE,
      [this](const Services::MoneyMovementArgs& a) { fired.push_back(a); });
};

// Every test starts from a freshly booted game. Money comes in through Credit and purchases go
// through the same clicks a player makes, while the wallet, the portfolio and the screens are
// looked up again on each call, so they also work after a restart.
struct CatalogTest : ::testing::Test {
  testsupport::GameHarness h;

  void SetUp() override { ASSERT_TRUE(h.BootToMain()); }

  PlayerWallet& wallet() { return *h.FindObjectOfType<PlayerWallet>(); }
  Companies::MyCompanies& portfolio() { return *h.FindObjectOfType<Companies::MyCompanies>(); }
  template <class T>
  T& screen() {
    return *h.FindObjectOfType<T>();
  }
  // Tiles without a configuration are skipped, and null means that no tile sells this kind.
  // Pointers from here belong to the current scene, so fetch them again after a restart.
  Companies::BusinessCreator* tile(BusinessType type) {
    for (Companies::BusinessCreator* t : portfolio().BusinessCreators())
      if (t->Config() && t->Config()->BusinessType == type) return t;
    return nullptr;
  }
  // Looks at the whole hierarchy, so a hidden parent makes it false. A path that finds nothing
  // gives false too.
  bool active(const std::string& path) {
    engine::GameObject* g = h.Find(path);
    return g && g->activeInHierarchy();
  }

  // Money from elsewhere in the game, as any reward would pay it.
  static void Credit(double amount) {
    // Adds to the balance rather than setting it, so successive credits sum up: 299 and then 1
    // make 300.
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(amount, Services::MoneyMovementCatalog::TypeReward,
                                                  "test_grant"));
  }

  // The businesses tab's new-business button.
  void OpenCatalog() {
    ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
    ASSERT_TRUE(h.Click("BusinessesCanvas/StartBusinessButton")) << h.LastError();
  }

  // Catalog, tile, name and (for the star screens) a variant, then the buy button.
  void Buy(const std::string& tileName, const std::string& panel, const std::string& name, int star = -1) {
    // The star is counted from 0 while the buttons are numbered from 1: star 2 presses
    // StarButton3, and -1 skips the choice for screens without variants. The wallet must already
    // hold the price, because a click on a button that is off fails.
    OpenCatalog();
    ASSERT_TRUE(h.Click(kGrid + tileName)) << h.LastError();
    ASSERT_TRUE(h.Type(panel + "NameField", name)) << h.LastError();
    if (star >= 0) {
      ASSERT_TRUE(h.Click(panel + "Stars/StarButton" + std::to_string(star + 1))) << h.LastError();
    }
    ASSERT_TRUE(h.Click(panel + "BuyButton")) << h.LastError();
  }

  // The analytics lines of one event, as the analytics stand-in writes them.
  std::vector<nlohmann::json> Events(const std::string& name) const {
    // The file has one JSON object per line. A line that does not parse is passed over, and a
    // missing file gives an empty list, so callers check the size before they index the result.
    std::vector<nlohmann::json> events;
    std::ifstream in(h.SaveFile("analytics.jsonl"));
    for (std::string line; std::getline(in, line);) {
      nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
      if (!event.is_discarded() && event.value("name", "") == name) events.push_back(event["params"]);
    }
    return events;
  }
};

// The limit counts characters, not bytes: the 26 Cyrillic letters take two bytes each in UTF-8 and
// still keep 25. Letters and digits of other scripts stay. Removing a sign does not join its
// neighbours, so the pizza name keeps both spaces. Spaces alone stay in the field but do not count
// as a name.
TEST_F(CatalogTest, TheNameFieldKeepsLettersDigitsAndSpacesUpTo25Characters) {
  // More than the salon's price of 300, so the buy button depends on the name alone.
  Credit(1000);
  OpenCatalog();
  ASSERT_TRUE(h.Click(std::string(kGrid) + "Salon")) << h.LastError();
  auto& purchase = screen<Screens::TypeSimpleScreen>();
  auto& field = *h.Component<ui::InputField>(std::string(kSimple) + "NameField");
  auto& buy = *h.Component<ui::Button>(std::string(kSimple) + "BuyButton");

  struct Case {
    const char* typed;
    const char* kept;
    bool given;
  };
  const Case cases[] = {
      {"Joe's Café!", "Joes Café", true},
      {"Pizza 🍕 Palace", "Pizza  Palace", true},
      {"Москва-1", "Москва1", true},
      {"東京ラーメン店", "東京ラーメン店", true},
      {"Shop ٤٢", "Shop ٤٢", true},
      {"!!!?...", "", false},
      {"   ", "   ", false},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXY", true},
      {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩ", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(h.Type(std::string(kSimple) + "NameField", c.typed)) << h.LastError();
    // The field, the screen's stored name and the button are checked together, since a name that
    // is cleaned in one place only would buy something other than what is shown.
    EXPECT_EQ(field.text(), c.kept);
    EXPECT_EQ(purchase.BusinessName(), c.kept);
    EXPECT_EQ(purchase.IsNameGiven(), c.given);
    EXPECT_EQ(buy.interactable(), c.given);
  }
}

TEST_F(CatalogTest, TheSimpleScreenShowsThePriceAndNeedsOnlyANameAndTheMoney) {
  // One dollar under the price, so the name alone must not switch the button on.
  Credit(299);
  OpenCatalog();
  ASSERT_TRUE(h.Click(std::string(kGrid) + "Salon")) << h.LastError();
  auto& price = *h.Component<ui::Text>(std::string(kSimple) + "PriceText");
  // The price stays hidden until a name is given, even though it does not depend on the name.
  EXPECT_FALSE(price.gameObject().activeSelf());
  ASSERT_TRUE(h.Type(std::string(kSimple) + "NameField", "Curl Up"));
  EXPECT_TRUE(price.gameObject().activeSelf());
  EXPECT_EQ(price.text(), "$300.00");
  EXPECT_FALSE(h.Click(std::string(kSimple) + "BuyButton"));  // one short

  // The button follows the balance too: the next frame sees the money.
  Credit(1);
  // The screen takes up the new balance on a frame, so the click would come too early without one.
  h.Frames(1);
  ASSERT_TRUE(h.Click(std::string(kSimple) + "BuyButton")) << h.LastError();
  // The wallet held exactly 300, so equality is enough to buy and nothing is left over.
  EXPECT_DOUBLE_EQ(wallet().BalanceValue(), 0.0);
  ASSERT_EQ(portfolio().MyBusinessCompanies().size(), 1u);
  EXPECT_EQ(portfolio().MyBusinessCompanies()[0]->CompanyName, "Curl Up");
}

struct ReasonCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters and
  // digits.
  const char* name;
  const char* tile;
  const char* panel;
  double money;
  const char* typed;  // typed when not empty
  int star;           // chosen when not negative
  // Empty means that nothing stands in the way, and the button is then expected to be on.
  const char* reason;
};

// Joins the booted game of the fixture with the table row that GetParam returns, so every row runs
// in a game of its own.
struct PurchaseReason : CatalogTest, ::testing::WithParamInterface<ReasonCase> {};

TEST_P(PurchaseReason, AButtonThatIsOffSaysWhyBesideIt) {
  const ReasonCase& c = GetParam();
  Credit(c.money);
  OpenCatalog();
  ASSERT_TRUE(h.Click(kGrid + std::string(c.tile))) << h.LastError();
  // Looks at the first character: an empty text ends at once and the field is left alone.
  if (*c.typed) {
    ASSERT_TRUE(h.Type(std::string(c.panel) + "NameField", c.typed)) << h.LastError();
  }
  if (c.star >= 0) {
    ASSERT_TRUE(h.Click(std::string(c.panel) + "Stars/StarButton" + std::to_string(c.star + 1))) << h.LastError();
  }
  h.Frames(1);
  EXPECT_EQ(h.Component<ui::Text>(std::string(c.panel) + "ReasonText")->text(), c.reason);
  // The reason and the button must agree: an empty reason has a terminator as its first character,
  // which makes this expect true.
  EXPECT_EQ(h.Component<ui::Button>(std::string(c.panel) + "BuyButton")->interactable(), !*c.reason);
  // Compares addresses, not text. It works because the rows take the constant itself; the same
  // path written out again in a row might not match.
  if (c.panel == kThree) {
    // A class the wallet does not cover has its price in another colour than one it covers.
    auto color = [&](int star) {
      return h.Component<ui::Text>(std::string(kThree) + "Stars/StarButton" + std::to_string(star) + "/PriceText")
          ->color();
    };
    // The star rows all start with 5000, which covers the first two classes but not the third at
    // 20000. The number here is the button's, counted from 1, unlike the star in the row.
    EXPECT_EQ(color(1), color(2));
    EXPECT_NE(color(3), color(2));
  }
}

// The rows also fix which reason wins when several apply. With no money and no name, the missing
// money is named first. A screen with classes asks for the class before it speaks of money, as no
// price is known until then. The missing amount is price less balance: 20000 - 5000 = 15000.
INSTANTIATE_TEST_SUITE_P(
    Catalog, PurchaseReason,
    ::testing::Values(ReasonCase{"NameNeeded", "Salon", kSimple, 500, "", -1, "Type a name to buy"},
                      ReasonCase{"OneShort", "Salon", kSimple, 299, "Curl Up", -1, "Not enough money: $1.00 more needed"},
                      ReasonCase{"MoneyBeforeName", "Salon", kSimple, 0, "", -1, "Not enough money: $300.00 more needed"},
                      ReasonCase{"AllThere", "Salon", kSimple, 300, "Curl Up", -1, ""},
                      ReasonCase{"ClassNeeded", "Store", kThree, 5000, "Corner", -1, "Choose a class to buy"},
                      ReasonCase{"ClassChosenNoName", "Store", kThree, 5000, "", 1, "Type a name to buy"},
                      ReasonCase{"ClassBeyondTheWallet", "Store", kThree, 5000, "Corner", 2,
                                 "Not enough money: $15,000.00 more needed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogTest, BuyingAThreeStarStorePaysOnePurchaseAndCreatesTheBusiness) {
  // Leaves exactly 5000 after the third class at 20000.
  Credit(25000);
  // Created after the credit, so the purchase is the one movement it may hold.
  MovementLog movements;
  OpenCatalog();
  ASSERT_TRUE(h.Click(std::string(kGrid) + "Store")) << h.LastError();
  EXPECT_TRUE(active("TypeThreeVariantsScreen"));
  ASSERT_TRUE(h.Type(std::string(kThree) + "NameField", "Mega Mart!"));
  EXPECT_FALSE(h.Click(std::string(kThree) + "BuyButton"));  // no variant chosen yet

  EXPECT_EQ(h.Component<ui::Text>(std::string(kThree) + "Stars/StarButton3/PriceText")->text(), "$20,000.00");
  ASSERT_TRUE(h.Click(std::string(kThree) + "Stars/StarButton3")) << h.LastError();
  // The panel's own price follows the chosen class, and the outline marks which one it is.
  EXPECT_EQ(h.Component<ui::Text>(std::string(kThree) + "PriceText")->text(), "$20,000.00");
  EXPECT_TRUE(active(std::string(kThree) + "Stars/StarButton3/Outline"));
  ASSERT_TRUE(h.Click(std::string(kThree) + "BuyButton")) << h.LastError();

  // One movement with one part: a price that was taken twice or split would show here even if the
  // balance looked right. The sizes are asserted because the lines below index both lists.
  ASSERT_EQ(movements.fired.size(), 1u);
  const Services::MoneyMovementArgs& paid = movements.fired[0];
  EXPECT_EQ(paid.Mode, Services::MoneyMovementCatalog::Mode::Immediate);
  ASSERT_EQ(paid.Movements.size(), 1u);
  EXPECT_EQ(paid.Movements[0].Source, "business");
  EXPECT_EQ(paid.Movements[0].SourceDetail1, "store");
  EXPECT_EQ(paid.Movements[0].SourceDetail2, "purchase");
  // The sign carries the direction, so a payment is negative.
  EXPECT_DOUBLE_EQ(paid.Movements[0].SignedAmount, -20000.0);
  EXPECT_DOUBLE_EQ(wallet().BalanceValue(), 5000.0);

  ASSERT_EQ(portfolio().MyBusinessCompanies().size(), 1u);
  auto* store = dynamic_cast<Companies::MyStoreFabricSalonCompany*>(portfolio().MyBusinessCompanies()[0]);
  ASSERT_NE(store, nullptr);
  // The business gets the cleaned name, without the exclamation mark that was typed.
  EXPECT_EQ(store->CompanyName, "Mega Mart");
  // Counted from 0, so StarButton3 is stored as 2; the analytics report the same number as the
  // tier.
  EXPECT_EQ(store->IdForStars, 2);
  EXPECT_FALSE(active("TypeThreeVariantsScreen"));
  EXPECT_FALSE(active("BusinessCatalog"));

  const std::vector<nlohmann::json> selected = Events("business_type_selected");
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0]["type"], "store");
  // The lowest price among the classes, reported when the tile is opened and no class is chosen
  // yet.
  EXPECT_EQ(selected[0]["min_price"], 800.0);
  // Compared with a number because the event carries 1 and not true, which the JSON library treats
  // as different values.
  EXPECT_EQ(selected[0]["can_afford"], 1);
  const std::vector<nlohmann::json> opened = Events("business_opened");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["type"], "store");
  EXPECT_EQ(opened[0]["business_name"], "Mega Mart");
  EXPECT_EQ(opened[0]["tier"], 2);
  EXPECT_EQ(opened[0]["price"], 20000.0);
  // Only the presence of these keys is checked, as their values depend on the session. The
  // spelling is that of the event and must match it letter for letter.
  for (const char* key :
       {"session_number", "days_since_install", "tap_level", "real_estate_passive_income_per_hour",
        "stocks_passive_income_per_hour", "bussiness_passive_income_per_hour"})
    EXPECT_TRUE(opened[0].contains(key)) << key;
}

// Closing the purchase screen goes one step back, to the catalog, and closing the catalog goes to
// the businesses tab. In between, the same tile is opened again to show that no name, variant,
// outline or price is left from the first visit.
TEST_F(CatalogTest, LeavingAPurchaseScreenForgetsTheNameAndTheVariantAndBackLeavesTheCatalog) {
  Credit(25000);
  OpenCatalog();
  ASSERT_TRUE(h.Click(std::string(kGrid) + "Store"));
  ASSERT_TRUE(h.Type(std::string(kThree) + "NameField", "Mega Mart"));
  ASSERT_TRUE(h.Click(std::string(kThree) + "Stars/StarButton2"));
  ASSERT_TRUE(h.Click(std::string(kThree) + "CloseButton"));
  EXPECT_FALSE(active("TypeThreeVariantsScreen"));
  EXPECT_TRUE(active("BusinessCatalog"));

  ASSERT_TRUE(h.Click(std::string(kGrid) + "Store"));
  // Fetched after the second opening, so the flags describe this visit.
  auto& purchase = screen<Screens::TypeThreeVariantsScreen>();
  EXPECT_EQ(h.Component<ui::InputField>(std::string(kThree) + "NameField")->text(), "");
  EXPECT_FALSE(purchase.IsTypeSelected());
  EXPECT_FALSE(active(std::string(kThree) + "Stars/StarButton2/Outline"));
  EXPECT_FALSE(h.Component<ui::Text>(std::string(kThree) + "PriceText")->gameObject().activeSelf());

  ASSERT_TRUE(h.Click(std::string(kThree) + "CloseButton"));
  ASSERT_TRUE(h.Click("BusinessCatalog/BackButton")) << h.LastError();
  EXPECT_FALSE(active("BusinessCatalog"));
  EXPECT_TRUE(active("BusinessesCanvas"));
}

// No money is credited: the random name works whatever the wallet holds.
TEST_F(CatalogTest, TheRandomNameButtonFillsAValidName) {
  OpenCatalog();
  ASSERT_TRUE(h.Click(std::string(kGrid) + "Factory"));
  const std::string panel = "TypeTwoVariantsScreen/Panel/";
  ASSERT_TRUE(h.Click(panel + "RandomNameButton")) << h.LastError();
  auto& purchase = screen<Screens::TypeTwoVariantsScreen>();
  EXPECT_TRUE(purchase.IsNameGiven());
  EXPECT_EQ(h.Component<ui::InputField>(panel + "NameField")->text(), purchase.BusinessName());
  // Cleaning a name that is already valid changes nothing, so this shows that the random name
  // follows the same rules as a typed one.
  EXPECT_EQ(Screens::CleanBusinessName(purchase.BusinessName()), purchase.BusinessName());
  // "Factory Company" is the fallback for an empty list, so getting it would mean that the names
  // were not found.
  EXPECT_NE(purchase.BusinessName(), "Factory Company");  // the English list has names
}

TEST_F(CatalogTest, ATileShowsItsBadgeWhileTheKindIsAffordableAndNeverBought) {
  ASSERT_NE(tile(BusinessType::Salon), nullptr);
  Companies::BusinessCreator& salon = *tile(BusinessType::Salon);
  engine::GameObject& badge = *h.Find(std::string(kGrid) + "Salon/NotificationIcon");
  int changes = 0;
  // Counts changes rather than states, to catch a notification that is raised again while it is
  // already on.
  salon.OnNotificationChanged().Add([&] { ++changes; });

  Credit(299);
  EXPECT_FALSE(salon.IsNotificationActive());
  Credit(1);  // exactly the price
  EXPECT_TRUE(salon.IsNotificationActive());
  EXPECT_TRUE(badge.activeSelf());
  Credit(500);  // still on: no second change
  EXPECT_EQ(changes, 1);

  // The purchase takes 300 of the 800 in the wallet. The 500 left would still pay for another
  // salon, so the badge goes out because the kind was bought, not for lack of money.
  Buy("Salon", kSimple, "Curl Up");
  EXPECT_FALSE(salon.IsNotificationActive());
  EXPECT_FALSE(badge.activeSelf());
  Credit(10000);
  EXPECT_FALSE(salon.IsNotificationActive());

  // A kind bought before never shows the badge again, also after a restart.
  ASSERT_TRUE(h.Restart());
  // Makes sure that money is not what keeps the badge away after the restart.
  Credit(10000);
  ASSERT_NE(tile(BusinessType::Salon), nullptr);
  EXPECT_FALSE(tile(BusinessType::Salon)->IsNotificationActive());
  // The counterpart to the salon: a kind never bought and now affordable does show its badge, so
  // the restart has not simply switched them all off.
  EXPECT_TRUE(tile(BusinessType::Store)->IsNotificationActive());
}

TEST_F(CatalogTest, TheInfoPanelSellsForThreeTenthsOfTheCapitalization) {
  Credit(2000);
  Buy("Salon", kSimple, "Curl Up");
  Companies::MyCompany& salon = *portfolio().MyBusinessCompanies()[0];
  // A round figure set by hand makes the sale easy to follow: three tenths of 1000 are 300.
  salon.Capitalization = 1000;
  auto& info = screen<Screens::BusinessInfoScreen>();
  // The panel is given its company when the purchase opens the business's screen, before the info
  // button is pressed.
  ASSERT_EQ(info.CurrentCompany(), &salon);
  ASSERT_TRUE(active("StoreFabricSalonScreen"));  // the portfolio opens a bought business's screen
  ASSERT_TRUE(h.Click("StoreFabricSalonScreen/InfoButton")) << h.LastError();
  EXPECT_EQ(h.Component<ui::Text>("BusinessInfo/Panel/NameText")->text(), "Curl Up");
  EXPECT_EQ(h.Component<ui::Text>("BusinessInfo/Panel/Capitalization/Value")->text(), "$1,000.00");
  EXPECT_FALSE(active("BusinessInfo/Panel/SellForAdButton"));  // no rewarded ad is ever ready yet

  // Created after the purchase, so the sale is the first movement it can record.
  MovementLog movements;
  std::vector<Companies::MyCompany*> closed;
  auto closing = SignalBus<Companies::CloseBusinessArgs>::SubscribeScoped(
      SignalNames::CLOSE_BUSINESS, [&](const Companies::CloseBusinessArgs& a) { closed.push_back(a.Value); });
  const double before = wallet().BalanceValue();
  ASSERT_TRUE(h.Click("BusinessInfo/Panel/SellButton")) << h.LastError();

  ASSERT_EQ(movements.fired.size(), 1u);
  ASSERT_EQ(movements.fired[0].Movements.size(), 1u);
  const Services::MoneyMovementPart& sale = movements.fired[0].Movements[0];
  EXPECT_EQ(sale.Source, "business");
  EXPECT_EQ(sale.SourceDetail2, "sale");
  EXPECT_DOUBLE_EQ(sale.SignedAmount, 300.0);
  EXPECT_DOUBLE_EQ(wallet().BalanceValue(), before + 300.0);
  // Exactly one closing signal, for this business. Once it is sold the salon is compared by
  // address and no longer read.
  EXPECT_EQ(closed, std::vector<Companies::MyCompany*>{&salon});
  EXPECT_TRUE(portfolio().MyBusinessCompanies().empty());
  EXPECT_FALSE(active("BusinessInfo"));
  EXPECT_FALSE(active("StoreFabricSalonScreen"));
  // The panel must not keep a pointer to a business that has left the portfolio.
  EXPECT_EQ(info.CurrentCompany(), nullptr);
}

TEST_F(CatalogTest, TheSaleAfterARewardedAdPaysTheWholeCapitalization) {
  Credit(2000);
  Buy("Salon", kSimple, "Curl Up");
  Companies::MyCompany& salon = *portfolio().MyBusinessCompanies()[0];
  // This value has an exact float form, so comparing it with a double below needs no tolerance.
  salon.Capitalization = 1234.5f;
  MovementLog movements;
  // Called directly, because the button for it is not shown while no ad is ready.
  screen<Screens::BusinessInfoScreen>().OnAdCompleteSellCompanyFullPrice();
  ASSERT_EQ(movements.fired.size(), 1u);
  EXPECT_DOUBLE_EQ(movements.fired[0].Movements[0].SignedAmount, 1234.5);
  // The portfolio is looked at after a frame, which leaves the closing time to run.
  h.Frames(1);
  EXPECT_TRUE(portfolio().MyBusinessCompanies().empty());
  // The panel let go of the business: a second reward pays nothing.
  screen<Screens::BusinessInfoScreen>().OnAdCompleteSellCompanyFullPrice();
  EXPECT_EQ(movements.fired.size(), 1u);
}

}  // namespace

// A player's first businesses, end to end through the screens: buy, open a new point, sell one,
// come back, and buy again.
TEST_F(CatalogTest, APortfolioBoughtUpgradedAndSoldThroughTheScreensIsTheSameAfterARestart) {
  // Has to cover the store, its new point at 400 and the salon at 300, with no further credit
  // before the restart.
  Credit(2000);
  Buy("Store", kThree, "Corner Shop", 0);
  ASSERT_TRUE(active("StoreFabricSalonScreen"));
  // Taken after the store is paid for, so that the difference below is the price of the new point
  // alone.
  const double beforeUpgrade = wallet().BalanceValue();
  ASSERT_TRUE(h.Click("StoreFabricSalonScreen/OpenNewPointButton")) << h.LastError();
  EXPECT_DOUBLE_EQ(wallet().BalanceValue(), beforeUpgrade - 400);  // the first row's price
  h.Play(61);                                                       // its minute of opening
  // The portfolio lists pointers, so this reference stays good while the salon is added and sold.
  // It must not be used after the restart.
  Companies::MyCompany& store = *portfolio().MyBusinessCompanies()[0];
  EXPECT_EQ(store.CompanyLevel, 2);
  EXPECT_FALSE(store.IsTimerRunning);
  // Leaves the store's screen so that the next purchase can start from the tab bar.
  ASSERT_TRUE(h.Click("StoreFabricSalonScreen/BackButton")) << h.LastError();

  Buy("Salon", kSimple, "Curl Up");
  ASSERT_EQ(portfolio().MyBusinessCompanies().size(), 2u);
  // Ids count up from 1 in the order of purchase.
  EXPECT_EQ(portfolio().MyBusinessCompanies()[1]->CompanyID, 2);
  ASSERT_TRUE(h.Click("StoreFabricSalonScreen/InfoButton")) << h.LastError();
  ASSERT_TRUE(h.Click("BusinessInfo/Panel/SellButton")) << h.LastError();
  ASSERT_EQ(portfolio().MyBusinessCompanies().size(), 1u);
  // Income and balance are copied into plain values because the store they come from does not
  // outlive the restart.
  const float income = store.IncomePerHour;
  const double balance = wallet().BalanceValue();

  ASSERT_TRUE(h.Restart());
  ASSERT_EQ(portfolio().MyBusinessCompanies().size(), 1u);
  const Companies::MyCompany& restored = *portfolio().MyBusinessCompanies()[0];
  EXPECT_EQ(restored.CompanyName, "Corner Shop");
  // The store keeps its id, although the salon with the next one is gone.
  EXPECT_EQ(restored.CompanyID, 1);
  EXPECT_EQ(restored.CompanyLevel, 2);
  EXPECT_FLOAT_EQ(restored.IncomePerHour, income);
  EXPECT_GE(wallet().BalanceValue(), balance);  // plus the little income of the restart itself
  EXPECT_TRUE(portfolio().PurchasedBusinessTypes().contains(BusinessType::Salon));  // kinds ever owned stay

  // The sold salon's id is never handed out again.
  Credit(1000);
  Buy("Salon", kSimple, "Second Curl");
  ASSERT_EQ(portfolio().MyBusinessCompanies().size(), 2u);
  // One business is left and its id is 1, so counting the list or taking the highest id plus one
  // would give 2. Getting 3 shows that the counter itself survives the sale and the restart.
  EXPECT_EQ(portfolio().MyBusinessCompanies()[1]->CompanyID, 3);
}

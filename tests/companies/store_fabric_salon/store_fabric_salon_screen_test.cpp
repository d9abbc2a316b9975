// The store, factory and salon screen and row through the real main scene: businesses are made
// by the portfolio (which opens the screen), and the player taps the screen's buttons.
#include "companies/store_fabric_salon/store_fabric_salon_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companies/catalog/business_info_screen.h"
#include "companies/portfolio/my_companies.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "companies/store_fabric_salon/store_fabric_salon_config.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"

namespace {

using Companies::MyStoreFabricSalonCompany;
using Companies::StoreFabricSalonSO;
using Screens::StoreFabricSalonScreen;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// The trailing slash lets a child's path follow directly. Joining it with a string literal needs a
// std::string on one side, because two character pointers cannot be added.
constexpr const char* kScreen = "StoreFabricSalonScreen/";

// GoogleTest builds a new fixture for each test, so wallet, portfolio and screen start from a
// newly booted main scene. The helpers look objects up by path or type and read what the player
// would see, while the business object is checked directly.
struct ScreenTest : ::testing::Test {
  // A configuration of a test's own, before the harness so that it outlives the business made from it.
  StoreFabricSalonSO customConfig;
  testsupport::GameHarness h;
  // Borrowed from the scene that the harness holds. It is null until SetUp has found it.
  StoreFabricSalonScreen* screen = nullptr;

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, which is why the tests use
    // `screen` without checking it again.
    ASSERT_TRUE(h.BootToMain());
    screen = h.FindObjectOfType<StoreFabricSalonScreen>();
    ASSERT_NE(screen, nullptr);
  }

  static std::shared_ptr<const StoreFabricSalonSO> Config(const std::string& kind) {
    return engine::Resources::Load<StoreFabricSalonSO>("Businesses/" + kind);
  }

  PlayerWallet& Wallet() { return *h.FindObjectOfType<PlayerWallet>(); }

  // Bought the way the catalog buys (the portfolio makes it and opens its screen).
  MyStoreFabricSalonCompany& Buy(const StoreFabricSalonSO& config, int stars,
                                 const std::string& name = "Corner") {
    auto& portfolio = *h.FindObjectOfType<Companies::MyCompanies>();
    // The portfolio receives the address of the configuration, not a copy made here. `stars`
    // counts from zero: 0 is the one-star variant and 2 the three-star one.
    portfolio.Initialize(&config, name, stars);
    h.Frames(1);
    // The newest business is taken from the end of the portfolio's list. The cast gives null if
    // that entry is of another kind.
    auto* business = dynamic_cast<MyStoreFabricSalonCompany*>(portfolio.MyBusinessCompanies().back());
    // EXPECT is used because GoogleTest's fatal ASSERT macros return without a value and so cannot
    // stand in a function that returns a reference.
    EXPECT_NE(business, nullptr);
    return *business;
  }

  // Money arrives or goes the way any reward or purchase moves it.
  void SetBalance(double target) {
    // The signal carries a difference, not a balance. With 500 in the wallet and a target of 2,000
    // it moves +1,500, and with a target of 0 it moves -500.
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(target - Wallet().BalanceValue(),
                                                  Services::MoneyMovementCatalog::TypeReward, "test_grant"));
  }

  // An object counts as shown only if its parents are active too, so everything under a closed
  // screen is hidden. A path that finds nothing also gives false.
  bool Shown(const std::string& path) {
    engine::GameObject* g = h.Find(kScreen + path);
    return g && g->activeInHierarchy();
  }
  // A missing text gives a marker with its path, so a failed comparison names the object instead
  // of crashing on a null pointer.
  std::string Text(const std::string& path) {
    auto* text = h.Component<ui::Text>(kScreen + path);
    return text ? text->text() : "<missing " + path + ">";
  }
  bool OpenInteractable() {
    return h.Component<ui::Button>(std::string(kScreen) + "OpenNewPointButton")->IsInteractable();
  }
  // A real tap through the harness: it returns false when the button cannot take it, as when the
  // balance is too low. Calling screen->OpenNewPoint() instead goes past the button.
  bool OpenNewPoint() { return h.Click(std::string(kScreen) + "OpenNewPointButton"); }
  // The screen has three states: an upgrade on offer, an upgrade running, and the highest level,
  // where neither this check nor the next one holds.
  bool UpgradeOffered() {
    return Shown("UpgradeGroup") && Shown("OpenNewPointButton") && !Shown("TimerGroup");
  }
  bool UpgradeRunningShown() {
    return Shown("TimerGroup") && !Shown("UpgradeGroup") && !Shown("OpenNewPointButton");
  }

  // Every upgrade to `level`, each paid and skipped with the reward.
  void RaiseTo(MyStoreFabricSalonCompany& business, int level) {
    // The screen has to be showing this business, because both the tap and the reward act on the
    // screen's current one. Going from level 1 to 9 takes eight rounds.
    while (business.CompanyLevel < level) {
      // The price is read again in each round because it belongs to the level just reached.
      SetBalance(business.UpgradePrice);
      // A failed tap leaves the helper at once. Without that the level would never rise and the
      // loop would not end. Only the helper returns, the calling test goes on.
      ASSERT_TRUE(OpenNewPoint()) << h.LastError();
      screen->OnAdComplete();
    }
  }
};

TEST_F(ScreenTest, APurchaseOpensTheScreenOnTheNewBusiness) {
  const auto store = Config("Store");
  MyStoreFabricSalonCompany& business = Buy(*store, 1, "Main Street");
  EXPECT_TRUE(screen->gameObject().activeSelf());
  EXPECT_EQ(screen->CurrentCompany(), &business);
  EXPECT_EQ(Text("NameText"), "Main Street");
  EXPECT_EQ(Text("CompanyTypeText"), loc::GetText(store->CompanyType));
  // Index 1 is the second name, matching the star value passed to Buy.
  EXPECT_EQ(Text("StarTypeGroup/StarTypeNameText"), loc::GetText(store->StarTypeName.at(1)));
  EXPECT_EQ(Text("Level/LevelText"), "1 lvl");
  EXPECT_EQ(Text("IncomePerHourText"), "$412.50");
  EXPECT_EQ(Text("UpgradeGroup/Price/Value"), "$2,000.00");
  EXPECT_EQ(Text("UpgradeGroup/IncomeStep/Value"), "$206.25");
  // The configured duration is in minutes and is cut to whole hours, so this caption stands for
  // anything from 120 to 179 minutes.
  EXPECT_EQ(Text("RaiseIncomeButton/Label"), "x2 income for 2 h.");
  EXPECT_TRUE(UpgradeOffered());
  // Every authored kind and variant has its names translated.
  for (const char* kind : {"Salon", "Fabric", "Store"}) {
    const auto config = Config(kind);
    EXPECT_TRUE(loc::Localization::Current().HasText(config->CompanyType)) << kind;
    for (const std::string& key : config->StarTypeName)
      EXPECT_TRUE(loc::Localization::Current().HasText(key)) << key;
  }
}

TEST_F(ScreenTest, TheOpenButtonAndTheBadgeFollowTheBalanceWhileTheScreenIsOpen) {
  // A screen that was open before the business existed hears of a balance before the business does.
  Buy(*Config("Store"), 0, "Earlier");
  MyStoreFabricSalonCompany& business = Buy(*Config("Salon"), 0);
  const double price = business.UpgradePrice;
  struct Step {
    double balance;
    bool affordable;
  };
  // The balance crosses the price in both directions, so a button or badge that keeps its old
  // state is caught. One cent short is too little, and exactly the price is enough.
  for (const Step& step :
       {Step{price - 0.01, false}, Step{price, true}, Step{0, false}, Step{price * 3, true}}) {
    SetBalance(step.balance);
    EXPECT_EQ(OpenInteractable(), step.affordable) << step.balance;
    EXPECT_EQ(Shown("OpenNewPointButton/Badge"), step.affordable) << step.balance;
  }
  // A tap on the disabled button starts nothing.
  SetBalance(price - 1);
  EXPECT_FALSE(OpenNewPoint());
  EXPECT_FALSE(business.IsTimerRunning);
  // The refused tap must not have charged anything either.
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), price - 1);
}

TEST_F(ScreenTest, OpeningANewPointPaysCountsDownAndCompletesAfterItsMinutes) {
  const auto store = Config("Store");
  MyStoreFabricSalonCompany& business = Buy(*store, 2);
  // The extra 500 separates paying the price from emptying the wallet: exactly 500 must remain as
  // soon as the upgrade starts, not when it ends.
  SetBalance(business.UpgradePrice + 500);
  ASSERT_TRUE(OpenNewPoint()) << h.LastError();
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), 500);
  EXPECT_TRUE(business.IsTimerRunning);
  EXPECT_TRUE(UpgradeRunningShown());
  // The badge sits under the open button, so it disappears with it while the timer runs.
  EXPECT_FALSE(Shown("OpenNewPointButton/Badge"));

  // The first three-star upgrade takes two minutes.
  ASSERT_DOUBLE_EQ(store->UpgradesTimesThreeStars.at(0), 2.0);
  // The expected text is one second under the plain difference: 120 - 45 leaves 75 seconds, shown
  // as 00:01:14. After 60 more, 15 are left and 00:00:14 is shown.
  h.AdvanceClock(45);
  h.Frames(1);
  EXPECT_EQ(Text("TimerGroup/TimeText"), "00:01:14");
  h.AdvanceClock(60);
  h.Frames(1);
  EXPECT_EQ(Text("TimerGroup/TimeText"), "00:00:14");
  EXPECT_EQ(business.CompanyLevel, 1);

  // 45 + 60 + 15 makes the full 120 seconds, so the upgrade ends here and not before.
  h.AdvanceClock(15);
  h.Frames(1);
  EXPECT_EQ(business.CompanyLevel, 2);
  EXPECT_TRUE(UpgradeOffered());
  EXPECT_EQ(Text("Level/LevelText"), "2 lvl");
  EXPECT_EQ(Text("UpgradeGroup/Price/Value"), "$20,000.00");
  EXPECT_EQ(Text("IncomePerHourText"), "$3,375.00");
  EXPECT_FALSE(OpenInteractable());  // 500 left
}

TEST_F(ScreenTest, AtTheHighestLevelNoNewPointIsOffered) {
  struct Case {
    const char* kind;
    int stars;
    int maxLevel;
  };
  // The one-star factory goes on past the two-star factory's highest level (10 of 12).
  for (const Case& c : {Case{"Salon", 0, 10}, Case{"Fabric", 1, 10}, Case{"Fabric", 0, 12}}) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.stars));
    // Each purchase moves the screen to the new business, so the cases can follow one another in a
    // single scene.
    MyStoreFabricSalonCompany& business = Buy(*Config(c.kind), c.stars);
    // One level below the top an upgrade must still be on offer, which pins the limit to exactly
    // maxLevel.
    RaiseTo(business, c.maxLevel - 1);
    EXPECT_TRUE(UpgradeOffered());
    RaiseTo(business, c.maxLevel);
    EXPECT_EQ(business.CompanyLevel, c.maxLevel);
    EXPECT_FALSE(Shown("UpgradeGroup"));
    EXPECT_FALSE(Shown("OpenNewPointButton"));
    EXPECT_FALSE(Shown("TimerGroup"));
    EXPECT_EQ(Text("Level/LevelText"), std::to_string(c.maxLevel) + " lvl");
    // Money on hand changes nothing: there is no next point.
    SetBalance(1e9);
    // The button is hidden now, so the method is called directly to show that it refuses by
    // itself, even with plenty of money.
    screen->OpenNewPoint();
    EXPECT_FALSE(business.IsTimerRunning);
    EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), 1e9);
  }
}

TEST_F(ScreenTest, TheSkipRewardFinishesOnlyARunningUpgrade) {
  MyStoreFabricSalonCompany& business = Buy(*Config("Salon"), 1);
  SetBalance(business.UpgradePrice);
  // Without a running upgrade the reward gives nothing.
  screen->OnAdComplete();
  EXPECT_EQ(business.CompanyLevel, 1);

  ASSERT_TRUE(OpenNewPoint()) << h.LastError();
  // The clock has not moved since the upgrade began, so only the reward can have finished it.
  screen->OnAdComplete();
  EXPECT_EQ(business.CompanyLevel, 2);
  EXPECT_FALSE(business.IsTimerRunning);
  EXPECT_TRUE(UpgradeOffered());
  EXPECT_EQ(Text("Level/LevelText"), "2 lvl");
  // The wallet held exactly the price, so zero means the upgrade was paid once and the skip cost
  // nothing.
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), 0);
}

TEST_F(ScreenTest, TheBoostRewardDoublesTheIncomeUntilTheBoostEnds) {
  const auto salon = Config("Salon");
  MyStoreFabricSalonCompany& business = Buy(*salon, 0);
  EXPECT_EQ(Text("IncomePerHourText"), "$30.00");
  // The reward callback is called directly, so no ad has to be played.
  screen->OnAdCompleteIncreaseIncome();
  EXPECT_TRUE(business.IsBoostActive());
  EXPECT_EQ(Text("IncomePerHourText"), "$60.00");
  EXPECT_FALSE(Shown("RaiseIncomeButton"));

  // The duration is in minutes, hence the factor 60. One second before the end the income is still
  // doubled, and the next second ends the boost.
  h.AdvanceClock(salon->RaiseIncomeTimerDuration * 60 - 1);
  h.Frames(1);
  EXPECT_EQ(Text("IncomePerHourText"), "$60.00");
  h.AdvanceClock(1);
  h.Frames(1);
  EXPECT_FALSE(business.IsIncomeIncreased);
  EXPECT_EQ(Text("IncomePerHourText"), "$30.00");
}

TEST_F(ScreenTest, TheRewardedButtonsStayHiddenWhileNoAdIsReady) {
  // Online, with both placements allowed: only the ad's readiness holds the buttons back.
  h.Engine().SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  auto* ads = h.FindObjectOfType<Ads::AdsController>();
  // These preconditions are asserted because a hidden button would prove nothing if the placement
  // or the connection were what hid it.
  ASSERT_TRUE(ads->IsSkipUpgradeAvailable() && ads->IsBoostBusinessIncomeAvailable());
  ASSERT_TRUE(Ads::AdButtonsController::CheckInternetConnection());
  ASSERT_FALSE(ads->IsRewardReady());

  MyStoreFabricSalonCompany& business = Buy(*Config("Store"), 0);
  EXPECT_FALSE(Shown("RaiseIncomeButton"));
  SetBalance(business.UpgradePrice);
  ASSERT_TRUE(OpenNewPoint()) << h.LastError();
  EXPECT_TRUE(UpgradeRunningShown());
  EXPECT_FALSE(Shown("SkipButton"));
  // Raising the event by hand makes its listeners react to "not ready", and that reaction must not
  // bring the buttons out.
  ads->OnRewardedReadyStateChanged().Invoke(false);
  EXPECT_FALSE(Shown("SkipButton"));
  EXPECT_FALSE(Shown("RaiseIncomeButton"));
  h.Engine().SetReachabilityOverride(engine::NetworkReachability::NotReachable);
}

TEST_F(ScreenTest, AnotherBusinessFinishingItsUpgradeLeavesTheShownOneCountingDown) {
  const auto salon = Config("Salon");
  MyStoreFabricSalonCompany& other = Buy(*salon, 0, "Other");
  SetBalance(other.UpgradePrice);
  ASSERT_TRUE(OpenNewPoint()) << h.LastError();

  MyStoreFabricSalonCompany& shown = Buy(*salon, 2, "Shown");
  SetBalance(shown.UpgradePrice);
  ASSERT_TRUE(OpenNewPoint()) << h.LastError();
  ASSERT_EQ(screen->CurrentCompany(), &shown);

  // One minute for the other's first upgrade, two for the three-star one shown.
  h.AdvanceClock(61);
  h.Frames(1);
  ASSERT_EQ(other.CompanyLevel, 2);
  ASSERT_TRUE(shown.IsTimerRunning);
  EXPECT_TRUE(UpgradeRunningShown());
  EXPECT_EQ(Text("NameText"), "Shown");
  EXPECT_EQ(Text("Level/LevelText"), "1 lvl");
  // 120 - 61 leaves 59 seconds, again shown one lower.
  EXPECT_EQ(Text("TimerGroup/TimeText"), "00:00:58");
}

TEST_F(ScreenTest, EveryKindShowsItsTextsInTheSameColours) {
  std::vector<engine::Color> first;
  for (const char* kind : {"Salon", "Fabric", "Store"}) {
    Buy(*Config(kind), 0);
    std::vector<engine::Color> colours;
    for (const char* path : {"NameText", "CompanyTypeText", "IncomePerHourText", "IncomeLineText"})
      colours.push_back(h.Component<ui::Text>(kScreen + std::string(path))->color());
    colours.push_back(h.Component<ui::Image>(std::string(kScreen) + "InfoButton")->color());
    // The first kind sets the reference, and the later ones are compared with it. No particular
    // colour is fixed here.
    if (first.empty()) first = colours;
    EXPECT_EQ(colours, first) << kind;
  }
}

TEST_F(ScreenTest, TheBoostCaptionCountsWholeHours) {
  // The loaded configuration is const, so the duration is changed in a copy.
  customConfig = *Config("Store");
  // 90 minutes is an hour and a half, so a caption that rounded up would read 2 h.
  customConfig.RaiseIncomeTimerDuration = 90;
  Buy(customConfig, 0);
  EXPECT_EQ(Text("RaiseIncomeButton/Label"), "x2 income for 1 h.");
}

TEST_F(ScreenTest, TheRowOpensTheScreenAndBackClosesItWithTheInfoPanel) {
  MyStoreFabricSalonCompany& first = Buy(*Config("Store"), 0, "First");
  Buy(*Config("Salon"), 0, "Second");
  ASSERT_EQ(Text("NameText"), "Second");

  ASSERT_TRUE(h.Click(std::string(kScreen) + "InfoButton")) << h.LastError();
  engine::GameObject* info = &h.FindObjectOfType<Screens::BusinessInfoScreen>()->gameObject();
  EXPECT_TRUE(info->activeSelf());
  // The panel covers the screen until it is closed (by its own button).
  EXPECT_FALSE(h.Click(std::string(kScreen) + "BackButton"));
  info->SetActive(false);
  ASSERT_TRUE(h.Click(std::string(kScreen) + "BackButton")) << h.LastError();
  EXPECT_FALSE(screen->gameObject().activeSelf());

  // The first business's row, in the Businesses tab, shows it and opens its screen.
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
  // The business component sits on its own row object, so its path is also the path to tap.
  const std::string row = first.gameObject().Path();
  EXPECT_EQ(h.Component<ui::Text>(row + "/Name")->text(), "First");
  EXPECT_EQ(h.Component<ui::Text>(row + "/IncomePerHour")->text(), "$75.00");
  ASSERT_TRUE(h.Click(row)) << h.LastError();
  EXPECT_TRUE(screen->gameObject().activeSelf());
  // The screen last showed the second business, so the row must both reopen it and switch it over.
  EXPECT_EQ(screen->CurrentCompany(), &first);
  EXPECT_EQ(Text("NameText"), "First");
}

}  // namespace

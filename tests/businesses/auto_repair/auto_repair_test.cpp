// The car repair business through the real main scene: bought the way the catalog buys it, its
// screen opened by the portfolio, the player tapping the screen's buttons; restarts on the same
// save folder; the journal's reversals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "businesses/industrial/auto_repair/auto_repair_config.h"
#include "businesses/industrial/auto_repair/auto_repair_screen.h"
#include "businesses/industrial/auto_repair/car_in_service.h"
#include "businesses/industrial/auto_repair/my_auto_repair_company.h"
#include "companies/portfolio/my_companies.h"
#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_records.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/resources.h"
#include "platform/ui/selectable.h"
#include "tests/support/harness.h"

namespace {

using Companies::AutoRepairConfig;
using Companies::CarInService;
using Companies::MyAutoRepairCompany;
using Screens::AutoRepairScreen;
using Services::PiggyBank::AutoRepairUpgradeRecord;
using Services::PiggyBank::AutoRepairUpgradeType;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// The paths to rows name the kind of row and no index; the tests use them for the first row of the
// list.
constexpr const char* kScreen = "AutoRepairScreen/";
constexpr const char* kFirstOffer = "AutoRepairScreen/CarStore/List/Content/CarInMarketRow/BuyButton";
constexpr const char* kFirstCar = "AutoRepairScreen/CarService/List/Content/CarInServiceRow/ViewButton";
constexpr const char* kCarPanel = "AutoRepairScreen/CarPanel/Card/";

// The framework builds a new fixture for each test, so each starts its own game, and a purchase or
// upgrade in one test cannot reach another.
struct AutoRepair : ::testing::Test {
  testsupport::GameHarness h;
  std::shared_ptr<const AutoRepairConfig> config;

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a booted
    // game and a loaded config.
    ASSERT_TRUE(h.BootToMain());
    // The tests hand this same asset to the portfolio as the business to buy.
    config = engine::Resources::Load<AutoRepairConfig>("Businesses/AutoRepair");
    ASSERT_NE(config, nullptr);
  }

  // The objects are looked up on each call, since a quit and a new boot replace those of the
  // earlier game.
  PlayerWallet& Wallet() { return *h.FindObjectOfType<PlayerWallet>(); }
  AutoRepairScreen& Screen() { return *h.FindObjectOfType<AutoRepairScreen>(); }
  Companies::MyCompanies& Portfolio() { return *h.FindObjectOfType<Companies::MyCompanies>(); }
  Services::PiggyBank::PiggyBankService& Journal() {
    return *h.FindObjectOfType<Services::PiggyBank::PiggyBankService>();
  }

  // The signal carries a change and not a target, so the difference is sent; for a lower target it
  // is negative.
  void SetBalance(double target) {
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(target - Wallet().BalanceValue(),
                                                  Services::MoneyMovementCatalog::TypeReward, "test_grant"));
  }

  // Returns the live object of the running game. The reference must not be used after a quit or
  // restart; from then on the tests ask Restored() for the business.
  MyAutoRepairCompany& Buy() {
    // Ten million above the price covers the cars, repairs and upgrades of the tests. A test about
    // lack of money lowers the balance itself.
    SetBalance(config->Price + 1e7);
    Portfolio().Initialize(config.get(), "Redline Garage", 0);
    h.Frames(1);
    // The newest company stands last in the portfolio, and the cast confirms that the config
    // produced this kind of business.
    auto* business = dynamic_cast<MyAutoRepairCompany*>(Portfolio().MyBusinessCompanies().back());
    EXPECT_NE(business, nullptr);
    return *business;
  }
  // The business of the portfolio after a restart.
  MyAutoRepairCompany* Restored() {
    // Gives the first business of this kind, which is enough because the tests buy just one, or
    // null when the save brought none back.
    for (Companies::MyCompany* company : Portfolio().MyBusinessCompanies())
      if (auto* repair = dynamic_cast<MyAutoRepairCompany*>(company)) return repair;
    return nullptr;
  }

  bool Shown(const std::string& path) {
    // An object that is not found counts as not shown.
    engine::GameObject* g = h.Find(path);
    return g && g->activeInHierarchy();
  }
  bool Interactable(const std::string& path) {
    // A missing button also gives false, the same as one that is there but switched off.
    auto* button = h.Component<ui::Button>(path);
    return button && button->IsInteractable();
  }
  // Buys the cheapest offer of the market through its row.
  bool BuyFirstOffer() {
    // The result of the click is kept over the frame that follows, so the caller can still assert
    // on it.
    const bool clicked = h.Click(kFirstOffer);
    h.Frames(1);
    return clicked;
  }
  // Goes to the service list and opens the first car, which makes it the screen's current car; the
  // repair button and the skip reward work on that one. At least one car must be in service.
  CarInService& OpenFirstCar() {
    EXPECT_TRUE(h.Click(std::string(kScreen) + "ServiceButton")) << h.LastError();
    EXPECT_TRUE(h.Click(kFirstCar)) << h.LastError();
    // A function that returns a value cannot use the ASSERT macros, so this check records a
    // failure without leaving.
    EXPECT_NE(Screen().CurrentCarForRepair(), nullptr);
    return *Screen().CurrentCarForRepair();
  }
  // Returns the text of the file unparsed, because some tests look for exact compact pieces in it.
  // A missing file gives an empty string.
  std::string RepairKey() {
    std::ifstream file(h.SaveFile("RepairKey.json"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

// Fixes the starting numbers that the other tests count from: 12 offers, 3 service places and 2
// showroom places.
TEST_F(AutoRepair, APurchaseOpensItsScreenOnAFullMarketOfItsClass) {
  MyAutoRepairCompany& business = Buy();
  EXPECT_TRUE(Screen().gameObject().activeSelf());
  EXPECT_EQ(Screen().CurrentCompany(), &business);
  EXPECT_EQ(business.MarketCarsList.size(), 12u);
  // Compares each offer with the one before it, so it starts at the second. Equal values are
  // allowed.
  for (size_t i = 1; i < business.MarketCarsList.size(); ++i)
    EXPECT_LE(business.MarketCarsList[i - 1].MarketValue, business.MarketCarsList[i].MarketValue);
  // The list holds offers of several classes, but the screen shows only those of the current
  // specialization: 4 rows out of 12 offers.
  EXPECT_EQ(Screen().MarketRows().size(), 4u) << "the Ordinary cars only";
  EXPECT_EQ(business.ServiceCapacity, 3);
  EXPECT_EQ(business.CarShowroomCapacity, 2);
  EXPECT_FLOAT_EQ(business.IncomePerHour, 500);
  EXPECT_TRUE(Shown(std::string(kScreen) + "CarStore"));
}

TEST_F(AutoRepair, BuyingIntoAFullServiceDoesNothing) {
  MyAutoRepairCompany& business = Buy();
  // Three purchases fill the three places and take three of the 12 offers, which leaves 9.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(BuyFirstOffer()) << h.LastError();
  EXPECT_EQ(business.GetServiceCount(), 3);
  EXPECT_EQ(business.MarketCarsList.size(), 9u);
  // Every buy button is off once the service is full, and the business refuses all the same.
  for (const auto& row : Screen().MarketRows()) EXPECT_FALSE(row->_buyButton->IsInteractable());
  const double balance = Wallet().BalanceValue();
  // Called past the dead buttons, so the check of free places inside the business is tested as
  // well.
  business.BuyNewCar(business.MarketCarsList.front());
  EXPECT_EQ(business.GetServiceCount(), 3);
  EXPECT_EQ(business.MarketCarsList.size(), 9u);
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), balance);
}

TEST_F(AutoRepair, ABoughtCarIsPaidAndSavedWithItsPayment) {
  MyAutoRepairCompany& business = Buy();
  // Read before the purchase, because the offer leaves the market when it is bought.
  const float price = Screen().MarketRows().front()->Offer()->CurrentPrice;
  const double before = Wallet().BalanceValue();
  ASSERT_TRUE(BuyFirstOffer());
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), before - price);
  ASSERT_EQ(business.GetServiceCount(), 1);
  const CarInService& car = *business.GetServiceList().front();
  EXPECT_TRUE(car.IsPending);
  // Before any repair the expected profit is the price the car would fetch as it is, less the
  // price paid for it.
  EXPECT_FLOAT_EQ(car.NetIncome, car.CurrentSellPrice - car.CurrentPrice);
  // The game has not quit or paused, so finding the car in the file shows that the purchase itself
  // saved it.
  EXPECT_NE(RepairKey().find("\"MyCarsList\":[{"), std::string::npos) << "saved compact, with its car";
}

TEST_F(AutoRepair, ARepairFinishesOnTheStepThatReachesTheTop) {
  // Each step adds 1 and the top is 100. From 97 the steps give 98, 99 and 100; from 97.5 they
  // give 98.5, 99.5 and then pass the top; from 99.99 the first step passes it. A test for exact
  // equality with the top would miss the last two.
  struct Case {
    float condition;
    int stepsToFinish;
  } cases[] = {{97.0f, 3}, {97.5f, 3}, {99.99f, 1}};
  MyAutoRepairCompany& business = Buy();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    ASSERT_TRUE(BuyFirstOffer());
    // The newest car stands last in the service list. It is the only one here, since each case
    // sells its car at the end.
    CarInService& car = *business.GetServiceList().back();
    car.CurrentCondition = c.condition;
    // Makes this car the screen's current one, so the start button below acts on it.
    Screen().OpenCurrentCarInServiceScreen(car);
    // The counter runs on through all cases, so each compares with its own starting value.
    const int repaired = business.RepairedCars;
    ASSERT_TRUE(h.Click(std::string(kCarPanel) + "StartRepairButton")) << h.LastError();
    ASSERT_TRUE(car.IsRepairing);
    EXPECT_FLOAT_EQ(car.InvestInRepair, car.RepairPrice);
    // Steps are called by hand, so no play time has to pass. The loop stops one short of the end:
    // with 3 steps it makes 2, and the car must still be unfinished after it.
    for (int step = 1; step < c.stepsToFinish; ++step) business.RepairStep();
    EXPECT_FALSE(car.IsRepairComplete);
    business.RepairStep();
    EXPECT_TRUE(car.IsRepairComplete);
    EXPECT_FALSE(car.IsRepairing);
    // Not an exact comparison, because a fractional start can carry the condition past the top.
    EXPECT_GE(car.CurrentCondition, car.MaxCondition);
    // A finished repair raises the selling price to the full market value.
    EXPECT_FLOAT_EQ(car.CurrentSellPrice, car.MarketValue);
    // The repair is now a cost too, so the profit is the value less both the price paid and the
    // repair.
    EXPECT_FLOAT_EQ(car.NetIncome, car.MarketValue - car.CurrentPrice - car.RepairPrice);
    EXPECT_EQ(business.RepairedCars, repaired + 1);
    EXPECT_TRUE(business.IsNotificationActive());
    // A skip that comes after the repair ended counts nothing twice.
    Screen().OnAdCompleteSkipRepairCar();
    EXPECT_EQ(business.RepairedCars, repaired + 1);
    // Its place is freed for the next case.
    ASSERT_TRUE(h.Click(std::string(kCarPanel) + "PutUpForSaleButton")) << h.LastError();
    EXPECT_FALSE(Shown(std::string(kScreen) + "CarPanel"));
    // The showroom has only 2 places for the three cases, so the car is sold and not left standing
    // there.
    business.SellCar(car);
    h.Frames(1);
  }
}

TEST_F(AutoRepair, TheRoutineRepairsEveryTwentySecondsOfPlay) {
  Buy();
  ASSERT_TRUE(BuyFirstOffer());
  CarInService& car = OpenFirstCar();
  ASSERT_TRUE(h.Click(std::string(kCarPanel) + "StartRepairButton")) << h.LastError();
  const float start = car.CurrentCondition;
  // A step falls every 20 seconds, at 20, 40 and 60. The extra second keeps the third from landing
  // exactly on the end of the wait.
  h.Play(61);
  EXPECT_FLOAT_EQ(car.CurrentCondition, start + 3);
}

TEST_F(AutoRepair, AnUnrepairedSaleKeepsItsAsIsValueAndJournalsNothing) {
  MyAutoRepairCompany& business = Buy();
  ASSERT_TRUE(BuyFirstOffer());
  CarInService& car = OpenFirstCar();
  ASSERT_TRUE(h.Click(std::string(kCarPanel) + "PutUpForSaleButton")) << h.LastError();
  // Fatal, because the rest of the test sells the car from the showroom.
  ASSERT_TRUE(car.IsInShowroom);
  EXPECT_FALSE(Shown(std::string(kScreen) + "CarPanel"));
  EXPECT_EQ(business.GetShowroomCount(), 1);
  // The sum waiting in the showroom equals the selling price of the one car there, and it must
  // fall to zero when the car is sold.
  EXPECT_FLOAT_EQ(business.Pending, car.CurrentSellPrice);
  // The journal has to be taking records at this point, or the unchanged count below would prove
  // nothing.
  ASSERT_TRUE(Journal().IsNeedToAddRecords());
  const size_t journaled = Journal().Records().size();
  const double before = Wallet().BalanceValue();
  // Copied before the sale, because selling takes the car out of the business.
  const float asIs = car.CurrentSellPrice;
  ASSERT_TRUE(h.Click(std::string(kScreen) + "ShowroomButton")) << h.LastError();
  ASSERT_TRUE(h.Click("AutoRepairScreen/CarShowroom/List/Content/CarInServiceRow/SellButton")) << h.LastError();
  // The payout is the price raised by the specialist boost: with a boost of 0.1, for example, a
  // car at 1,000 would bring 1,100.
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), before + asIs * (1 + business.GetSpecialistBoost()));
  EXPECT_EQ(business.GetShowroomCount(), 0);
  // An unrepaired car adds no record to the journal, in contrast to a repaired one.
  EXPECT_EQ(Journal().Records().size(), journaled);
  EXPECT_FLOAT_EQ(business.Pending, 0);
}

TEST_F(AutoRepair, ARepairedSaleJournalsThePricePaid) {
  MyAutoRepairCompany& business = Buy();
  ASSERT_TRUE(BuyFirstOffer());
  CarInService& car = OpenFirstCar();
  ASSERT_TRUE(h.Click(std::string(kCarPanel) + "StartRepairButton"));
  // The reward for the watched ad ends the repair at once. It works on the screen's current car,
  // which is why the car was opened first.
  Screen().OnAdCompleteSkipRepairCar();
  ASSERT_TRUE(car.IsRepairComplete);
  business.MoveCarToShowroom(car);
  // Copied first, since the car must not be read after SellCar has removed it.
  const float paid = car.CurrentPrice, repair = car.RepairPrice, value = car.MarketValue;
  business.SellCar(car);
  // The newest record stands at the front of the journal. The cast gives null if the sale wrote a
  // record of another kind.
  auto* record = dynamic_cast<const Services::PiggyBank::AutoRepairIncomeRecord*>(Journal().Records().front().get());
  ASSERT_NE(record, nullptr);
  // Despite the field's name, this is the price the player paid and not the car's market value.
  EXPECT_FLOAT_EQ(record->CarMarketPrice, paid);
  EXPECT_FLOAT_EQ(record->RepairPrice, repair);
  // The income is the full value of the car, with neither the purchase nor the repair taken off.
  EXPECT_FLOAT_EQ(record->Income, value);
}

TEST_F(AutoRepair, TheActionsRefuseWhatTheStateDoesNotAllow) {
  MyAutoRepairCompany& business = Buy();
  ASSERT_TRUE(BuyFirstOffer());
  CarInService& car = *business.GetServiceList().front();
  // With nothing in the wallet, both the repair and the upgrade have to be refused at their start.
  SetBalance(0);
  business.StartCarRepair(car);
  EXPECT_FALSE(car.IsRepairing) << "unaffordable";
  // An upgrade takes two calls: the first selects the option, the second starts it and takes the
  // payment. The tests keep this order everywhere.
  business.SetServiceImprovingData(0);
  business.StartServiceImproving(0);
  EXPECT_FALSE(business.IsTimerRunningInService) << "unaffordable";
  SetBalance(1e7);
  business.StartCarRepair(car);
  ASSERT_TRUE(car.IsRepairing);
  // Taken after the first start has been paid, so an unchanged balance shows that the second start
  // charges nothing.
  const double balance = Wallet().BalanceValue();
  business.StartCarRepair(car);
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), balance) << "already repairing";
  // A car under repair cannot be put up for sale until the repair has ended.
  business.MoveCarToShowroom(car);
  EXPECT_FALSE(car.IsInShowroom) << "a repairing car stays";
  business.SetShowroomImprovingData(1);
  business.StartShowroomImproving(1);
  ASSERT_TRUE(business.IsTimerRunningInShowroom);
  const double afterStart = Wallet().BalanceValue();
  // Selecting another option while one is running must not replace the running id; otherwise the
  // timer would finish the wrong option.
  business.SetShowroomImprovingData(2);
  business.StartShowroomImproving(2);
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), afterStart) << "a change runs already";
  EXPECT_EQ(business.CurrentShowroomImproveId, 1) << "the running option stays";
}

// Service, showroom and specialization each have their own timer, so all three changes can run
// side by side.
TEST_F(AutoRepair, TheChangesCompleteByTheirTimersAndSkipsActOnlyWhileTheyRun) {
  MyAutoRepairCompany& business = Buy();
  business.SetServiceImprovingData(0);
  business.StartServiceImproving(0);
  business.SetShowroomImprovingData(0);
  business.StartShowroomImproving(0);
  business.SetSpecializationData(1);
  business.StartChangingSpecialization(1);
  ASSERT_TRUE(business.IsTimerRunning && business.IsTimerRunningInService && business.IsTimerRunningInShowroom);
  // Read after the three payments and before the timers end, because an upgrade adds to the
  // capitalization when it completes and not when it starts.
  const float capitalization = business.Capitalization;
  // One second past the hour, by which time all three timers have run out. The frames that follow
  // let the business act on the new time.
  h.AdvanceClock(60 * 60 + 1);
  h.Frames(2);
  EXPECT_FALSE(business.IsTimerRunningInService);
  EXPECT_FALSE(business.IsTimerRunningInShowroom);
  EXPECT_FALSE(business.IsTimerRunning);
  // Option 0 adds 2 places to each: 3 + 2 = 5 in the service and 2 + 2 = 4 in the showroom.
  EXPECT_EQ(business.ServiceCapacity, 5);
  EXPECT_EQ(business.CarShowroomCapacity, 4);
  EXPECT_EQ(business.Specialization, Companies::ServiceSpecialization::Luxury);
  // Each finished change adds its price: 8000 + 8000 + 60000 = 76000.
  EXPECT_FLOAT_EQ(business.Capitalization, capitalization + 8000 + 8000 + 60000);
  // The rows follow the new specialization: again 4 offers, now Luxury ones.
  EXPECT_EQ(Screen().MarketRows().size(), 4u);
  EXPECT_EQ(Screen().MarketRows().front()->Offer()->ServiceSpecialization, Companies::ServiceSpecialization::Luxury);
  // Rewards that arrive after the timers ended change nothing.
  business.SkipServiceImprovingTimer();
  business.SkipShowroomImprovingTimer();
  business.SkipChangeSpecializationTimer();
  Screen().OnAdCompleteServiceImprove();
  EXPECT_EQ(business.ServiceCapacity, 5);
  EXPECT_EQ(business.CarShowroomCapacity, 4);
  // Still the same 76000, so no late reward has added a price a second time.
  EXPECT_FLOAT_EQ(business.Capitalization, capitalization + 76000);
}

TEST_F(AutoRepair, TheServicePanelChoosesConfirmsAndShowsTheRunningOption) {
  MyAutoRepairCompany& business = Buy();
  const std::string panel = std::string(kScreen) + "ServiceExpand/";
  ASSERT_TRUE(h.Click(std::string(kScreen) + "ServiceExpandButton")) << h.LastError();
  EXPECT_FALSE(Interactable(panel + "ConfirmButton")) << "nothing chosen";
  // Enough for option 0 at 8,000 but not for option 2 at 50,000, so the confirm button has to
  // follow the chosen option.
  SetBalance(10000);
  ASSERT_TRUE(h.Click(panel + "Options/ServiceOption2")) << h.LastError();
  EXPECT_FALSE(Interactable(panel + "ConfirmButton")) << "50,000 is too much";
  ASSERT_TRUE(h.Click(panel + "Options/ServiceOption0")) << h.LastError();
  EXPECT_TRUE(Interactable(panel + "ConfirmButton"));
  ASSERT_TRUE(h.Click(panel + "ConfirmButton")) << h.LastError();
  EXPECT_TRUE(business.IsTimerRunningInService);
  // 10,000 less the 8,000 of option 0.
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), 2000);
  EXPECT_TRUE(Shown(panel + "ProgressPanel"));
  // The progress panel takes the place of the confirm button while the change runs.
  EXPECT_FALSE(Shown(panel + "ConfirmButton"));
  EXPECT_TRUE(Shown(panel + "Options/ServiceOption0/SelectedIcon"));
  // The other options are locked while one runs and are opened again once it has ended.
  EXPECT_FALSE(Interactable(panel + "Options/ServiceOption1"));
  h.Frames(1);
  // The expected text comes from the business itself, so the test does not have to know the time
  // format.
  EXPECT_EQ(h.Component<ui::Text>(panel + "ProgressPanel/TimerText")->text(), business.GetRemainingTimeOfImprovingService());
  business.SkipServiceImprovingTimer();
  // No frame runs after the skip, so the panel has to refresh as part of the completion.
  EXPECT_FALSE(Shown(panel + "ProgressPanel"));
  EXPECT_TRUE(Interactable(panel + "Options/ServiceOption1"));
  // The places shown have gone from 3 to 5.
  EXPECT_EQ(h.Component<ui::Text>(std::string(kScreen) + "ServiceInfo/Places/Value")->text(), "5");
}

// With no car in service the used share is not passed to the chart as zero but as 0.00001, next to
// 100 for the free part.
TEST_F(AutoRepair, AnEmptyServiceDrawsItsRingWithATinyUsedSector) {
  MyAutoRepairCompany& business = Buy();
  Screens::AutoRepairChart* chart = Screen()._autoRepairChart.get();
  ASSERT_NE(chart, nullptr);
  Screen().UpdateServiceInfo();
  ASSERT_EQ(chart->SectorValues().size(), 2u);
  EXPECT_DOUBLE_EQ(chart->SectorValues()[0], 0.00001);
  EXPECT_DOUBLE_EQ(chart->SectorValues()[1], 100);
  ASSERT_TRUE(BuyFirstOffer());
  // One of three places is used, so the first sector becomes 100 / 3, about 33.33.
  EXPECT_NEAR(chart->SectorValues()[0], 100.0 / 3, 1e-4);
  // The exact digits come from float arithmetic: 1 / 3 rounded and then multiplied by 100 gives
  // 33.333336, while 100 / 3 gives 33.333332. Changing the order of the calculation would change
  // this text, though the tolerant comparison below would still pass.
  EXPECT_EQ(h.Component<ui::Text>(std::string(kScreen) + "ServiceInfo/UsedShareText")->text(), "Used: 33.333336%");
  EXPECT_FLOAT_EQ(business.PersentageCapacity, 100.0f / 3);
}

// ---- The journal's reversals

struct ReversalCase {
  const char* name;
  AutoRepairUpgradeType type;
  // True when a second change of the same type is in progress at the moment the first one is
  // reversed.
  bool anotherRunning;
  // True when the game is restarted before the reversal, so that it works on loaded state.
  bool restart;
};

// Adds a parameter to the AutoRepair fixture. That fixture is already a test class, so only the
// parameter interface is mixed in. The helpers turn the three upgrade types into the same four
// operations, which lets one test body serve them all.
struct Reversal : AutoRepair, ::testing::WithParamInterface<ReversalCase> {
  // The option is selected before it is started, as the business requires for each of the types.
  void Start(MyAutoRepairCompany& business, AutoRepairUpgradeType type, int option) {
    switch (type) {
      case AutoRepairUpgradeType::ServiceUpgrade:
        business.SetServiceImprovingData(option);
        business.StartServiceImproving(option);
        break;
      case AutoRepairUpgradeType::ShowroomUpgrade:
        business.SetShowroomImprovingData(option);
        business.StartShowroomImproving(option);
        break;
      case AutoRepairUpgradeType::SpecializationUpgrade:
        business.SetSpecializationData(option);
        business.StartChangingSpecialization(option);
        break;
    }
  }
  // Skipping ends the running timer at once and so applies the change without moving the clock.
  static void Skip(MyAutoRepairCompany& business, AutoRepairUpgradeType type) {
    if (type == AutoRepairUpgradeType::ServiceUpgrade) business.SkipServiceImprovingTimer();
    if (type == AutoRepairUpgradeType::ShowroomUpgrade) business.SkipShowroomImprovingTimer();
    if (type == AutoRepairUpgradeType::SpecializationUpgrade) business.SkipChangeSpecializationTimer();
  }
  // Gives the upgraded value as a plain number, places for the two capacities and the enum's
  // number for the specialization, so one comparison fits every type.
  static int Value(const MyAutoRepairCompany& business, AutoRepairUpgradeType type) {
    if (type == AutoRepairUpgradeType::ServiceUpgrade) return business.ServiceCapacity;
    if (type == AutoRepairUpgradeType::ShowroomUpgrade) return business.CarShowroomCapacity;
    return static_cast<int>(business.Specialization);
  }
  static bool Running(const MyAutoRepairCompany& business, AutoRepairUpgradeType type) {
    if (type == AutoRepairUpgradeType::ServiceUpgrade) return business.IsTimerRunningInService;
    if (type == AutoRepairUpgradeType::ShowroomUpgrade) return business.IsTimerRunningInShowroom;
    return business.IsTimerRunning;
  }
};

TEST_P(Reversal, PutsTheValueBackAndRefundsEachPriceOnce) {
  const ReversalCase& c = GetParam();
  // A pointer and not a reference, because the restart below replaces the business object.
  MyAutoRepairCompany* business = &Buy();
  const int before = Value(*business, c.type);
  // Without recording switched on there would be no record to reverse.
  ASSERT_TRUE(Journal().IsNeedToAddRecords());
  // Option 1: service and showroom +4 for 20,000, the Luxury class for 60,000.
  Start(*business, c.type, 1);
  // The change has to complete before its record can be read from the front of the journal.
  Skip(*business, c.type);
  auto* journaled = dynamic_cast<const AutoRepairUpgradeRecord*>(Journal().Records().front().get());
  ASSERT_NE(journaled, nullptr);
  // Copied out, because the pointer leads into the journal of the running game and the record is
  // needed after the restart.
  const AutoRepairUpgradeRecord record = *journaled;
  // The record's count holds the value from before the upgrade, not the places added: for the
  // service it is 3 and not 4.
  EXPECT_EQ(record.UpgradeCount, before);
  EXPECT_FLOAT_EQ(record.UpgradePrice, c.type == AutoRepairUpgradeType::SpecializationUpgrade ? 60000 : 20000);
  // Option 2 runs on: service and showroom +8 for 50,000, the Premium class for 200,000.
  float runningPrice = 0;
  if (c.anotherRunning) {
    Start(*business, c.type, 2);
    ASSERT_TRUE(Running(*business, c.type));
    runningPrice = c.type == AutoRepairUpgradeType::SpecializationUpgrade ? 200000 : 50000;
  }
  if (c.restart) {
    ASSERT_TRUE(h.Restart());
    business = Restored();
    ASSERT_NE(business, nullptr);
    // A change in progress has to come back as running after the restart, and none may appear
    // where none was.
    EXPECT_EQ(Running(*business, c.type), c.anotherRunning);
  }
  // Both baselines are taken after all payments and after the restart, so only the reversal can
  // move them.
  const double balance = Wallet().BalanceValue();
  const float capitalization = business->Capitalization;
  business->ReduceCompanyUpgrade(record);
  EXPECT_EQ(Value(*business, c.type), before);
  EXPECT_FALSE(Running(*business, c.type));
  // The reversal also cancels the running change and returns its price: for the service 20,000 +
  // 50,000 = 70,000.
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), balance + record.UpgradePrice + runningPrice);
  // Only the finished upgrade had been added to the capitalization, so only its price comes off;
  // the cancelled one never counted.
  EXPECT_FLOAT_EQ(business->Capitalization, capitalization - record.UpgradePrice);
  // A record of the base kind is not this kind's.
  business->ReduceCompanyUpgrade(Services::PiggyBank::CompanyUpgradeRecord(record.StartTime, record.EndTime,
                                                                           business->CompanyID, 999, 1));
  // The second record carries a price of 999, which would show up here if it had been refunded.
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), balance + record.UpgradePrice + runningPrice);
}

// Combines three types with both values of each flag, which makes 3 x 2 x 2 = 12 cases.
std::vector<ReversalCase> ReversalCases() {
  std::vector<ReversalCase> cases;
  const std::pair<const char*, AutoRepairUpgradeType> types[] = {
      {"Service", AutoRepairUpgradeType::ServiceUpgrade},
      {"Showroom", AutoRepairUpgradeType::ShowroomUpgrade},
      {"Specialization", AutoRepairUpgradeType::SpecializationUpgrade}};
  for (const auto& [name, type] : types)
    for (const bool running : {false, true})
      for (const bool restart : {false, true}) cases.push_back({name, type, running, restart});
  return cases;
}

// Builds names such as ServiceWithAnotherRunningAfterARestart. They have to be unique, so a new
// flag in the case also needs its own part in the name.
INSTANTIATE_TEST_SUITE_P(Changes, Reversal, ::testing::ValuesIn(ReversalCases()), [](const auto& info) {
  const ReversalCase& c = info.param;
  return std::string(c.name) + (c.anotherRunning ? "WithAnotherRunning" : "Alone") +
         (c.restart ? "AfterARestart" : "");
});

// ---- Restarts

TEST_F(AutoRepair, SavingWhatWasLoadedWritesTheSameFile) {
  MyAutoRepairCompany& business = Buy();
  ASSERT_TRUE(BuyFirstOffer());
  ASSERT_TRUE(BuyFirstOffer());
  // A running repair and a running upgrade are set up so that the file also has unfinished work to
  // bring back.
  business.StartCarRepair(*business.GetServiceList().front());
  business.SetServiceImprovingData(1);
  business.StartServiceImproving(1);
  h.Quit();
  // Read before the next boot, because the second quit writes the file again.
  const std::string first = RepairKey();
  ASSERT_TRUE(h.BootToMain());
  h.Quit();
  // Only the earnings of the seconds the start took may differ.
  const auto withoutEarnings = [](const std::string& text) {
    // Parsed values are compared, so the order of the keys does not matter.
    nlohmann::json json = nlohmann::json::parse(text);
    for (auto& record : json["RepairData"]) record["BusinessData"].erase("TotalEarning");
    return json;
  };
  EXPECT_EQ(withoutEarnings(RepairKey()), withoutEarnings(first));
  // The price of the running upgrade has to be in the file, since a reversal after a restart
  // refunds it.
  EXPECT_NE(first.find("\"CurrentServiceImprovingPrice\":20000"), std::string::npos) << first;
}

TEST_F(AutoRepair, AnExpiredMarketIsRolledAgainAtRestore) {
  MyAutoRepairCompany& business = Buy();
  ASSERT_TRUE(BuyFirstOffer());
  // One offer has been bought, leaving 11, so a count of 12 after the restore can only come from a
  // new market.
  ASSERT_EQ(business.MarketCarsList.size(), 11u);
  int rolls = 0;
  auto subscription = SignalBus<SignalBusLogic::SignalArgs<int, MyAutoRepairCompany*>>::SubscribeScoped(
      SignalNames::UPDATE_CAR_MARKET, [&](const auto&) { ++rolls; });
  h.Quit();
  // One second more than the 30 minutes a market lasts.
  h.AdvanceClock(1801);
  ASSERT_TRUE(h.BootToMain());
  MyAutoRepairCompany* restored = Restored();
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->MarketCarsList.size(), 12u);
  // The market's timer starts again at the restore; the five seconds allow for the time the start
  // takes.
  EXPECT_GE(restored->TimerStartUpdateMarket, restored->Now() - base::TimeSpan::FromSeconds(5));
  h.Frames(2);
  // The restore rolls the market without sending this signal. A count above zero would also show
  // that the timer had rolled it again in the frames after.
  EXPECT_EQ(rolls, 0);
}

TEST_F(AutoRepair, AnOfferOfACarLeftOutOfTheCatalogIsDroppedWithAWarning) {
  Buy();
  h.Quit();
  std::string text = RepairKey();
  const std::string hatchback = "\"Name\":\"Businesses.Repair.Cars.Hatchback\"";
  // The search relies on the compact form of the file, with no spaces around the colon.
  const size_t at = text.find(hatchback);
  ASSERT_NE(at, std::string::npos);
  // Only the first match is replaced, so exactly one offer loses its car: 12 become 11.
  text.replace(at, hatchback.size(), "\"Name\":\"Flying Carpet\"");
  std::ofstream(h.SaveFile("RepairKey.json"), std::ios::trunc) << text;
  // The backup may still hold the offers as they were, so it is removed to leave the edited file
  // as the only source.
  std::filesystem::remove(h.SaveFile("RepairKey.backup.json"));
  ASSERT_TRUE(h.BootToMain());
  MyAutoRepairCompany* restored = Restored();
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->MarketCarsList.size(), 11u);
  EXPECT_TRUE(h.Logs().Contains("Car config not found for: Flying Carpet"));
}

TEST_F(AutoRepair, TheAbsenceIsRepairedAtRestoreAndAtResume) {
  MyAutoRepairCompany& business = Buy();
  ASSERT_TRUE(BuyFirstOffer());
  CarInService& car = *business.GetServiceList().front();
  // A low start leaves room for both absences, so the first one cannot finish the repair.
  car.CurrentCondition = 10;
  business.StartCarRepair(car);
  // A pause of 200 s: ten steps, though the offline return moves the exit time on at the resume.
  h.Pause();
  h.AdvanceClock(200);
  h.Resume();
  // 200 seconds at 20 a step make 10 steps, from 10 to 20.
  EXPECT_FLOAT_EQ(car.CurrentCondition, 20);
  // A quit of three hours: at most a hundred steps.
  h.Quit();
  // Three hours would hold 10,800 / 20 = 540 steps. From 20 the car needs 80, which the limit of a
  // hundred still allows.
  h.AdvanceClock(3 * 3600);
  ASSERT_TRUE(h.BootToMain());
  MyAutoRepairCompany* restored = Restored();
  ASSERT_NE(restored, nullptr);
  ASSERT_EQ(restored->GetServiceCount(), 1);
  const CarInService& back = *restored->GetServiceList().front();
  EXPECT_TRUE(back.IsRepairComplete);
  EXPECT_FLOAT_EQ(back.CurrentCondition, back.MaxCondition);
  // A repair that ends during the absence is counted, and counted once.
  EXPECT_EQ(restored->RepairedCars, 1);
}

}  // namespace

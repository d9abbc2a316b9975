// The oil and gas business through the real main scene: bought the way the catalog buys it, its
// screen opened by the portfolio, the player tapping the screen's buttons; restarts on the same
// save folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "businesses/industrial/gas_oil/gas_and_oil_screen.h"
#include "businesses/industrial/gas_oil/gas_oil_config.h"
#include "businesses/industrial/gas_oil/my_gas_and_oil_company.h"
#include "companies/portfolio/my_companies.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/resources.h"
#include "platform/ui/selectable.h"
#include "tests/support/harness.h"

namespace {

using Companies::GasAndOilConfig;
using Companies::MyGasAndOilCompany;
using Screens::GasAndOilScreen;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// The path prefixes end in a slash so that a test appends just the child's name, as in kMain +
// "BuildNewWellsButton".
constexpr const char* kMain = "GasAndOilScreen/MainScreen/";
constexpr const char* kWells = "GasAndOilScreen/WellsScreen/";
// The sign button sits inside ContractScreen, so it disappears with that panel when a running
// contract shows ContractProgressPanel instead.
constexpr const char* kSign = "GasAndOilScreen/MainScreen/ContractsPanel/ContractScreen/StartContractButton";

// Characters other than digits are dropped, and a minus survives just before the first digit: "
// -1a5" gives "-15" but "1-2" gives "12". A value above 999 becomes 999 rather than being cut, so
// "12a34" is read as 1234 and gives "999", not "123". A value within the limit but too long is cut
// to its first three characters: "0123" is 123 and gives "012".
TEST(GasOilWellCount, TheTypedCountKeepsItsDigitsUpToThree) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"1a2", "12"},   {"1500", "999"}, {"12a34", "999"}, {"0123", "012"}, {"", ""},
               {"abc", ""},     {"999", "999"},  {"0000", "000"},  {"-7", "-7"},    {"00001", "000"},
               {" -1a5", "-15"}, {"-", "-"},     {"1-2", "12"}};
  // The typed text is streamed into the message because a failure in a loop would not tell which
  // row it came from.
  for (const auto& c : cases) EXPECT_EQ(GasAndOilScreen::CleanWellCount(c.typed), c.kept) << c.typed;
}

// Each test boots a game of its own, and expected figures are mostly computed from the loaded
// configuration, so a change of balance data does not break them. Tests act either through clicks
// on the screen or directly on the business. After a direct change they initialize the screen
// again or let a frame pass before they look at it.
struct GasOil : ::testing::Test {
  testsupport::GameHarness h;
  std::shared_ptr<const GasAndOilConfig> config;

  // A fatal failure here keeps the test body from running, so the bodies use the scene and config
  // without checking them again.
  void SetUp() override {
    ASSERT_TRUE(h.BootToMain());
    config = engine::Resources::Load<GasAndOilConfig>("Businesses/GasAndOil");
    ASSERT_NE(config, nullptr);
    // One contract leads from each level to the next, so the contract of level n is Contracts[n -
    // 1] and the highest level has none. The tests index the list by this rule: level 1 reads
    // Contracts[0], level 2 reads Contracts[1].
    ASSERT_EQ(config->Contracts.size(), static_cast<size_t>(config->MaxLevel - 1));
  }

  // These look the object up on every call instead of keeping it, so they also find the objects of
  // the scene that a restart builds. The result is dereferenced at once, so the main scene has to
  // be up.
  PlayerWallet& Wallet() { return *h.FindObjectOfType<PlayerWallet>(); }
  GasAndOilScreen& Screen() { return *h.FindObjectOfType<GasAndOilScreen>(); }
  Companies::MyCompanies& Portfolio() { return *h.FindObjectOfType<Companies::MyCompanies>(); }

  // The wallet takes changes, not totals, so the difference is sent: going from 4000 to a target
  // of 1000 fires -3000. The target holds just until the next movement, so call this after any
  // step that pays or earns.
  void SetBalance(double target) {
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(target - Wallet().BalanceValue(),
                                                  Services::MoneyMovementCatalog::TypeReward, "test_grant"));
  }

  // Goes straight to the portfolio, so no purchase price leaves the wallet. The balance is set
  // after the business exists, and one frame runs so that the screen can take it in. Calling it
  // again in the same test adds another business.
  MyGasAndOilCompany& Buy(const GasAndOilConfig* with = nullptr, double balance = 1e7) {
    const GasAndOilConfig* used = with ? with : config.get();
    // The portfolio makes the business; the catalog, not it, takes the price.
    Portfolio().Initialize(used, "Black Gold", 0);
    SetBalance(balance);
    h.Frames(1);
    // The newest business is the last in the list, which lets the table tests buy one per row and
    // get the right one back.
    auto* business = dynamic_cast<MyGasAndOilCompany*>(Portfolio().MyBusinessCompanies().back());
    // EXPECT is used because the ASSERT macros need a function that returns void.
    EXPECT_NE(business, nullptr);
    return *business;
  }
  // Finds the business again after a restart, where the reference returned by Buy belongs to the
  // scene before it. Returns the first of its kind, or null when nothing was restored.
  MyGasAndOilCompany* Restored() {
    for (Companies::MyCompany* company : Portfolio().MyBusinessCompanies())
      if (auto* business = dynamic_cast<MyGasAndOilCompany*>(company)) return business;
    return nullptr;
  }
  // Asks for activity in the hierarchy, so an object under a hidden parent counts as hidden. A
  // path that finds nothing also gives false, so a misspelt path passes an EXPECT_FALSE; keep a
  // matching EXPECT_TRUE on the same path somewhere.
  bool Shown(const std::string& path) {
    engine::GameObject* g = h.Find(path);
    return g && g->activeInHierarchy();
  }
  // A missing button reads as one that cannot be pressed, the same rule as in Shown.
  bool Interactable(const std::string& path) {
    auto* button = h.Component<ui::Button>(path);
    return button && button->IsInteractable();
  }
  // Opens the wells screen, picks the kind and types the count.
  void EnterWells(const char* kind, const std::string& count) {
    // An ASSERT inside this helper leaves the helper, not the test that called it. The streamed
    // LastError then tells which click failed.
    ASSERT_TRUE(h.Click(std::string(kMain) + "BuildNewWellsButton")) << h.LastError();
    ASSERT_TRUE(h.Click(std::string(kWells) + "Wells/" + kind)) << h.LastError();
    // An empty count leaves the field untouched, which the Max test needs because the button has
    // to fill it.
    if (!count.empty()) {
      ASSERT_TRUE(h.Type(std::string(kWells) + "CountField", count)) << h.LastError();
    }
  }
  // Raises both productions to the current minimums exactly.
  void MeetMinimums(MyGasAndOilCompany& business) {
    // Writes the productions directly, with no wells bought and no money spent. Equality is
    // intended: the minimum itself must be enough to sign.
    business.CurrentGasProduction = business.GasMinRequared;
    business.CurrentOilProduction = business.OilMinRequared;
    // Nothing else has told the business about the two assignments, so the notification is worked
    // out again by hand.
    business.CheckNotificationStatus(0);
  }
  // Reads what is on disk at this moment. Exceptions are switched off in the parse, so a missing
  // or broken file gives a discarded value instead of a throw; callers assert is_object() before
  // they index it.
  nlohmann::json SavedFile() {
    std::ifstream file(h.SaveFile("GasOilData.json"));
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
  }
};

TEST_F(GasOil, APurchaseOpensItsScreenOnTheFirstContract) {
  MyGasAndOilCompany& business = Buy();
  EXPECT_TRUE(Screen().gameObject().activeSelf());
  // Compares addresses: the screen must hold this very business, not one with equal values.
  EXPECT_EQ(Screen().CurrentCompany(), &business);
  EXPECT_FLOAT_EQ(business.CurrentGasProduction, config->GasProduction);
  EXPECT_FLOAT_EQ(business.CurrentOilProduction, config->OilProduction);
  EXPECT_EQ(business.CompanyLevel, 1);
  EXPECT_EQ(business.CustomerName, config->Contracts[0].CustomerName);
  EXPECT_FLOAT_EQ(business.GasMinRequared, config->Contracts[0].GasMinimumRequred);
  EXPECT_FLOAT_EQ(business.IncreaseIncomeValue, config->Contracts[0].IncreaseIncomePerHour);
  // A contract costs nothing to sign; the price field stays at zero and the signing test checks
  // the wallet as well.
  EXPECT_FLOAT_EQ(business.UpgradePrice, 0);
  EXPECT_FLOAT_EQ(business.IncomePerHour, config->PassiveIncome);
  EXPECT_TRUE(Shown(std::string(kMain) + "ContractsPanel/ContractScreen"));
  EXPECT_FALSE(Shown(std::string(kMain) + "ContractsPanel/ContractProgressPanel"));
  EXPECT_FALSE(Interactable(kSign)) << "the first contract asks for more than a new business produces";
  EXPECT_FALSE(business.IsNotificationActive());
}

TEST_F(GasOil, WellsBoughtOnTheScreenAreSavedWithTheirPayment) {
  MyGasAndOilCompany& business = Buy();
  // Taken before the wells screen opens, so the later difference is the whole cost of the
  // purchase.
  const double before = Wallet().BalanceValue();
  EnterWells("OilWellButton", "3");
  EXPECT_EQ(Screen().InputValue(), "3");
  // The total is shown before anything is paid, so the wallet is compared only after the build
  // click.
  EXPECT_FLOAT_EQ(Screen().TotalWellsCost(), 3 * config->OilWellCost);
  ASSERT_TRUE(h.Click(std::string(kWells) + "BuildButton")) << h.LastError();
  EXPECT_FLOAT_EQ(business.CurrentOilProduction, config->OilProduction + 3 * config->OilIncreaseProduction);
  // The gas figure has to stay put: only the chosen kind of well raises its production.
  EXPECT_FLOAT_EQ(business.CurrentGasProduction, config->GasProduction);
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), before - 3 * config->OilWellCost);
  // What is spent on wells is added to the business's worth: the configured price plus three
  // wells.
  EXPECT_FLOAT_EQ(business.Capitalization, config->Price + 3 * config->OilWellCost);
  // A purchase clears both the kind and the count, so a second press of the button cannot repeat
  // it with the old values.
  EXPECT_FALSE(Screen().IsWellSelected());
  EXPECT_EQ(Screen().InputValue(), "");
  // The file holds the wells already, before any pause or quit.
  const nlohmann::json saved = SavedFile();
  // A discarded parse is not an object; stopping here keeps the indexing below from running on it.
  ASSERT_TRUE(saved.is_object());
  EXPECT_FLOAT_EQ(saved["GasOilData"][0]["CurrentOilProduction"].get<float>(), business.CurrentOilProduction);
}

// The rows sit on both sides of the price, with gas wells at 4000 each: 4000 pays for one exactly,
// while 7999 is one short of two. Zero wells cost nothing, so the button is on even with an empty
// wallet. Minus five would cost -20000, which any balance covers, so a negative count has to be
// refused for itself and not by comparing money.
TEST_F(GasOil, TheBuildButtonFollowsWhatTheWalletPays) {
  const struct {
    double balance;
    const char* count;
    bool enabled;
  } cases[] = {{0, "0", true},         {0, "1", false},   {4000, "1", true},
               {7999, "2", false},     {8000, "2", true}, {1e9, "-5", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // A new business per row starts from the configured production and the row's own balance.
    MyGasAndOilCompany& business = Buy(nullptr, c.balance);
    EnterWells("GasWellButton", c.count);
    EXPECT_EQ(Interactable(std::string(kWells) + "BuildButton"), c.enabled);
    // The business refuses too: an unaffordable or empty purchase changes nothing.
    const double balance = Wallet().BalanceValue();
    const float production = business.CurrentGasProduction;
    // Set by hand so that a refusal below comes from the count or the money and not from a missing
    // choice of well.
    business._selectedWellType = MyGasAndOilCompany::WellType::Gas;
    // Rows that could really buy are left out, since they would change the figures. The count is
    // wrapped in std::string because comparing two char pointers would compare addresses.
    if (!c.enabled || std::string(c.count) == "0") {
      // Called past the button on purpose. std::stoi keeps the sign, so the business itself
      // receives -5.
      business.BuyWells(std::stoi(c.count));
      EXPECT_FLOAT_EQ(business.CurrentGasProduction, production);
      EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), balance);
    }
    // Returns to the main screen, where the next row finds the button that opens the wells screen.
    ASSERT_TRUE(h.Click(std::string(kWells) + "BackButton")) << h.LastError();
    EXPECT_FALSE(Shown(std::string(kWells)));
  }
}

// The count is the balance divided by the price, rounded down and held at 999: 40500 / 4000 is
// 10.125 and gives 10, 3999 gives 0, and 1e9 / 4000 is 250000 and gives 999. Free wells have no
// such quotient and must still give 999.
TEST_F(GasOil, MaxEntersTheWellsTheBalancePaysUpTo999) {
  // A copy takes the zero price, so the loaded configuration used by the other rows keeps its own.
  auto freeWells = std::make_shared<GasAndOilConfig>(*config);
  freeWells->GasWellCost = 0;
  const struct {
    const GasAndOilConfig* config;
    double balance;
    const char* entered;
  } cases[] = {{config.get(), 10 * 4000 + 500, "10"}, {config.get(), 3999, "0"}, {config.get(), 1e9, "999"},
               {freeWells.get(), 0, "999"}};
  // The balances in the table are written for this price. If the configuration changes, this stops
  // the test with a clear cause before the rows fail one by one.
  ASSERT_FLOAT_EQ(config->GasWellCost, 4000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    Buy(c.config, c.balance);
    EnterWells("GasWellButton", "");
    ASSERT_TRUE(h.Click(std::string(kWells) + "MaxButton")) << h.LastError();
    EXPECT_EQ(Screen().InputValue(), c.entered);
    // The screen keeps the count apart from the text in the field, so both are checked after Max.
    EXPECT_EQ(h.Component<ui::InputField>(std::string(kWells) + "CountField")->text(), c.entered);
    ASSERT_TRUE(h.Click(std::string(kWells) + "BackButton")) << h.LastError();
  }
}

TEST_F(GasOil, AContractIsSignedAtExactlyItsMinimumsAndCompletesOnTime) {
  MyGasAndOilCompany& business = Buy();
  // Only gas falls short, by one, while oil is exactly enough; the refusal can therefore come from
  // gas alone.
  business.CurrentGasProduction = business.GasMinRequared - 1;
  business.CurrentOilProduction = business.OilMinRequared;
  // Calls the business directly, because a button that is off would stop the attempt before the
  // business could refuse.
  business.TryToSignContract();
  EXPECT_FALSE(business.IsTimerRunning) << "below the gas minimum";
  // This text has to change together with the message the business logs.
  EXPECT_TRUE(h.Logs().Contains("Не достигнуты минимальные требования для заключения контракта."));

  MeetMinimums(business);
  // The productions were written behind the screen's back, so it is initialized again before its
  // button is read.
  Screen().Initialize(config.get(), &business);
  EXPECT_TRUE(business.IsNotificationActive());
  ASSERT_TRUE(Interactable(kSign));
  const double balance = Wallet().BalanceValue();
  ASSERT_TRUE(h.Click(kSign)) << h.LastError();
  EXPECT_TRUE(business.IsTimerRunning);
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), balance) << "a contract is free";
  // The notification means a contract can be signed, so it goes out as soon as one is running.
  EXPECT_FALSE(business.IsNotificationActive());
  EXPECT_TRUE(Shown(std::string(kMain) + "ContractsPanel/ContractProgressPanel"));
  EXPECT_FALSE(Shown(std::string(kMain) + "ContractsPanel/ContractScreen"));
  // Signing again while it runs does not restart it.
  const base::DateTime start = business.TimerStartTime;
  // Thirty seconds move the progress off zero but stay short of the contract's end, which is what
  // the two strict bounds below rely on.
  h.AdvanceClock(30);
  h.Frames(1);
  business.TryToSignContract();
  // A second signing that reset the start time would push the end of the contract back.
  EXPECT_EQ(business.TimerStartTime, start);
  EXPECT_GT(business.GetContractProgress(), 0);
  EXPECT_LT(business.GetContractProgress(), 1);

  // Reopened while it runs, then completed: the sign button comes back with the next contract.
  Screen().Initialize(config.get(), &business);
  EXPECT_FALSE(Shown(kSign));
  // The duration is in minutes and the clock is advanced in seconds. Thirty seconds have already
  // passed, so a full duration on top surely reaches the end.
  h.AdvanceClock(config->Contracts[0].UpgradeDurationInMinutes * 60);
  h.Frames(2);
  EXPECT_FALSE(business.IsTimerRunning);
  EXPECT_EQ(business.CompanyLevel, 2);
  // The finished contract's raise goes into the base income, while the customer and minimums shown
  // next come from Contracts[1].
  EXPECT_FLOAT_EQ(business.BaseIncomePerHour, config->PassiveIncome + config->Contracts[0].IncreaseIncomePerHour);
  EXPECT_EQ(business.CustomerName, config->Contracts[1].CustomerName);
  EXPECT_TRUE(Shown(std::string(kMain) + "ContractsPanel/ContractScreen"));
  EXPECT_FALSE(Shown(std::string(kMain) + "ContractsPanel/ContractProgressPanel"));
  EXPECT_TRUE(Shown(kSign));
  EXPECT_FALSE(Interactable(kSign)) << "the next contract asks for more";
}

TEST_F(GasOil, TheLastContractClosesThePanelAndReachesTheTrophy) {
  MyGasAndOilCompany& business = Buy();
  int completed = 0;
  // The subscription lasts as long as this variable. It is declared after the counter it captures,
  // so it ends before the counter does.
  auto subscription = SignalBus<SignalBusLogic::EventArgs>::SubscribeScoped(
      SignalNames::GAS_OIL_CONTRACTS_COMPLETED, [&](const SignalBusLogic::EventArgs&) { ++completed; });
  // Runs from level 1 to MaxLevel - 1, one contract per round. With a highest level of 4 that is
  // three contracts, and the signal may come after the third alone.
  for (int level = 1; level < config->MaxLevel; ++level) {
    // Each new contract brings its own minimums, so the productions are raised again every round.
    MeetMinimums(business);
    business.TryToSignContract();
    ASSERT_TRUE(business.IsTimerRunning) << level;
    // Completes the contract without moving the clock, so no income for hours of play gets mixed
    // in.
    business.SkipUpgradeTimer();
    h.Frames(1);
    EXPECT_EQ(completed, level == config->MaxLevel - 1 ? 1 : 0) << level;
  }
  EXPECT_EQ(business.CompanyLevel, config->MaxLevel);
  EXPECT_FALSE(Shown(std::string(kMain) + "ContractsPanel"));
  EXPECT_FALSE(Shown(std::string(kMain) + "BuildNewWellsButton"));
  // Meeting the figures is not enough at the highest level: there must also be a contract left to
  // sign.
  MeetMinimums(business);
  EXPECT_FALSE(business.IsNotificationActive());
  business.TryToSignContract();
  EXPECT_FALSE(business.IsTimerRunning) << "no contract at the highest level";
  // With no timer running, skipping must do nothing; otherwise the completion signal would be
  // counted twice.
  business.SkipUpgradeTimer();
  EXPECT_EQ(completed, 1);
  // The trophy is read after a couple of frames, which leaves the signal time to reach the save
  // data.
  h.Frames(2);
  EXPECT_TRUE(business.SaveDataService()->IsTrophyReached(TrophyType::MaxLevelGasOilBusiness));
  // Reopened, the screen of a finished business keeps its contracts closed.
  Screen().Initialize(config.get(), &business);
  EXPECT_FALSE(Shown(std::string(kMain) + "ContractsPanel"));
}

// The two hours away are split at the contract's end. With an income of 60 an hour, a raise of 60
// and a contract of 30 minutes, the result is 60 * 30 / 60 + 120 * 90 / 60 = 30 + 180 = 210.
TEST_F(GasOil, TheTimeAwayEarnsTheContractsIncomeFromItsEnd) {
  MyGasAndOilCompany& business = Buy();
  MeetMinimums(business);
  business.TryToSignContract();
  ASSERT_TRUE(business.IsTimerRunning);
  const float minutes = config->Contracts[0].UpgradeDurationInMinutes;
  const float before = config->PassiveIncome;
  const float after = before + config->Contracts[0].IncreaseIncomePerHour;
  // Leaving at the very start of the contract puts its end exactly its duration into the absence.
  // The formula below needs that duration to be under 120 minutes.
  const base::DateTime exit = business.TimerStartTime;
  const float income = business.CalculateOfflineIncome(exit, exit + base::TimeSpan::FromHours(2), 1);
  EXPECT_NEAR(income, before * minutes / 60 + after * (120 - minutes) / 60, 0.5);
}

TEST_F(GasOil, AClockBeforeTheContractsStartCancelsItWithoutALevel) {
  MyGasAndOilCompany& business = Buy();
  MeetMinimums(business);
  business.TryToSignContract();
  ASSERT_TRUE(business.IsTimerRunning);
  // Moving the start five minutes ahead puts the clock before it, just as turning the clock back
  // would, and leaves the rest of the game's time alone.
  business.TimerStartTime = business.TimerStartTime + base::TimeSpan::FromMinutes(5);
  h.Frames(1);
  EXPECT_FALSE(business.IsTimerRunning);
  // Neither the level nor the base income may move, since a contract that is called off has earned
  // nothing.
  EXPECT_EQ(business.CompanyLevel, 1);
  EXPECT_FLOAT_EQ(business.BaseIncomePerHour, config->PassiveIncome);
  EXPECT_TRUE(Shown(std::string(kMain) + "ContractsPanel/ContractScreen"));
}

TEST_F(GasOil, ARestartRestoresTheBusinessWithItsLevelsContractFromTheConfiguration) {
  MyGasAndOilCompany& business = Buy();
  MeetMinimums(business);
  business.TryToSignContract();
  business.SkipUpgradeTimer();
  // Set by hand so that the restored figure can be recognized as the one from the file.
  business.CurrentGasProduction = 123;
  h.Quit();
  // An edited file names another customer; the configuration's contract of the level wins.
  nlohmann::json saved = SavedFile();
  ASSERT_TRUE(saved.is_object());
  // Quit comes before the edit, as a save on the way out would overwrite it. Only fields that the
  // level's contract defines are changed; the production stays as saved.
  saved["GasOilData"][0]["CustomerName"] = "Somebody Else";
  saved["GasOilData"][0]["GasMinRequared"] = 1;
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // restart reads it.
  std::ofstream(h.SaveFile("GasOilData.json")) << saved.dump();
  ASSERT_TRUE(h.Restart());
  MyGasAndOilCompany* restored = Restored();
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->CompanyLevel, 2);
  EXPECT_FLOAT_EQ(restored->CurrentGasProduction, 123);
  EXPECT_EQ(restored->CustomerName, config->Contracts[1].CustomerName);
  EXPECT_FLOAT_EQ(restored->GasMinRequared, config->Contracts[1].GasMinimumRequred);
  // The raise of the contract finished before the restart is still in the base income.
  EXPECT_FLOAT_EQ(restored->BaseIncomePerHour, config->PassiveIncome + config->Contracts[0].IncreaseIncomePerHour);
}

TEST_F(GasOil, ADamagedFileIsSetAsideAndRestoresNothing) {
  Buy();
  h.Quit();
  // This is valid JSON of the wrong shape: a number stands where the business's data should be.
  // The loader has to notice that after the parse succeeds.
  std::ofstream(h.SaveFile("GasOilData.json")) << "{\"GasOilData\": [{\"BusinessData\": 7}]}";
  // With the backup gone, the damaged file is the sole source left, so an empty portfolio is the
  // expected result.
  std::filesystem::remove(h.SaveFile("GasOilData.backup.json"));
  ASSERT_TRUE(h.Restart());
  EXPECT_EQ(Restored(), nullptr);
  // The unusable file is kept under another name instead of being lost.
  EXPECT_TRUE(std::filesystem::exists(h.SaveFile("GasOilData.damaged.json")));
}

}  // namespace

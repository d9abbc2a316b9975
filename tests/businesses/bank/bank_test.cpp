// The bank through the real main scene: bought the way the catalog buys it, its screen opened by
// the portfolio, the player tapping the screen; its model's steps online and over an absence;
// restarts on the same save folder; the journal's reversal.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "businesses/services/bank/bank_config.h"
#include "businesses/services/bank/bank_save.h"
#include "businesses/services/bank/bank_screen.h"
#include "businesses/services/bank/my_bank_company.h"
#include "companies/portfolio/my_companies.h"
#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_records.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/resources.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"

namespace {

using base::DateTime;
using base::TimeSpan;
using Companies::BankConfig;
using Companies::MyBankCompany;
using Screens::BankScreen;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// Ends in a slash, so the helpers below take paths relative to the screen's root object.
constexpr const char* kScreen = "BankScreen/";

struct Bank : ::testing::Test {
  testsupport::GameHarness h;
  std::shared_ptr<const BankConfig> config;

  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // scene that did not boot.
    ASSERT_TRUE(h.BootToMain());
    // Expected figures are mostly read from this asset rather than written out, so they follow a
    // change of its prices and capacities.
    config = engine::Resources::Load<BankConfig>("Businesses/Bank");
    ASSERT_NE(config, nullptr);
  }

  PlayerWallet& Wallet() { return *h.FindObjectOfType<PlayerWallet>(); }
  BankScreen& Screen() { return *h.FindObjectOfType<BankScreen>(); }
  Companies::MyCompanies& Portfolio() { return *h.FindObjectOfType<Companies::MyCompanies>(); }

  void SetBalance(double target) {
    // Posts the difference as an ordinary money movement instead of writing the balance, so
    // whatever listens to the wallet reacts as in play. With 400 in the wallet and a target of
    // 1000 it posts 600; a target below the balance posts a negative amount.
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(target - Wallet().BalanceValue(),
                                                  Services::MoneyMovementCatalog::TypeReward, "test_grant"));
  }
  MyBankCompany& Buy(double balance = 1e7) {
    SetBalance(balance);
    Portfolio().Initialize(config.get(), "Harbour Trust", 0);
    h.Frames(1);
    // The purchase is taken from the end of the portfolio's list, so this relies on new companies
    // being appended.
    auto* bank = dynamic_cast<MyBankCompany*>(Portfolio().MyBusinessCompanies().back());
    EXPECT_NE(bank, nullptr);
    return *bank;
  }
  // Gives the first bank in the portfolio, or null when there is none, which the damaged file test
  // expects. References from before a restart belong to the old scene, so tests look the bank up
  // again through this.
  MyBankCompany* Restored() {
    for (Companies::MyCompany* company : Portfolio().MyBusinessCompanies())
      if (auto* bank = dynamic_cast<MyBankCompany*>(company)) return bank;
    return nullptr;
  }
  std::string Text(const std::string& path) {
    auto* text = h.Component<ui::Text>(kScreen + path);
    // A wrong path yields a marker text, so the comparison fails with a readable message instead
    // of dereferencing null.
    return text ? text->text() : "<missing>";
  }
  bool Shown(const std::string& path) {
    engine::GameObject* g = h.Find(kScreen + path);
    // Takes the parents into account: a child of a hidden panel counts as hidden even if it is
    // active itself. An object that is not found also reads as hidden.
    return g && g->activeInHierarchy();
  }
  // A file that cannot be opened gives an empty string, so a search in it simply finds nothing.
  std::string BankFile(const std::string& name = "BankData.json") {
    std::ifstream file(h.SaveFile(name));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // The bank in a chosen state of the model.
  static void SetModel(MyBankCompany& bank, float deposit, float loan, float funds, float capacity) {
    // The rates go through the bank's own method, the other two are plain fields. They are written
    // last, so the funds and capacity asked for are the ones that stand.
    bank.ChangeRates(deposit, loan);
    bank.TotalFunds = funds;
    bank.CurrentMaxCapacity = capacity;
  }
  // The model's state, to run the same bank twice from it.
  struct ModelState {
    // The base income belongs to the state because an absence pays its time at the current rate
    // until a step changes it.
    float deposit, loan, funds, capacity, base;
  };
  static ModelState StateOf(const MyBankCompany& bank) {
    return {bank.DepositInterest, bank.LoanInterest, bank.TotalFunds, bank.CurrentMaxCapacity, bank.BaseIncomePerHour};
  }
  static void Reset(MyBankCompany& bank, const ModelState& state) {
    SetModel(bank, state.deposit, state.loan, state.funds, state.capacity);
    // SetModel does not cover the income rate, so it is put back separately.
    bank.BaseIncomePerHour = state.base;
  }
  // Expands the vault once, paid and skipped.
  static void ExpandOnce(MyBankCompany& bank) {
    // The balance has to cover the next price, otherwise no timer starts and the assertion fails.
    // Skipping the timer completes the level without moving the clock.
    bank.StartUpgrade();
    ASSERT_TRUE(bank.IsTimerRunning);
    bank.SkipUpgradeTimer();
  }
};

// ---- The model

struct StepCase {
  const char* name;
  // The state before the step; the row below holds the figures expected after it.
  float deposit, loan, funds, capacity;
  float depositors, fundsAfter, contribution, circulation, creditIncome, base;
};

// Joins the fixture's booted scene with a parameter, so each case gets a fresh game and a newly
// bought bank.
class ModelStep : public Bank, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ModelStep, GivesTheFiguresOfOneStep) {
  const StepCase& c = GetParam();
  MyBankCompany& bank = Buy();
  // Replaces what the purchase's own first step left behind, so the expected figures depend on the
  // case alone.
  SetModel(bank, c.deposit, c.loan, c.funds, c.capacity);
  bank.CalculateNetIncome();
  EXPECT_NEAR(bank.DepositorsMoney, c.depositors, 0.01);
  // The vault caps the funds: in the full case 39.556 of depositors' money is still computed, but
  // the funds stay at 5000.
  EXPECT_NEAR(bank.TotalFunds, c.fundsAfter, 0.01);
  EXPECT_NEAR(bank.DepositsContribution, c.contribution, 0.01);
  EXPECT_NEAR(bank.CreditCirculation, c.circulation, 0.01);
  EXPECT_NEAR(bank.CreditIncome, c.creditIncome, 0.01);
  // The base income is the credit income less the deposits' cost. With low rates, 1004.346 at 6.3
  // % costs 63.274 and 952.214 lent at 7.8 % brings 74.273, leaving 10.999. At the highest rates
  // 374.22 - 425 gives -50.78, so the result may be negative and must not be clamped to zero.
  EXPECT_NEAR(bank.BaseIncomePerHour, c.base, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelStep,
    ::testing::Values(StepCase{"LowRates", 6.3f, 7.8f, 1000, 5000, 4.346f, 1004.346f, 63.274f, 952.214f, 74.273f,
                               10.999f},
                      StepCase{"FullVaultAtTheHighestRates", 8.5f, 10.8f, 5000, 5000, 39.556f, 5000, 425, 3465,
                               374.22f, -50.78f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BankModel, TheCreditShareFollowsTheLoanRate) {
  // The share is 1 up to a rate of 7.2 and 0.7 from 10.8 on, falling in a straight line between
  // them by a twelfth per percentage point: at 9 it is 1 - 1.8 / 12 = 0.85. The cases at 6 and 12
  // hold the flat ends.
  const std::pair<float, float> cases[] = {{6, 1}, {7.2f, 1}, {7.8f, 0.95f}, {9, 0.85f}, {10.8f, 0.7f}, {12, 0.7f}};
  for (const auto& [loan, share] : cases) EXPECT_NEAR(MyBankCompany::CreditShare(loan), share, 1e-6) << loan;
}

TEST_F(Bank, APurchaseStepsOnceOpensItsScreenAndAppliesTheStartingRatesOnce) {
  MyBankCompany& bank = Buy();
  EXPECT_TRUE(Screen().gameObject().activeSelf());
  EXPECT_EQ(Screen().CurrentCompany(), &bank);
  EXPECT_FLOAT_EQ(bank.DepositInterest, config->MinDepositInterestRate);
  EXPECT_FLOAT_EQ(bank.LoanInterest, config->MinLoanInterestRate);
  // The flag is cleared once the starting rates are in, which is what keeps the second visit below
  // from applying them again.
  EXPECT_FALSE(bank.IsFirstAccept);
  EXPECT_GT(bank.TotalFunds, config->Price) << "the first step at once";
  EXPECT_FLOAT_EQ(bank.CurrentMaxCapacity, config->StartMaximumCapacity);
  EXPECT_FLOAT_EQ(bank.MaxCapacityAfterUpgrade, config->BankUpgradings[0].MaximumCapacityAfterUpgrade);
  EXPECT_GT(bank.IncomePerHour, 0);
  EXPECT_EQ(Text("Figures/DepositInterestText"), "6.30 %");
  EXPECT_EQ(Text("Figures/LoanInterestText"), "7.80 %");
  EXPECT_FALSE(Shown("PercentageSetting"));
  // The next visit changes no rate, even one the player moved without applying.
  Screen().SliderDeposit_Clicked(8);
  Screen().Initialize(config.get(), &bank);
  EXPECT_FLOAT_EQ(bank.DepositInterest, config->MinDepositInterestRate);
}

TEST_F(Bank, TheModelStepsEveryThreeMinutesOfPlay) {
  MyBankCompany& bank = Buy();
  int steps = 0;
  // Counts steps by the signal they send. Subscribing after the purchase leaves its immediate
  // first step out of the count, and the handle is held so the subscription lasts through the
  // test.
  auto subscription = SignalBus<SignalBusLogic::EventArgs>::SubscribeScoped(
      SignalNames::UPDATE_FINANCE, [&](const SignalBusLogic::EventArgs&) { ++steps; });
  const float funds = bank.TotalFunds;
  // One second short of the 180 second interval. The next two seconds cross it once, and 360 more
  // bring the total to 541, past the marks at 360 and 540.
  h.Play(179);
  EXPECT_EQ(steps, 0);
  h.Play(2);
  EXPECT_EQ(steps, 1);
  EXPECT_GT(bank.TotalFunds, funds);
  h.Play(360);
  EXPECT_EQ(steps, 3);
}

// ---- Rates

TEST(BankRates, ASliderValueGoesToTheStepThenToTheCentHalvesToEvenThenIntoItsRange) {
  const struct {
    // Each stage has a case: 7.26 on 0.1 goes to 7.3; 6.5 on 1 is a tie that goes to the even 6
    // and is then raised to 6.3; 7.5 goes to the even 8; 10.6 goes to 11 and is lowered to 10.8.
    // Both ends of the range stay where they are even on a step of 1, which would otherwise push
    // them out.
    float value, step, pending;
  } cases[] = {{7.26f, 0.1f, 7.3f}, {6.5f, 1, 6.3f}, {7.5f, 1, 8}, {8.04f, 0.1f, 8.0f},
               {9.99f, 0.01f, 9.99f}, {10.6f, 1, 10.8f}, {6.3f, 1, 6.3f}, {10.8f, 1, 10.8f}};
  for (const auto& c : cases)  // the range of a bank's sliders: 6.3 to 10.8
    EXPECT_FLOAT_EQ(BankScreen::PendingValue(c.value, c.step, 6.3f, 10.8f), c.pending) << c.value << " on " << c.step;
}

TEST_F(Bank, TheRatesPanelSetsBothRatesOnlyWhenApplied) {
  MyBankCompany& bank = Buy();
  ASSERT_TRUE(h.Click(std::string(kScreen) + "PercentageSettingButton")) << h.LastError();
  EXPECT_TRUE(Shown("PercentageSetting"));
  // Setting the slider's value notifies the screen as a drag would, so the pending rate and its
  // label change at once.
  Screen()._sliderDeposit->SetValue(7.26f);
  Screen()._sliderLoan->SetValue(9.04f);
  EXPECT_EQ(Text("PercentageSetting/Card/DepositValueText"), "Rate: 7.30 %");
  EXPECT_EQ(Text("PercentageSetting/Card/LoanValueText"), "Rate: 9.00 %");
  EXPECT_FLOAT_EQ(bank.DepositInterest, 6.3f) << "nothing changes before the rates are applied";
  ASSERT_TRUE(h.Click(std::string(kScreen) + "PercentageSetting/Card/ResetButton")) << h.LastError();
  // Reset returns the sliders to the bank's own rates. It has to cover the loan slider as well:
  // only the deposit is moved again below, and the loan rate applied is 7.8, not the 9.00 chosen
  // earlier.
  EXPECT_FLOAT_EQ(Screen().CurrentDepositValue(), 6.3f);
  Screen()._sliderDeposit->SetValue(7.26f);
  ASSERT_TRUE(h.Click(std::string(kScreen) + "PercentageSetting/Card/SetTheValuesButton")) << h.LastError();
  EXPECT_FLOAT_EQ(bank.DepositInterest, 7.3f);
  EXPECT_FLOAT_EQ(bank.LoanInterest, 7.8f);
  EXPECT_EQ(Text("Figures/DepositInterestText"), "7.30 %");
  EXPECT_FALSE(Shown("PercentageSetting"));
}

TEST_F(Bank, AStepNeverTakesARateOutOfItsSlidersRange) {
  Buy();
  ASSERT_TRUE(h.Click(std::string(kScreen) + "PercentageSettingButton")) << h.LastError();
  Screen()._sliderStep = 1;  // whole percents: 6.4 rounds to 6, 10.7 to 11
  Screen()._sliderDeposit->SetValue(6.4f);
  Screen()._sliderLoan->SetValue(10.7f);
  // The range is applied after the rounding; in the opposite order the labels would read 6.00 and
  // 11.00.
  EXPECT_EQ(Text("PercentageSetting/Card/DepositValueText"), "Rate: 6.30 %");
  EXPECT_EQ(Text("PercentageSetting/Card/LoanValueText"), "Rate: 10.80 %");
}

// ---- The vault's expansion

TEST_F(Bank, TheExpansionIsPaidSavedAndEnlargesTheVaultAtItsEnd) {
  MyBankCompany& bank = Buy();
  // Read after the purchase, so the difference below is the expansion's price alone.
  const double balance = Wallet().BalanceValue();
  ASSERT_TRUE(h.Click(std::string(kScreen) + "Expanding/ExpandButton")) << h.LastError();
  EXPECT_TRUE(bank.IsTimerRunning);
  // The whole price leaves the wallet at the start, not when the vault grows.
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), balance - config->BankUpgradings[0].UpgradePrice);
  // The running timer is on disk right after the click, without waiting for a quit. The search
  // matches the text exactly, including the space after the colon.
  EXPECT_NE(BankFile().find("\"IsTimerRunning\": true"), std::string::npos) << BankFile();
  EXPECT_FALSE(Shown("Expanding/ExpandButton"));
  h.Frames(1);
  // rfind with position 0 is a test for a prefix; the minutes and seconds after it depend on the
  // clock and are left out.
  EXPECT_EQ(Text("Expanding/UpgradeTimerText").rfind("Expand in progress: 00:", 0), 0u) << Text("Expanding/UpgradeTimerText");
  // One second past the end, then frames for the running game to notice that the time is up.
  h.AdvanceClock(config->BankUpgradings[0].UpgradeDurationInMinutes * 60 + 1);
  h.Frames(2);
  EXPECT_FALSE(bank.IsTimerRunning);
  EXPECT_EQ(bank.CompanyLevel, 2);
  EXPECT_FLOAT_EQ(bank.CurrentMaxCapacity, config->BankUpgradings[0].MaximumCapacityAfterUpgrade);
  // BankUpgradings is indexed from the level left: entry 0 leads from level 1 to 2, so at level 2
  // the price on offer is entry 1.
  EXPECT_FLOAT_EQ(bank.UpgradePrice, config->BankUpgradings[1].UpgradePrice);
  EXPECT_FLOAT_EQ(bank.Capitalization, config->Price + config->BankUpgradings[0].UpgradePrice);
  EXPECT_TRUE(Shown("Expanding/ExpandButton"));
  EXPECT_FALSE(Shown("Expanding/UpgradeTimerText"));
}

TEST_F(Bank, AnUnaffordableExpansionChangesNothing) {
  MyBankCompany& bank = Buy();
  // Shows that the button starts out enabled, so the disabled state checked below comes from the
  // lower balance.
  EXPECT_TRUE(h.Component<ui::Button>(std::string(kScreen) + "Expanding/ExpandButton")->IsInteractable());
  SetBalance(config->BankUpgradings[0].UpgradePrice - 1);
  ASSERT_FALSE(bank.CanUpgrade());
  // No frame runs after the balance changes: the button has to follow the money signal itself.
  EXPECT_FALSE(h.Component<ui::Button>(std::string(kScreen) + "Expanding/ExpandButton")->IsInteractable());
  // Calls the handler directly, since a disabled button would not pass on a click. The refusal has
  // to hold behind the button too, leaving both the timer and the balance alone.
  Screen().ExpandButton_Clicked();
  EXPECT_FALSE(bank.IsTimerRunning);
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), config->BankUpgradings[0].UpgradePrice - 1);
}

TEST_F(Bank, TheHighestLevelHidesTheExpansionForGood) {
  MyBankCompany& bank = Buy(1e8);  // every expansion affordable
  // Another business's completion leaves the screen as it is.
  const std::string price = Text("Expanding/UpgradePriceText");
  Screen().ExpandButton_Clicked();
  ASSERT_TRUE(bank.IsTimerRunning);
  // The completion signal carries a company's ID. The screen must compare it with its own bank's,
  // or another company's timer would bring the expand button back while this expansion still runs.
  SignalBus<SignalBusLogic::SignalArgs<int>>::Fire(SignalNames::COMPANY_TIMER_COMPLETED,
                                                   SignalBusLogic::SignalArgs<int>(bank.CompanyID + 1));
  EXPECT_FALSE(Shown("Expanding/ExpandButton"));
  bank.SkipUpgradeTimer();
  // The bank's own completion does refresh the screen: the price shown is now that of the next
  // level.
  EXPECT_NE(Text("Expanding/UpgradePriceText"), price);
  while (bank.CompanyLevel < bank.MaxLevel()) ExpandOnce(bank);
  EXPECT_FLOAT_EQ(bank.CurrentMaxCapacity, config->BankUpgradings.back().MaximumCapacityAfterUpgrade);
  EXPECT_FALSE(Shown("Expanding"));
  // With no expansion left and no timer running, a skip must not raise the level any further.
  bank.SkipUpgradeTimer();
  EXPECT_EQ(bank.CompanyLevel, bank.MaxLevel());
  // Opening the screen again sets up its parts afresh, and the expansion block has to stay hidden
  // then as well.
  Screen().Initialize(config.get(), &bank);
  EXPECT_FALSE(Shown("Expanding"));
}

TEST_F(Bank, AReversalRestartsTheFundsInTheVaultOfTheLevelLeft) {
  MyBankCompany& bank = Buy();
  ExpandOnce(bank);
  ExpandOnce(bank);
  // Two finished expansions make level 3; a third is then left running, so the reversal meets both
  // a completed upgrade and one in progress.
  ASSERT_EQ(bank.CompanyLevel, 3);
  bank.StartUpgrade();  // running, refunded too
  const double balance = Wallet().BalanceValue();
  // While the timer runs this is still the price of the expansion in progress, the amount expected
  // back for it.
  const float running = bank.UpgradePrice;
  const float paid = config->BankUpgradings[1].UpgradePrice;
  const float capitalization = bank.Capitalization;
  bank.ReduceCompanyUpgrade(Services::PiggyBank::CompanyUpgradeRecord(DateTime::FromUnixSeconds(0),
                                                                      DateTime::FromUnixSeconds(1), bank.CompanyID,
                                                                      paid, 1));
  EXPECT_EQ(bank.CompanyLevel, 2);
  EXPECT_FALSE(bank.IsTimerRunning);
  EXPECT_DOUBLE_EQ(Wallet().BalanceValue(), balance + running + paid);
  // The wallet gets both amounts back, but the capitalization falls only by the finished upgrade:
  // the running one had not been added to it.
  EXPECT_FLOAT_EQ(bank.Capitalization, capitalization - paid);
  // Level 2 has the vault that the first expansion gave, entry 0 of the list.
  EXPECT_FLOAT_EQ(bank.CurrentMaxCapacity, config->BankUpgradings[0].MaximumCapacityAfterUpgrade);
  EXPECT_FLOAT_EQ(bank.UpgradePrice, config->BankUpgradings[1].UpgradePrice);
  // The funds restart from the price, then one step.
  EXPECT_GT(bank.TotalFunds, config->Price);
  // The upper bound shows that the funds built up before the reversal are gone and that no long
  // run of steps followed it.
  EXPECT_LT(bank.TotalFunds, config->Price * 1.01f);
}

// ---- Offline

struct AbsenceCase {
  const char* name;
  double seconds;
  // Applied before one extra step in the test, so the absence itself starts slightly fuller than
  // this share; a share of 1 starts with the vault full.
  float fill;  // the funds' share of the vault at the exit
  int steps;   // the model steps the absence runs
};

class Absence : public Bank, public ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(Absence, StepsEveryThreeMinutesUntilTheVaultIsFull) {
  const AbsenceCase& c = GetParam();
  MyBankCompany& bank = Buy();
  const float capacity = config->StartMaximumCapacity;
  SetModel(bank, 8.5f, 7.8f, capacity * c.fill, capacity);
  // Brings the income rate in line with the rates and funds just set. Without it, time before the
  // first offline step would be paid at the rate left from the purchase.
  bank.CalculateNetIncome();
  const ModelState start = StateOf(bank);
  // The same bank stepped by hand first, paying each step's rate for the three minutes after it.
  double expected = 0;
  double left = c.seconds;
  int steps = 0;
  // Stepping ends when less than three minutes are left or the vault is full. Ten minutes give
  // three steps with 60 seconds over; a full vault gives none.
  for (; left >= 180 && bank.TotalFunds < capacity; left -= 180, ++steps) {
    bank.CalculateNetIncome();
    expected += bank.BaseIncomePerHour * 180 / 3600;
  }
  // Whatever time remains is paid at the last rate: 60 seconds after ten minutes, all 179 of the
  // short case, the whole hour for a vault that was already full.
  expected += bank.BaseIncomePerHour * left / 3600;
  EXPECT_EQ(steps, c.steps);
  const float fundsAfter = bank.TotalFunds;
  // Both runs must begin from the same state, since the steps by hand have changed the funds and
  // the rate.
  Reset(bank, start);

  const DateTime exit = DateTime::FromCivil(2026, 3, 2, 10, 0, 0);
  const float income = bank.CalculatePreciseOfflineIncome(exit, exit + TimeSpan::FromSeconds(c.seconds));
  // The tolerance is relative, as the amounts differ widely between cases and a float result is
  // compared with a sum kept in double.
  EXPECT_NEAR(income, expected, std::abs(expected) * 1e-5);
  EXPECT_FLOAT_EQ(bank.TotalFunds, fundsAfter);
  EXPECT_NEAR(bank.LastOfflineBaseIncome, expected, std::abs(expected) * 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, Absence,
                         ::testing::Values(AbsenceCase{"TenMinutes", 600, 0.4f, 3},
                                           AbsenceCase{"UnderOneStep", 179, 0.4f, 0},
                                           AbsenceCase{"FillingTheVault", 3600, 0.98f, 2},
                                           AbsenceCase{"AFullVault", 3600, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bank, ALimitedAbsenceSimulatesItAllAndPaysOnlyThePaidWindow) {
  MyBankCompany& bank = Buy();
  const ModelState start = StateOf(bank);
  const DateTime exit = DateTime::FromCivil(2026, 3, 2, 10, 0, 0);
  const DateTime paidEnd = exit + TimeSpan::FromSeconds(900);
  const DateTime back = exit + TimeSpan::FromSeconds(3600);
  // The reference for the payment: the income of the first 900 seconds, computed on their own.
  const float window = bank.CalculatePreciseOfflineIncome(exit, paidEnd);
  Reset(bank, start);
  bank.CalculatePreciseOfflineIncome(exit, back);
  // The reference for the funds: where the model stands after the full hour. The bank is reset
  // after each reference run, or the next one would start from a fuller vault.
  const float fundsAtReturn = bank.TotalFunds;
  Reset(bank, start);

  const float earned = bank.TotalEarning;
  // The absence runs from exit to back, and the paid window inside it from exit to paidEnd.
  const float paid = bank.CalculateLimitedOfflineIncome(exit, exit, paidEnd, back, 1);
  EXPECT_FLOAT_EQ(bank.TotalFunds, fundsAtReturn) << "the model ran over the whole absence";
  EXPECT_NEAR(paid, window, window * 1e-5);
  // The call books the payment into the total earnings itself; a caller that added it again would
  // count it twice.
  EXPECT_FLOAT_EQ(bank.TotalEarning, earned + paid);
  // An absence of no length pays nothing.
  EXPECT_FLOAT_EQ(bank.CalculateLimitedOfflineIncome(back, back, back, back, 1), 0);
}

TEST_F(Bank, AnUpgradeEndingDuringTheAbsenceEnlargesTheVaultFromThen) {
  MyBankCompany& bank = Buy();
  bank.StartUpgrade();
  // The absence starts together with the timer, so the whole expansion falls inside it.
  const DateTime exit = bank.TimerStartTime;
  // The vault starts full, so the model stands still until the larger capacity arrives.
  SetModel(bank, 8.5f, 7.8f, config->StartMaximumCapacity, config->StartMaximumCapacity);
  // Six minutes beyond the upgrade's end leave time for two steps in the enlarged vault.
  bank.CalculatePreciseOfflineIncome(exit, bank.UpgradeEndTime() + TimeSpan::FromSeconds(360));
  EXPECT_FLOAT_EQ(bank.CurrentMaxCapacity, config->BankUpgradings[0].MaximumCapacityAfterUpgrade);
  EXPECT_GT(bank.TotalFunds, config->StartMaximumCapacity) << "the full vault stepped again once enlarged";
}

// ---- Restarts

TEST_F(Bank, ARestartRestoresTheModelAndANegativeIncome) {
  MyBankCompany& bank = Buy();
  // The highest rates on a full vault make deposits cost more than credit earns, which gives the
  // negative income this test needs to carry through the save.
  SetModel(bank, 8.5f, 10.8f, config->StartMaximumCapacity, config->StartMaximumCapacity);
  bank.UpdateFinancialData();
  ASSERT_LT(bank.BaseIncomePerHour, 0);
  // Copied before quitting, because the bank belongs to the scene that is about to go.
  const ModelState saved = StateOf(bank);
  const float circulation = bank.CreditCirculation;
  h.Quit();
  ASSERT_TRUE(h.BootToMain());
  MyBankCompany* restored = Restored();
  ASSERT_NE(restored, nullptr);
  EXPECT_FLOAT_EQ(restored->DepositInterest, 8.5f);
  EXPECT_FLOAT_EQ(restored->LoanInterest, 10.8f);
  EXPECT_FLOAT_EQ(restored->TotalFunds, saved.funds);
  EXPECT_FLOAT_EQ(restored->CreditCirculation, circulation);
  // Had the flag come back as true, the next visit to the screen would treat the bank as new and
  // apply the starting rates over the restored ones.
  EXPECT_FALSE(restored->IsFirstAccept);
  EXPECT_LT(restored->BaseIncomePerHour, 0);
  EXPECT_NEAR(restored->BaseIncomePerHour, saved.base, 1);
}

TEST_F(Bank, TheSavePairWritesTheBanksAndAFileWithoutItsListLosesToTheBackup) {
  MyBankCompany& bank = Buy();
  Services::SaveDataService& save = *bank.SaveDataService();
  ASSERT_TRUE(Services::SaveBankData(save, Portfolio().MyBusinessCompanies()));
  std::optional<SaveWrappers::BankListWrapper> loaded = Services::LoadBankData(save);
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(loaded->BankData.size(), 1u);
  EXPECT_EQ(loaded->BankData[0].BusinessData.CompanyName, "Harbour Trust");
  EXPECT_FLOAT_EQ(loaded->BankData[0].CurrentTotalFunds, bank.TotalFunds);
  EXPECT_FALSE(loaded->BankData[0].IsFirstAccept);
  // Valid JSON, but without the BankData list. The load must treat it as unusable and turn to the
  // backup rather than report an empty set of banks.
  ASSERT_TRUE(save.SaveData(std::string("{}"), "BankData"));
  loaded = Services::LoadBankData(save);
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(loaded->BankData.size(), 1u);
  EXPECT_EQ(loaded->BankData[0].BusinessData.CompanyName, "Harbour Trust");
}

TEST_F(Bank, ADamagedFileIsSetAsideAndRestoresNoBank) {
  Buy();
  h.Quit();
  // Written after the quit, so the closing game cannot save over it. The text breaks off inside an
  // object and does not parse.
  std::ofstream(h.SaveFile("BankData.json"), std::ios::trunc) << "{\"BankData\": [ {\"BusinessData\": 3";
  // With the backup gone there is nothing to recover the bank from.
  std::filesystem::remove(h.SaveFile("BankData.backup.json"));
  ASSERT_TRUE(h.BootToMain());
  EXPECT_EQ(Restored(), nullptr);
  // The unreadable file is kept under another name, and the game still boots to the main scene
  // without it.
  EXPECT_TRUE(std::filesystem::exists(h.SaveFile("BankData.damaged.json")));
}

}  // namespace

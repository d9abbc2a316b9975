/*
 * Drives one business through a small engine scene with a clock moved by hand, a local time
 * server, a wallet and a journal, and checks its levels, income, refunds, offline sums and saved
 * state. A fixture test calls Load first, since that starts the services, builds the scene and
 * fills the pointers. Buy then sets up the business, Fund pays money in, and Step moves the clock
 * and runs one frame, in which timers are polled. What the business does comes back over the
 * signal bus into the fixture's vectors, which the helpers clear so that a check sees just what
 * followed.
 */
#include "companies/my_company.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "companies/business_config.h"
#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_records.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/json/plain.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"
#include "tests/support/project_services.h"
#include "tests/support/udp_peer.h"

namespace {

using namespace Companies;
using base::DateTime;
using base::TimeSpan;
using Services::PiggyBank::CompanyIncomeRecord;
using Services::PiggyBank::CompanyUpgradeRecord;
using Services::PiggyBank::PiggyBankService;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// NTP counts seconds from 1900: taking off 2,208,988,800 leaves the Unix time 1,767,011,200, which
// is the date noted here.
constexpr uint32_t kNtpSeconds = 3'976'000'000u;  // 2025-12-29T12:26:40Z
// Nearly 63 days after the peer's answer, so device time and network time cannot be mistaken for
// each other.
const DateTime kDeviceNow = DateTime::FromCivil(2026, 3, 2, 9);

// A kind whose configuration carries its own upgrade times.
class TestConfig : public BusinessConfig {
 public:
  std::vector<float> UpgradesTimes;
  float UpgradeMinutes(size_t row) const override {
    // A row past the end gives 0 minutes instead of reading beyond the vector: with three times,
    // row 2 gives 30 and row 3 gives 0.
    return row < UpgradesTimes.size() ? UpgradesTimes[row] : 0;
  }
};

// Like the store kinds, it re-checks its badge on every balance change.
class TestCompany : public MyCompany {
 public:
  void SignalBus_ChangeBalanceValue(const SignalArgs<double>& args) override {
    // The tests look at the badge right after Fund, with no frame between, so the check has to
    // happen inside the signal.
    CheckNotificationStatus(args.Value);
  }
};

// Each pair in the table is the price of an upgrade and what it adds per hour. Row 0 leads from
// level 1 to level 2, so the base runs 100, 150, 230, and three rows take a business to level 4,
// the default maximum. Many expected numbers below come from this table and move with it.
TestConfig MakeConfig(int maxLevel = 4) {
  TestConfig config;
  config.BusinessType = BusinessType::Store;
  config.CompanyType = "Business.Store";
  config.Price = 1000;
  config.PassiveIncome = 100;
  config.UpgradeBusinessInfo = {{200, 50}, {400, 80}, {800, 120}};
  config.MaxLevel = maxLevel;
  // This length and the upgrade times below are in minutes.
  config.RaiseIncomeTimerDuration = 60;
  config.UpgradesTimes = {10, 20, 30};
  return config;
}

// A flat copy of one money movement; a payment has a negative amount, a credit or refund a
// positive one.
struct Movement {
  std::string detail1, operation;
  double amount;
};

// Members are built from top to bottom and destroyed in reverse, and the order matters: the engine
// is given a pointer to the clock, the specialists are built on the save service, and the
// subscriptions stand last so that they end before the vectors their callbacks write to.
struct CompanyFixture : ::testing::Test {
  testsupport::TempDir dir;
  engine::ManualClock clock{kDeviceNow};
  engine::Engine engine{engine::EngineConfig{.clock = &clock, .saveDir = dir.Path().string()}};
  engine::LogCapture logs;
  testsupport::UdpPeer peer{
      [](std::span<const uint8_t> request) { return std::optional(testsupport::SntpAnswer(request, kNtpSeconds, 0)); }};
  testsupport::ProjectServices services;
  // Made in Load, because its constructor needs the save service of the started services.
  std::unique_ptr<IAP::IAPSpecialistsState> specialists;
  TestConfig config = MakeConfig();

  // Not owned by the fixture: these point at components of the loaded scene and stay null until
  // Load has filled them.
  TestCompany* company = nullptr;
  PlayerWallet* wallet = nullptr;
  PiggyBankService* bank = nullptr;

  std::vector<Movement> movements;
  std::vector<int> timerCompleted, boostCompleted;
  std::vector<std::optional<DateTime>> questUpgrades;
  std::vector<SignalBusLogic::SignalSubscription> subscriptions;

  // Quits while the clock, the services and the specialists still exist; the members are destroyed
  // after this.
  void TearDown() override { engine.Quit(); }

  // The services, the wallet, the journal and one business in a main scene.
  void Load(bool networkTimeKnown = false) {
    // Reachability decides whether the time service gets the peer's answer. The assertion after
    // the start confirms the wanted state before a test builds on it.
    engine.SetReachabilityOverride(networkTimeKnown ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : engine::NetworkReachability::NotReachable);
    services.Start(engine, dir.Path().string(), {"127.0.0.1", peer.Port(), 5, 1});
    ASSERT_EQ(services.time->IsCurrentTimeLoaded(), networkTimeKnown);
    // The store kinds' specialist, +50 % once owned.
    auto logistician = std::make_shared<IAP::Configs::IAPSpecialistsConfig>();
    logistician->AndroidProductId = "specialist_logistician";
    logistician->Specialist = IAP::Configs::SpecialistType::Logistician;
    // A percentage of the base: at 100 per hour it adds 50.
    logistician->BoostValue = 50;
    logistician->Avatar = "Specialists/Logistician";
    const std::vector<std::shared_ptr<const IAP::Configs::IAPProductConfig>> products = {logistician};
    specialists = std::make_unique<IAP::IAPSpecialistsState>(*services.save);
    specialists->Initialize(products);
    engine.Scenes().Register("Main", [this](engine::Scene& s) {
      auto& context = s.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
      wallet = &s.CreateGameObject("Wallet").AddComponent<PlayerWallet>();
      // The wallet exists by the time this installer is added, so the binding gets a real pointer.
      // The container makes the bank itself, which is why Load has to search for it afterwards.
      context.AddInstaller([this](di::Container& c) {
        c.Bind<PlayerWallet>().FromInstance(wallet);
        c.Bind<PiggyBankService>().FromNewComponentOnNewGameObject().AsSingle();
        c.Bind<IAP::IAPSpecialistsState>().FromInstance(specialists.get());
      });
      auto& card = s.CreateGameObject("Business");
      company = &card.AddComponent<TestCompany>();
      // The business's screen parts are wired by hand; the tests read the badge, its text and the
      // specialist's button and avatar through these pointers.
      company->_notifiacationIcon = &s.CreateGameObject("Badge", true).AddComponent<ui::Image>();
      company->_notificationText = &s.CreateGameObject("BadgeText", true).AddComponent<ui::Text>();
      company->_specialistButton = &s.CreateGameObject("Specialist", true).AddComponent<ui::Button>();
      company->_specialistAvatar = &s.CreateGameObject("Avatar", true).AddComponent<ui::Image>();
    });
    engine.Scenes().LoadSceneAsync("Main");
    // The scene is built during a frame, so the pointers and the bank can be used only after this
    // step.
    Step(0.02);
    bank = FindBank();
    ASSERT_NE(bank, nullptr);
    // Subscribes last, so that nothing signalled while loading ends up in the vectors.
    Listen();
  }

  PiggyBankService* FindBank() {
    return engine.Scenes().GetSceneByName("Main")->FindObjectOfType<PiggyBankService>();
  }

  void Listen() {
    subscriptions.push_back(SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
        SignalNames::CHANGE_CURRENCY_VALUE, [this](const Services::MoneyMovementArgs& a) {
          // One signal can carry several movements. They are flattened in order, so the sizes
          // checked in the tests count movements, not signals.
          for (const auto& p : a.Movements)
            movements.push_back({p.SourceDetail1, p.SourceDetail2, p.SignedAmount});
        }));
    subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
        SignalNames::COMPANY_TIMER_COMPLETED,
        [this](const SignalArgs<int>& a) { timerCompleted.push_back(a.Value); }));
    subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
        SignalNames::BOOST_INCOME_TIMER_COMPLETED,
        [this](const SignalArgs<int>& a) { boostCompleted.push_back(a.Value); }));
    subscriptions.push_back(SignalBus<Quests::QuestActionArgs>::SubscribeScoped(
        SignalNames::QUEST_ACTION_COMPLETED, [this](const Quests::QuestActionArgs& a) {
          // Other quest actions are dropped, so the size of this vector counts business upgrades.
          if (a.Type == Quests::QuestActionType::UpgradeBusiness) questUpgrades.push_back(a.OccurredAt);
        }));
  }

  // Pays in through the same signal the fixture listens to, then clears the log, so that neither
  // the credit nor anything before it shows up among the company's own payments and refunds.
  void Fund(double amount) {
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(amount, "reward", "test"));
    movements.clear();
  }

  // The clock moves before the frame so that the poll sees the new time. The other way round, an
  // upgrade ending at this step would complete one frame late.
  void Step(double dt) {
    clock.Advance(dt);
    engine.Frame(dt);
  }
  // The whole span passes in a single frame, not in many small ones.
  void StepMinutes(double minutes) { Step(minutes * 60); }
  DateTime Now() const { return services.time->CurrentTime(); }
  // Buys the business fresh at level 1.
  void Buy() { company->Initialize(&config, "Corner Shop", 7, 0); }
  // Levels the business up through its timers.
  void UpgradeTo(int level) {
    // Each round pays the exact price, starts the upgrade and jumps to its end; the duration is
    // read after the start because it differs per level. From level 1, UpgradeTo(3) pays 200 and
    // waits 10 minutes, then pays 400 and waits 20. The target must lie within MaxLevel, as the
    // loop ends only when it is reached.
    while (company->CompanyLevel < level) {
      Fund(company->UpgradePrice);
      company->StartUpgrade();
      StepMinutes(company->TimerDuration.TotalMinutes());
    }
    // The levelling leaves no trace in these two logs, but questUpgrades keeps its entries.
    movements.clear();
    timerCompleted.clear();
  }
};

// ---- Levels, upgrades and capitalization

TEST_F(CompanyFixture, AnUpgradeIsPaidRunsOnItsKindsTimerAndCompletesAtItsEndTime) {
  Load();
  Buy();
  // Read before the 250 comes in, so paying 200 for the upgrade must leave exactly 50 more than
  // this.
  const double balanceBefore = wallet->BalanceValue();
  int badgeChanges = 0;
  company->OnNotificationChanged().Add([&] { ++badgeChanges; });
  Fund(250);
  EXPECT_TRUE(company->IsNotificationActive());  // 250 covers the 200 of the first upgrade
  EXPECT_TRUE(company->_notifiacationIcon->gameObject().activeSelf());
  EXPECT_EQ(company->_notificationText->text(), "1");
  EXPECT_GT(badgeChanges, 0);
  ASSERT_TRUE(company->CanUpgrade());

  // No frame runs between this reading and the start, so both see the same time and the end can be
  // computed from it.
  const DateTime started = Now();
  company->StartUpgrade();
  EXPECT_DOUBLE_EQ(wallet->BalanceValue(), balanceBefore + 50);
  ASSERT_EQ(movements.size(), 1u);
  // The kind's analytics name joined with the id 7 that Buy passes.
  EXPECT_EQ(movements[0].detail1, "store_7");
  EXPECT_EQ(movements[0].operation, "upgrade");
  EXPECT_DOUBLE_EQ(movements[0].amount, -200);
  EXPECT_TRUE(company->IsTimerRunning);
  EXPECT_EQ(company->TimerDuration, TimeSpan::FromMinutes(10));  // the kind's own first upgrade time
  EXPECT_FALSE(company->IsNotificationActive());                 // a running upgrade keeps the badge off
  // Money for any upgrade arrives and the badge is checked again, which shows that the running
  // timer keeps it off and not an empty wallet.
  Fund(1e6);
  EXPECT_FALSE(company->IsNotificationActive());
  EXPECT_FALSE(company->_notifiacationIcon->gameObject().activeSelf());

  StepMinutes(9.9);
  EXPECT_EQ(company->CompanyLevel, 1);
  EXPECT_TRUE(timerCompleted.empty());

  // Together with the 9.9 minutes this lands exactly on the end time, so reaching the end is
  // enough and it need not be passed.
  StepMinutes(0.1);
  EXPECT_FALSE(company->IsTimerRunning);
  EXPECT_EQ(company->CompanyLevel, 2);
  EXPECT_FLOAT_EQ(company->BaseIncomePerHour, 150);
  EXPECT_FLOAT_EQ(company->Capitalization, 1200);  // price plus the upgrade just paid
  EXPECT_FLOAT_EQ(company->UpgradePrice, 400);     // the next row
  // The gain of the next upgrade, from the second row, not the 50 just added.
  EXPECT_FLOAT_EQ(company->IncreaseIncomeValue, 80);
  EXPECT_EQ(timerCompleted, std::vector<int>{7});
  ASSERT_EQ(questUpgrades.size(), 1u);
  EXPECT_EQ(questUpgrades[0], started + TimeSpan::FromMinutes(10));
}

TEST_F(CompanyFixture, AtMaxLevelNoUpgradeIsOfferedAndTheBadgeStaysOff) {
  Load();
  // Set before Buy, so the new business at level 1 is already at its top.
  config.MaxLevel = 1;
  Buy();
  Fund(1e6);
  // Fund has already caused one check through the signal; this asks once more directly, with the
  // same balance.
  company->CheckNotificationStatus(wallet->BalanceValue());
  EXPECT_FALSE(company->IsNotificationActive());
  // Called with no upgrade running: the level must stay and the first row's 50 must not be added
  // to the base.
  company->CompleteUpgrade();
  EXPECT_EQ(company->CompanyLevel, 1);
  EXPECT_FLOAT_EQ(company->BaseIncomePerHour, 100);
}

TEST_F(CompanyFixture, AClockGoneBackPastTheStartCancelsTheUpgradeWithARefund) {
  Load();
  Buy();
  Fund(200);
  company->StartUpgrade();
  // Drops the payment of 200, so the refund is the one movement left to find.
  movements.clear();
  clock.SetUtc(kDeviceNow - TimeSpan::FromHours(1));
  // The cancelling happens in the frame poll, so setting the clock back has no effect until a
  // frame runs.
  Step(0.02);
  EXPECT_FALSE(company->IsTimerRunning);
  EXPECT_EQ(company->CompanyLevel, 1);
  ASSERT_EQ(movements.size(), 1u);
  EXPECT_EQ(movements[0].operation, "refund");
  EXPECT_DOUBLE_EQ(movements[0].amount, 200);
  // The completion signal fires for a cancelled timer too, so a listener cannot take it as proof
  // of a new level.
  EXPECT_EQ(timerCompleted, std::vector<int>{7});
}

// ---- Income per hour

TEST_F(CompanyFixture, IncomePerHourAddsTheSpecialistShareAndTheAdBoostDoublesTheBase) {
  Load();
  specialists->TryAddSpecialist(IAP::Configs::SpecialistType::Logistician);
  struct Case {
    BusinessType type;  // the store's specialist is owned (+50 %), the film studio has none
    bool boost;
    float expected;
  };
  // Both bonuses are taken from the base of 100 and added up: the owned store with an ad earns 100
  // + 50 + 100 = 250, not twice 150. The rows without an ad run first, so no boost from an earlier
  // row is active in them.
  const std::vector<Case> cases = {{BusinessType::MovieStudio, false, 100},
                                   {BusinessType::Store, false, 150},
                                   {BusinessType::MovieStudio, true, 200},
                                   {BusinessType::Store, true, 250}};
  for (const Case& c : cases) {
    const bool specialist = c.type == BusinessType::Store;
    config.BusinessType = c.type;
    Buy();
    // Takes the boost's length from the configuration, so it comes before the ad that starts the
    // boost.
    company->SetIncreaseIncomeData(&config);
    if (c.boost) company->OnAdBoostIncome();
    EXPECT_FLOAT_EQ(company->IncomePerHour, c.expected) << static_cast<int>(c.type) << " " << c.boost;
    EXPECT_FLOAT_EQ(company->SpecialistBonusPerHour(), specialist ? 50 : 0);
    EXPECT_FLOAT_EQ(company->LocalAdBonusPerHour(), c.boost ? 100 : 0);
    EXPECT_EQ(company->_specialistButton->gameObject().activeSelf(), specialist);
    if (specialist) {
      EXPECT_EQ(company->_specialistAvatar->sprite(), "Specialists/Logistician");
    }
  }
}

TEST_F(CompanyFixture, TheAdBoostEndsAtItsEndTimeAndASecondAdDoesNotExtendIt) {
  Load();
  Buy();
  company->SetIncreaseIncomeData(&config);
  company->OnAdBoostIncome();
  const DateTime end = company->BoostEndTime();
  StepMinutes(30);
  // A second ad halfway through: were it to start the hour afresh, the end would move from minute
  // 60 to minute 90.
  company->OnAdBoostIncome();
  EXPECT_EQ(company->BoostEndTime(), end);
  StepMinutes(29.9);
  EXPECT_TRUE(company->IsIncomeIncreased);
  // Minute 60 exactly: as with upgrades, reaching the end time is enough.
  StepMinutes(0.1);
  EXPECT_FALSE(company->IsIncomeIncreased);
  EXPECT_FLOAT_EQ(company->IncomePerHour, 100);
  EXPECT_EQ(boostCompleted, std::vector<int>{7});
}

// ---- Offline income

TEST_F(CompanyFixture, OfflineIncomeIsSplitAtTheBoostEnd) {
  Load();
  Buy();
  company->SetIncreaseIncomeData(&config);  // a 60-minute boost
  company->OnAdBoostIncome();
  // The spans below are counted from here, so the boost covers minutes 0 to 60.
  const DateTime boostStart = company->RaiseTimerStartTime;
  const auto at = [&](double minutes) { return boostStart + TimeSpan::FromMinutes(minutes); };
  struct Case {
    double from, to;  // minutes after the boost started
    float expected;
  };
  // Base 100, boosted 200. From minute 30 to 90, half an hour gives 100 and the next half 50,
  // together 150.
  const std::vector<Case> cases = {
      {0, 60, 200},      // wholly inside: double
      {-120, -60, 100},  // before it: single
      {60, 120, 100},    // after it: single
      {30, 90, 150},     // half inside, cut at its end
      {-60, 120, 400},   // around it: 3 hours plus the boosted one
      {120, 120, 0},     // empty
      {120, 60, 0},      // inverted
  };
  for (const Case& c : cases) {
    const float income = company->CalculatePreciseOfflineIncome(at(c.from), at(c.to));
    EXPECT_NEAR(income, c.expected, 1e-3) << c.from << ".." << c.to;
    // The tracked base leaves the ad boost out: the span from -60 to 120 earns 400 but tracks 300.
    // Empty and inverted spans track 0.
    EXPECT_NEAR(company->LastOfflineBaseIncome, c.to > c.from ? (c.to - c.from) / 60 * 100 : 0, 1e-3);
    // Cleared after each row, so that one row's figure owes nothing to the row before.
    company->ResetOfflineBaseIncomeTracking();
  }
  // One hour at single and one at double income: 300 over 200 is 1.5.
  EXPECT_NEAR(company->GetIncomeMultiplierForPeriod(at(-60), at(60)), 1.5f, 1e-6);
}

TEST_F(CompanyFixture, AnUpgradeEndingDuringTheAbsenceRaisesTheBaseFromItsEndTime) {
  Load();
  Buy();
  Fund(200);
  company->StartUpgrade();  // 10 minutes, +50 per hour
  const DateTime start = company->TimerStartTime;
  const DateTime back = start + TimeSpan::FromMinutes(70);
  // The window opens at minute 40 and closes long after the return, so 30 of the 70 minutes fall
  // inside it, all after the upgrade's end at minute 10.
  company->SetCompaniesIncomeBoostWindow(start + TimeSpan::FromMinutes(40), back + TimeSpan::FromHours(5));

  // The clock never moves here: the absence exists only in the arguments, so no frame can complete
  // the upgrade first.
  const float income = company->CalculateOfflineIncome(start, back, 1);
  // 10 minutes at 100, then 60 at 150.
  EXPECT_NEAR(income, 100.0f / 6 + 150, 1e-3);
  EXPECT_NEAR(company->LastOfflineBaseIncome, 100.0f / 6 + 150, 1e-3);
  // The window is tallied separately and does not raise the income, which equals the plain base
  // above.
  EXPECT_NEAR(company->LastOfflineBaseIncomeInsideCompaniesBoostWindow, 75, 1e-3);  // 30 minutes at 150
  EXPECT_EQ(company->CompanyLevel, 1);  // the frame poll completes it, not the offline sum
  EXPECT_NEAR(company->TotalEarning, income, 1e-3);
}

// ---- The journal

TEST_F(CompanyFixture, WithoutNetworkTimeCompletedUpgradesAndOfflineIncomeAreJournaled) {
  Load(/*networkTimeKnown=*/false);
  Buy();
  Fund(200);
  company->StartUpgrade();
  const DateTime start = company->TimerStartTime;
  // Completes the upgrade in the frame poll, which puts it in the journal before the offline sum
  // is even made.
  StepMinutes(10);
  const float income = company->CalculateOfflineIncome(Now() - TimeSpan::FromHours(2), Now(), 1);

  const auto& records = bank->Records();
  ASSERT_EQ(records.size(), 2u);
  // Income comes first in the list, although the upgrade was completed earlier. Records are held
  // through a common base, so the cast also checks the kind.
  const auto* incomeRecord = dynamic_cast<const CompanyIncomeRecord*>(records[0].get());
  ASSERT_NE(incomeRecord, nullptr);
  EXPECT_EQ(incomeRecord->CompanyId, 7);
  EXPECT_FLOAT_EQ(incomeRecord->Income, income);
  EXPECT_EQ(incomeRecord->TotalEarningShare, income);  // what TotalEarning grew by
  const auto* upgrade = dynamic_cast<const CompanyUpgradeRecord*>(records[1].get());
  ASSERT_NE(upgrade, nullptr);
  EXPECT_EQ(upgrade->StartTime, start);
  EXPECT_EQ(upgrade->EndTime, start + TimeSpan::FromMinutes(10));
  EXPECT_EQ(upgrade->CompanyId, 7);
  // The price that was paid, not the 400 the next upgrade now costs.
  EXPECT_FLOAT_EQ(upgrade->UpgradePrice, 200);
  EXPECT_EQ(upgrade->UpgradeCount, 1);
}

TEST_F(CompanyFixture, OnceNetworkTimeIsKnownNothingIsJournaled) {
  Load(/*networkTimeKnown=*/true);
  Buy();
  // A completed upgrade and an offline sum, the two events that leave records when network time is
  // unknown.
  UpgradeTo(2);
  company->CalculateOfflineIncome(Now() - TimeSpan::FromHours(2), Now(), 1);
  // Shows that an upgrade really completed, so the empty journal is not just the result of nothing
  // happening.
  EXPECT_EQ(company->CompanyLevel, 2);
  EXPECT_TRUE(bank->Records().empty());
}

// ---- Reversal

TEST_F(CompanyFixture, ReducingAnUpgradeUndoesItAndRefundsARunningOneToo) {
  Load();
  Buy();
  UpgradeTo(3);  // base 100 + 50 + 80
  Fund(800);
  company->StartUpgrade();  // the third upgrade runs
  movements.clear();

  // Undoes the second upgrade, which cost 400 and added 80: level 3 goes to 2, the base from 230
  // to 150. The running third upgrade was bought on top of it, so it is cancelled and refunded
  // first.
  company->ReduceCompanyUpgrade(CompanyUpgradeRecord(Now(), Now(), 7, 400, 1));
  EXPECT_FALSE(company->IsTimerRunning);
  EXPECT_EQ(company->CompanyLevel, 2);
  EXPECT_FLOAT_EQ(company->BaseIncomePerHour, 150);
  EXPECT_FLOAT_EQ(company->IncomePerHour, 150);
  EXPECT_FLOAT_EQ(company->Capitalization, 1200);
  EXPECT_FLOAT_EQ(company->UpgradePrice, 400);
  ASSERT_EQ(movements.size(), 2u);
  EXPECT_EQ(movements[0].operation, "refund");
  EXPECT_DOUBLE_EQ(movements[0].amount, 800);  // the running one
  EXPECT_EQ(movements[1].operation, "refund");
  EXPECT_DOUBLE_EQ(movements[1].amount, 400);  // the journaled one
  // Just the cancelled timer signals; taking back a completed upgrade does not.
  EXPECT_EQ(timerCompleted, std::vector<int>{7});
}

// ---- Bounded table reads

TEST_F(CompanyFixture, ALevelOutsideTheTableKeepsTheNearestRowWithAWarning) {
  Load();
  config.MaxLevel = 6;  // the table has three rows: levels 4 and 5 have none
  Buy();
  // Level 5 asks for row 4, while the last row is 2, so its price of 800 and gain of 120 stay in
  // use. The level itself is still set to 5.
  company->SetUpgradeData(5);
  EXPECT_EQ(company->CompanyLevel, 5);
  EXPECT_FLOAT_EQ(company->UpgradePrice, 800);
  EXPECT_FLOAT_EQ(company->IncreaseIncomeValue, 120);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "level row 4 is outside the table of 3 rows"));

  // Undoing an upgrade at level 1 would read row -1: the business stays at level 1.
  company->SetUpgradeData(1);
  // Read here and compared afterwards, so the check holds whatever the jumps between levels left
  // in the base.
  const float base = company->BaseIncomePerHour;
  company->ReduceCompanyUpgrade(CompanyUpgradeRecord(Now(), Now(), 7, 200, 1));
  EXPECT_EQ(company->CompanyLevel, 1);
  EXPECT_FLOAT_EQ(company->BaseIncomePerHour, base);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "stops at level 1"));
}

// ---- The saved common state

TEST_F(CompanyFixture, TheCommonStateIsWrittenInOrderAndRestoredByItsRules) {
  Load();
  Buy();
  company->SetIncreaseIncomeData(&config);
  // No ad has been watched, so the boost's start is still unset when the state is written.
  GeneralBusinessData written = company->ToGeneralBusinessData();
  EXPECT_EQ(written.RaiseTimerStartTime, -62135596800);  // the minimum date
  const std::string text = serial::ToJson(written);
  // Position 1 is right behind the opening brace, so the name must be the first key. The order is
  // checked in the text because looking up keys in a parsed object would not show it.
  EXPECT_EQ(text.find("\"CompanyName\""), 1u);
  EXPECT_LT(text.find("\"TimerStartTime\""), text.find("\"RaiseIncomeTimerDuration\""));

  const int64_t now = Now().UnixSeconds();
  struct Case {
    std::string name;
    GeneralBusinessData data;
    int64_t expectTimerStart;
    float expectBase;
    DateTime expectRaiseStart;
  };
  GeneralBusinessData future;
  // A start an hour ahead is pulled back to now, while the 600 seconds are kept whole.
  future.TimerStartTime = now + 3600;
  future.TimerDuration = 600;
  future.IsTimerRunning = true;
  future.BaseIncomePerHour = 300;
  future.IncomePerHour = 600;
  future.RaiseTimerStartTime = -62135596800;
  // Copies the first record, so the income of 600 that replaces the missing base comes from there.
  GeneralBusinessData past = future;
  past.TimerStartTime = now - 60;
  past.BaseIncomePerHour = 0;  // an old record without its base: the income stands in
  past.RaiseTimerStartTime = now - 120;
  past.RaiseIncomeTimerDuration = 5;  // ignored: the configuration's length is taken
  const std::vector<Case> cases = {
      {"future start", future, now, 300, DateTime::MinValue()},
      {"past start", past, now - 60, 600, DateTime::FromUnixSeconds(now - 120)},
  };
  for (const Case& c : cases) {
    // The same company takes both records in turn, so the second must fully replace what the first
    // left.
    company->RestoreGeneralBusinessData(&config, c.data);
    EXPECT_EQ(company->TimerStartTime.UnixSeconds(), c.expectTimerStart) << c.name;
    EXPECT_EQ(company->TimerDuration, TimeSpan::FromSeconds(600)) << c.name;
    EXPECT_FLOAT_EQ(company->BaseIncomePerHour, c.expectBase) << c.name;
    EXPECT_EQ(company->RaiseTimerStartTime, c.expectRaiseStart) << c.name;
    EXPECT_EQ(company->RaiseIncomeTimerDuration, TimeSpan::FromMinutes(60)) << c.name;
  }
}

TEST(BusinessConfigTest, EveryKindHasItsAnalyticsName) {
  // The position is the enum's value, so Store must be 2 and MovieStudio 17; a kind added in the
  // middle shifts the names after it.
  const std::vector<std::string> names = {"salon",           "factory",        "store",        "clothing_brand",
                                          "holding_company", "space_agency",   "clinic",       "vetclinic",
                                          "plastic_surgery", "energy_company", "construction", "insurance",
                                          "it_company",      "delivery",       "taxi",         "mma",
                                          "autorepair",      "movie_studio"};
  for (int i = 0; i < 18; ++i) EXPECT_EQ(GetBusinessNameForEvent(static_cast<BusinessType>(i)), names[i]);
  // The first value past the end and the last before the start: both must give the fallback name
  // and not read outside the names.
  EXPECT_EQ(GetBusinessNameForEvent(static_cast<BusinessType>(18)), "unknown");
  EXPECT_EQ(GetBusinessNameForEvent(static_cast<BusinessType>(-1)), "unknown");
}

}  // namespace

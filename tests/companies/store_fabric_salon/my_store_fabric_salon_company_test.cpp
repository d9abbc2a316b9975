/*
 * Drives a salon, factory or store business through creation, timed upgrades, saving and reversal,
 * in a small scene with a wallet and a piggy bank. Tests initialize the company from a
 * configuration and a star variant from 0 to 2, pay through the currency signal and move a manual
 * clock together with the engine's frames. Signals fired along the way are collected in the
 * fixture, so a test clears them before the part it checks. A second company in the scene receives
 * saved records, which keeps restored state apart from the live one.
 */
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "companies/store_fabric_salon/store_fabric_salon_save.h"
#include "core/piggybank/piggy_bank_records.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "tests/support/harness.h"
#include "tests/support/project_services.h"
#include "tests/support/udp_peer.h"

namespace {

using namespace Companies;
using base::DateTime;
using base::TimeSpan;
using Services::PiggyBank::CompanyUpgradeRecord;
using Services::PiggyBank::PiggyBankService;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// Too large for a signed 32-bit integer, so the unsigned type and suffix have to stay.
constexpr uint32_t kNtpSeconds = 3'976'000'000u;
const DateTime kDeviceNow = DateTime::FromCivil(2026, 3, 2, 9);

// A kind of another class, to check that it is refused or skipped.
class PlainConfig : public BusinessConfig {};
class PlainCompany : public MyCompany {};

// Distinct numbers per variant so a test sees which table was read.
StoreFabricSalonSO MakeConfig(BusinessType type) {
  StoreFabricSalonSO c;
  c.BusinessType = type;
  c.CompanyType = "Businesses.Types.Store";
  c.Price = 300;
  c.PassiveIncome = 30;
  // Each row is a price and an income step. Row 0 serves the upgrade from level 1 to 2, so five
  // rows carry a business to level 6, the MaxLevel below.
  c.UpgradeBusinessInfo = {{100, 10}, {200, 20}, {300, 30}, {400, 40}, {500, 50}};
  c.UpgradesTimes = {1, 2, 3, 4, 5};
  c.MaxLevel = 6;
  // Applies to the two-star factory only. Two-star salons and stores still go up to MaxLevel.
  c.MaxLevelForTwoStars = 4;
  c.RaiseIncomeTimerDuration = 90;
  c.TwoStarsPrice = 1500;
  c.TwoStarsIncome = 160;
  c.TwoStarsLevelUpgrade = {{1000, 100}, {2000, 200}};  // shorter than the levels it serves
  c.UpgradesTimesTwoStars = {10, 20};
  c.ThreeStarsPrice = 7500;
  c.ThreeStarsIncome = 900;
  c.ThreeStarsLevelUpgrade = {{5000, 500}, {6000, 600}, {7000, 700}, {8000, 800}, {9000, 900}};
  c.UpgradesTimesThreeStars = {30, 40, 50, 60, 70};
  return c;
}

// Member order matters here. The engine keeps a pointer to the clock and works in the temporary
// directory, so both are declared before it and destroyed after it. The subscriptions come last
// and go first, before the vectors their handlers write to.
struct SfsFixture : ::testing::Test {
  testsupport::TempDir dir;
  engine::ManualClock clock{kDeviceNow};
  engine::Engine engine{engine::EngineConfig{
      .clock = &clock, .saveDir = dir.Path().string(), .dataDir = std::string(GM_SOURCE_DIR) + "/data"}};
  engine::LogCapture logs;
  // Answers time requests on the local machine with a fixed time, so no test depends on a real
  // time server.
  testsupport::UdpPeer peer{
      [](std::span<const uint8_t> request) { return std::optional(testsupport::SntpAnswer(request, kNtpSeconds, 0)); }};
  testsupport::ProjectServices services;
  StoreFabricSalonSO config = MakeConfig(BusinessType::Store);

  // These point to components owned by the scene and are filled in while it loads, so they are
  // valid only after SetUp has run its first step.
  MyStoreFabricSalonCompany* company = nullptr;
  MyStoreFabricSalonCompany* restored = nullptr;
  PlainCompany* plain = nullptr;
  PlayerWallet* wallet = nullptr;
  std::vector<int> timerCompleted;
  std::vector<TrophyType> trophies;
  std::vector<SignalBusLogic::SignalSubscription> subscriptions;

  void SetUp() override {
    engine.SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    services.Start(engine, dir.Path().string(), {"127.0.0.1", peer.Port(), 5, 1});
    engine.Scenes().Register("Main", [this](engine::Scene& s) {
      auto& context = s.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
      // Created before the installer is added, since the installer binds this very wallet for the
      // components that ask for one.
      wallet = &s.CreateGameObject("Wallet").AddComponent<PlayerWallet>();
      context.AddInstaller([this](di::Container& c) {
        c.Bind<PlayerWallet>().FromInstance(wallet);
        c.Bind<PiggyBankService>().FromNewComponentOnNewGameObject().AsSingle();
      });
      company = &s.CreateGameObject("Business").AddComponent<MyStoreFabricSalonCompany>();
      restored = &s.CreateGameObject("Restored").AddComponent<MyStoreFabricSalonCompany>();
      plain = &s.CreateGameObject("Plain").AddComponent<PlainCompany>();
    });
    engine.Scenes().LoadSceneAsync("Main");
    // Loading is asynchronous, so a frame has to run before the scene's objects can be used.
    Step(0.02);
    // Subscribed after the scene has loaded, so signals fired during start-up are not collected.
    // The handlers use the fixture, which holds the subscriptions for as long as it lives.
    subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
        SignalNames::COMPANY_TIMER_COMPLETED,
        [this](const SignalArgs<int>& a) { timerCompleted.push_back(a.Value); }));
    subscriptions.push_back(SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
        SignalNames::REACH_ACHIEVEMENT,
        [this](const SignalArgs<TrophyType>& a) { trophies.push_back(a.Value); }));
  }
  void TearDown() override { engine.Quit(); }

  // The clock moves before the frame, so timers checked in that frame already see the new time.
  void Step(double dt) {
    clock.Advance(dt);
    engine.Frame(dt);
  }
  void StepMinutes(double minutes) { Step(minutes * 60); }
  // Pays in through the same signal the game uses for money movements, so the wallet's own
  // handling is part of what runs.
  void Fund(double amount) {
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(amount, "reward", "test"));
  }
  // Levels the business up through its timers.
  void UpgradeTo(MyStoreFabricSalonCompany& business, int level) {
    // Ends only if each pass raises the level, so the level asked for must be within the variant's
    // maximum and its rows. The duration is read after StartUpgrade, which sets it for the current
    // level.
    while (business.CompanyLevel < level) {
      Fund(business.UpgradePrice);
      business.StartUpgrade();
      StepMinutes(business.TimerDuration.TotalMinutes());
    }
  }
  // Reads the raw text rather than the parsed record, so a test can check indentation and names
  // that must not appear. A file that cannot be opened gives an empty string.
  std::string FileText(const std::string& key) const {
    std::ifstream in(services.save->GetFilePath(key));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// ---- Creation

TEST_F(SfsFixture, EachAuthoredKindCreatesEveryVariantFromItsOwnPriceIncomeAndFirstRow) {
  struct Kind {
    const char* path;
    BusinessType type;
  };
  for (const Kind& kind :
       {Kind{"Businesses/Salon", BusinessType::Salon}, Kind{"Businesses/Fabric", BusinessType::Factory},
        Kind{"Businesses/Store", BusinessType::Store}}) {
    const auto asset = engine::Resources::Load<StoreFabricSalonSO>(kind.path);
    ASSERT_NE(asset, nullptr) << kind.path;
    EXPECT_EQ(asset->BusinessType, kind.type);
    // The same company is initialized again for every kind and variant, so values left over from
    // the previous round would show up in the checks.
    for (int stars = 0; stars < 3; ++stars) {
      SCOPED_TRACE(std::string(kind.path) + " stars " + std::to_string(stars));
      company->Initialize(asset.get(), "Corner", 4, stars);
      EXPECT_EQ(company->BusinessType, kind.type);
      EXPECT_EQ(company->IdForStars, stars);
      EXPECT_EQ(company->CompanyLevel, 1);
      EXPECT_FLOAT_EQ(company->Capitalization, asset->PriceForStars(stars));
      EXPECT_FLOAT_EQ(company->BaseIncomePerHour, asset->IncomeForStars(stars));
      EXPECT_GT(company->BaseIncomePerHour, 0);
      // The base variant keeps its rows in a table of its own, while the star variants are reached
      // through a lookup that returns a pointer.
      const float firstPrice = stars == 0 ? asset->UpgradeBusinessInfo.at(0).UpgradePrice
                                          : asset->LevelUpgradeForStars(stars)->at(0).UpgradePrice;
      EXPECT_FLOAT_EQ(company->UpgradePrice, firstPrice);
      // A new business starts with exactly three idle contract slots, each pointing back to the
      // company that holds it.
      ASSERT_EQ(company->ActiveContracts.size(), 3u);
      for (const auto& slot : company->ActiveContracts) {
        EXPECT_FALSE(slot.IsRunning);
        EXPECT_EQ(slot.DurationInSec, 0);
        EXPECT_EQ(slot.Owner, company);
      }
    }
  }
  // The cheapest business fits an early wallet, and the first upgrade takes minutes.
  const auto salon = engine::Resources::Load<StoreFabricSalonSO>("Businesses/Salon");
  EXPECT_LE(salon->Price, 500);
  EXPECT_LE(salon->UpgradesTimes.at(0), 5);
}

TEST_F(SfsFixture, AConfigurationOfAnotherClassOrAnUnknownVariantCreatesNothing) {
  PlainConfig other;
  other.Price = 99;
  // The configuration must be of the salon, factory and store class. A refused one leaves the
  // company untouched, with no configuration set.
  company->Initialize(&other, "Nope", 1, 0);
  EXPECT_EQ(company->CurrentConfig, nullptr);
  // Variants run from 0 to 2, so 3 is the first value past the end.
  company->Initialize(&config, "Nope", 1, 3);
  EXPECT_EQ(company->CurrentConfig, nullptr);
  EXPECT_TRUE(company->ActiveContracts.empty());
}

// ---- Upgrades and star rows

TEST_F(SfsFixture, AnUpgradeRunsOnTheVariantsOwnTimesAndRows) {
  struct Case {
    int stars;
    double minutes;  // of the first upgrade
    float price, step;
  };
  // The numbers are the first rows of the tables in MakeConfig. A variant that read another one's
  // table would miss on time, price and income at once.
  for (const Case& c : {Case{0, 1, 100, 10}, Case{1, 10, 1000, 100}, Case{2, 30, 5000, 500}}) {
    SCOPED_TRACE(c.stars);
    company->Initialize(&config, "Corner", 4, c.stars);
    const float startIncome = company->BaseIncomePerHour;
    ASSERT_FLOAT_EQ(company->UpgradePrice, c.price);
    Fund(c.price);
    company->StartUpgrade();
    EXPECT_EQ(company->TimerDuration, TimeSpan::FromMinutes(c.minutes));
    EXPECT_FALSE(company->GetRemainingTime().empty());
    // Stops at 99 percent of the time to show the upgrade is not early, then adds the last
    // percent. For three stars that is 29.7 minutes and then 0.3.
    StepMinutes(c.minutes * 0.99);
    EXPECT_EQ(company->CompanyLevel, 1);
    StepMinutes(c.minutes * 0.01);
    EXPECT_EQ(company->CompanyLevel, 2);
    // Income grows by the step of the row just paid for: 30 + 10, 160 + 100 and 900 + 500 in the
    // three cases.
    EXPECT_FLOAT_EQ(company->BaseIncomePerHour, startIncome + c.step);
    EXPECT_TRUE(company->GetRemainingTime().empty());
  }
}

TEST_F(SfsFixture, ASkipFinishesTheRunningUpgradeAtOnce) {
  company->Initialize(&config, "Corner", 4, 2);
  Fund(5000);
  company->StartUpgrade();
  timerCompleted.clear();
  // No time passes and no frame runs between the start and the skip, so the level must go up
  // inside this call.
  company->SkipUpgradeTimer();
  EXPECT_FALSE(company->IsTimerRunning);
  EXPECT_EQ(company->CompanyLevel, 2);
  // The offer has moved from row 0 to row 1 of the three-star table.
  EXPECT_FLOAT_EQ(company->UpgradePrice, 6000);
  // The signal carries the 4 given to Initialize and is fired once, so a skip is reported just
  // like a timer that ran out.
  EXPECT_EQ(timerCompleted, std::vector<int>{4});
}

TEST_F(SfsFixture, VariantsStopAtTheirHighestLevelAndAShortTableKeepsThePreviousOffer) {
  struct Case {
    BusinessType type;
    int stars, maxLevel;
  };
  // Only the factory with two stars stops at 4. The same factory with one or three stars, and the
  // other kinds with two, go on to 6.
  for (const Case& c :
       {Case{BusinessType::Factory, 1, 4}, Case{BusinessType::Store, 1, 6}, Case{BusinessType::Salon, 1, 6},
        Case{BusinessType::Factory, 0, 6}, Case{BusinessType::Factory, 2, 6}}) {
    config = MakeConfig(c.type);
    company->Initialize(&config, "Corner", 4, c.stars);
    EXPECT_EQ(company->MaxLevel(), c.maxLevel) << static_cast<int>(c.type) << " " << c.stars;
    // A level past the end is brought down to the variant's maximum: 99 becomes 4 for the two-star
    // factory and 6 for the others.
    company->SetUpgradeData(99);
    EXPECT_EQ(company->CompanyLevel, c.maxLevel);
  }
  // The two-star store has two rows: from level 3 on the last offer stays.
  config = MakeConfig(BusinessType::Store);
  company->Initialize(&config, "Corner", 4, 1);
  company->SetUpgradeData(2);
  EXPECT_FLOAT_EQ(company->UpgradePrice, 2000);
  // Level 3 would need row 2 of a table that has rows 0 and 1. The level is still set, while the
  // price of 2000 and the step of 200 stay from level 2.
  company->SetUpgradeData(3);
  EXPECT_EQ(company->CompanyLevel, 3);
  EXPECT_FLOAT_EQ(company->UpgradePrice, 2000);
  EXPECT_FLOAT_EQ(company->IncreaseIncomeValue, 200);
}

TEST_F(SfsFixture, ASalonAtItsHighestLevelReportsBothTrophiesAStoreOnlyTheFirst) {
  for (BusinessType type : {BusinessType::Salon, BusinessType::Store}) {
    config = MakeConfig(type);
    company->Initialize(&config, "Corner", 4, 2);
    trophies.clear();
    // Five upgrades on the three-star rows, from 5000 to 9000. The exact comparison below also
    // shows that the levels on the way report no trophy.
    UpgradeTo(*company, 6);
    const std::vector<TrophyType> expected =
        type == BusinessType::Salon
            ? std::vector<TrophyType>{TrophyType::MaxLevelAnyBusiness, TrophyType::MaxLevelSalonBusiness}
            : std::vector<TrophyType>{TrophyType::MaxLevelAnyBusiness};
    EXPECT_EQ(trophies, expected) << static_cast<int>(type);
  }
}

// ---- Save record

TEST_F(SfsFixture, TheRecordRoundTripsOnlyTheSalonsFactoriesAndStores) {
  company->Initialize(&config, "Corner", 4, 1);
  UpgradeTo(*company, 2);
  company->ActiveContracts[1].IncomeFromContract = 7;  // slots are only carried, never run
  PlainConfig other;
  // A company of another class goes first in the list that is saved, which shows that it is left
  // out without ending the loop over the rest.
  plain->Initialize(&other, "Elsewhere", 9, 0);
  ASSERT_TRUE(Services::SaveStoreFabricSalonData(*services.save, {plain, company}));

  // The key of the file and the name of the list inside it are spelled differently. Both are part
  // of the save format, so changing either would keep old files from being found or read.
  const std::string text = FileText("StoreFabricaSalonData");
  EXPECT_NE(text.find("\n    \"StoreFabricSalonData\""), std::string::npos) << text;  // indented
  EXPECT_EQ(text.find("Elsewhere"), std::string::npos);

  const auto loaded = Services::LoadStoreFabricSalonData(*services.save);
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(loaded->StoreFabricSalonData.size(), 1u);
  const auto& record = loaded->StoreFabricSalonData[0];
  EXPECT_EQ(record.IdForStars, 1);
  EXPECT_EQ(record.BusinessType, static_cast<int>(BusinessType::Store));
  EXPECT_EQ(record.BusinessData.CompanyLevel, 2);
  ASSERT_EQ(record.ActiveContracts.size(), 3u);

  // Restores into the second company, so every value checked below comes from the record or the
  // configuration and not from the live business.
  ASSERT_TRUE(restored->InitializeFromData(&config, record));
  EXPECT_EQ(restored->IdForStars, 1);
  EXPECT_EQ(restored->CompanyLevel, 2);
  EXPECT_EQ(restored->CompanyName, "Corner");
  // The starting 160 of two stars plus the 100 of row 0, which was paid for before saving.
  EXPECT_FLOAT_EQ(restored->BaseIncomePerHour, 260);
  EXPECT_FLOAT_EQ(restored->UpgradePrice, 2000);
  EXPECT_FLOAT_EQ(restored->Capitalization, company->Capitalization);
  ASSERT_EQ(restored->ActiveContracts.size(), 3u);
  EXPECT_FLOAT_EQ(restored->ActiveContracts[1].IncomeFromContract, 7);
}

TEST_F(SfsFixture, RestoreAlwaysGivesThreeSlotsAndMissingFilesLoadAsNone) {
  // Has to come before anything is saved in this test. A missing file is reported as no value, not
  // as an empty list.
  EXPECT_FALSE(Services::LoadStoreFabricSalonData(*services.save).has_value());
  SaveWrappers::StoreFabricSalonData record;
  record.BusinessData.CompanyLevel = 1;
  record.BusinessData.BaseIncomePerHour = 30;
  // Too few slots are filled up with idle ones and too many are cut, so zero and five both become
  // three. The last slot runs only when the record supplied it.
  for (size_t count : {size_t{0}, size_t{5}}) {
    record.ActiveContracts.assign(count, SaveWrappers::ActiveContract{true, 60, 5, 100});
    ASSERT_TRUE(restored->InitializeFromData(&config, record));
    ASSERT_EQ(restored->ActiveContracts.size(), 3u);
    EXPECT_EQ(restored->ActiveContracts[2].IsRunning, count > 0);
  }
  PlainConfig other;
  EXPECT_FALSE(restored->InitializeFromData(&other, record));
}

// ---- Reversal of journaled upgrades

TEST_F(SfsFixture, AReversalTakesTheIncomeStepsFromTheVariantsOwnRowsBoundedToTheTable) {
  struct Case {
    int stars, fromLevel, count;
    float expectedBase;  // starting income plus the steps left
    bool boundedWarning;
  };
  // For the two stars, going from level 5 to 3 would use rows 3 and 2, but the table ends at row
  // 1. Its step of 200 is taken off twice: 860 - 400 = 460, which is 160 + 100 + 200.
  const std::vector<Case> cases = {
      {0, 3, 2, 30, false},              // one star: rows 10 and 20 of the base table
      {2, 3, 1, 900 + 500, false},       // three stars: undoes 600 of row 1
      {1, 5, 2, 160 + 100 + 200, true},  // two stars at level 5: rows 2 and 3 lie past the table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    company->Initialize(&config, "Corner", 4, c.stars);
    if (c.stars == 1) {
      // Two stars have rows for two upgrades only; the level past them comes from a restore.
      company->CompanyLevel = c.fromLevel;
      // The income that matches level 5 when the last row is used again for the upgrades past the
      // table: 860 in all.
      company->BaseIncomePerHour = 160 + 100 + 200 + 200 + 200;
    } else {
      UpgradeTo(*company, c.fromLevel);
    }
    const float capitalization = company->Capitalization;
    // Cleared after the business has been brought to its level, so that only the reversal can
    // produce the warning checked below.
    logs.Clear();
    // The 4 matches the id given to Initialize. The 250 is the total for the record and comes off
    // the capitalization once, however many upgrades are undone, while the count decides how many
    // levels and income steps go.
    company->ReduceCompanyUpgrade(CompanyUpgradeRecord(kDeviceNow, kDeviceNow, 4, 250, c.count));
    EXPECT_EQ(company->CompanyLevel, c.fromLevel - c.count);
    EXPECT_FLOAT_EQ(company->BaseIncomePerHour, c.expectedBase);
    EXPECT_FLOAT_EQ(company->Capitalization, capitalization - 250);
    EXPECT_EQ(logs.Contains("is outside the table"), c.boundedWarning);
  }
}

}  // namespace

// The hourly total and the hourly payout: pieces, waits, parts and their reconciliation, a count
// below 1, pauses between payouts, and the balance a crash leaves.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "assets/real_estate/my_property.h"
#include "core/money/online_income_window_data.h"
#include "core/save/save_data_service.h"
#include "economy/wallet/player_wallet.h"
#include "economy/wallet/wallet_records.h"
#include "economy/wallet/wallet_save.h"
#include "tests/economy/passive_income/passive_income_scene.h"

namespace passive_income_test {
namespace {

using base::TimeSpan;
using Mode = Services::MoneyMovementCatalog::Mode;
using Services::MoneyMovementPart;

MoneyMovementPart Part(const std::string& id, double signedAmount, double baseAmount) {
  MoneyMovementPart part;
  part.Source = "business";
  part.SourceId = id;
  part.SignedAmount = signedAmount;
  part.BaseAmount = baseAmount;
  return part;
}

using PayoutTest = PassiveIncomeScene;

TEST_F(PayoutTest, CountPieceSevenPaysASeventhOfTheHourAfterEachWaitOfAnHourBySeven) {
  Boot({.countPiece = 7});
  EXPECT_EQ(Income().CountPiece(), 7);
  EXPECT_EQ(Income().PayoutPeriodSeconds(), 514);
  EXPECT_DOUBLE_EQ(Income().AllIncomeValue(), 770);

  Play(514.25);  // the wait is 3600 / 7 = 514.29 seconds of play, not the 514 of the period
  EXPECT_TRUE(Movements(Mode::OnlineIncome).empty());
  Play(0.25);
  auto online = Movements(Mode::OnlineIncome);
  ASSERT_EQ(online.size(), 1u);
  const Services::MoneyMovementArgs& first = *online[0];
  const base::DateTime paidAt = kStart + TimeSpan::FromSeconds(514.5);
  EXPECT_EQ(first.PeriodTo, paidAt);
  EXPECT_EQ(first.PeriodFrom, paidAt - TimeSpan::FromSeconds(514));
  EXPECT_NEAR(first.Value, 110, 1e-4);
  ASSERT_EQ(first.Movements.size(), 2u);  // one part a business, nothing to reconcile
  EXPECT_NEAR(first.Movements[0].SignedAmount, 100, 1e-4);
  EXPECT_NEAR(first.Movements[1].SignedAmount, 10, 1e-4);
  EXPECT_EQ(Wallet().LastIncomeAccountedUntil(), base::DateTime::FromUnixSeconds(paidAt.UnixSeconds()));

  Play(3602 - 514.5);                                   // each wait begins in the frame the last one ended
  EXPECT_EQ(Movements(Mode::OnlineIncome).size(), 7u);  // seven pieces an hour
  EXPECT_NEAR(Wallet().BalanceValue(), 770, 1e-3);
}

TEST_F(PayoutTest, PartsAreReconciledWithTheExpectedPiece) {
  struct Case {
    const char* name;
    float hourly;
    std::vector<MoneyMovementPart> parts;
    std::vector<double> signedAfter;  // the parts as paid
    std::vector<double> baseAfter;
    bool warning;
  };
  const Case cases[] = {
      {"exact", 100, {Part("business_1", 100, 100)}, {100}, {100}, false},
      {"a tiny shortfall grows the last part",
       100,
       {Part("business_1", 99.996, 99.996)},
       {100},
       {100},
       false},
      {"the last part that can take it",
       100,
       {Part("business_1", 60, 60), Part("business_2", 40.004, 0.003)},
       {59.996, 40.004},
       {59.996, 0.003},
       false},
      {"zero parts take it too",
       100,
       {Part("business_1", 99.998, 99.998), Part("business_2", 0, 0)},
       {99.998, 0.002},
       {99.998, 0.002},
       false},
      {"a large shortfall is a part of its own", 100, {Part("business_1", 90, 90)}, {90, 10}, {90, 10}, true},
      {"a tiny excess no part can take",
       100,
       {Part("business_1", 100.004, 0.001)},
       {100.004, -0.004},
       {0.001, 0.004},
       true},
      {"the tolerance scales with the amount",
       1e9f,
       {Part("business_1", 1e9 - 500, 1e9 - 500)},
       {1e9},
       {1e9},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot();
    Portfolio().onlineParts = c.parts;
    Portfolio().boostedPerHour = c.hourly;
    Property().IncreaseIncomeValue(0);  // "UpdateAllIncomeValue": the total is computed again
    logs.Clear();
    movements.clear();
    Play(3601);
    const auto online = Movements(Mode::OnlineIncome);
    ASSERT_EQ(online.size(), 1u);
    const std::vector<MoneyMovementPart>& paid = online[0]->Movements;
    ASSERT_EQ(paid.size(), c.signedAfter.size());
    for (size_t i = 0; i < paid.size(); ++i) {
      EXPECT_NEAR(paid[i].SignedAmount, c.signedAfter[i], 1e-6 * std::max(1.0, c.signedAfter[i])) << i;
      EXPECT_NEAR(paid[i].BaseAmount, c.baseAfter[i], 1e-6 * std::max(1.0, c.baseAfter[i])) << i;
    }
    EXPECT_NEAR(online[0]->Value, c.hourly, 1e-6 * c.hourly);
    EXPECT_EQ(logs.Contains("[MoneyMovement] Passive income reconciliation added"), c.warning);
    if (c.warning) {
      const MoneyMovementPart& added = paid.back();
      EXPECT_EQ(added.Source, "other");
      EXPECT_EQ(added.SourceDetail1, "passive_income_reconciliation");
      EXPECT_EQ(added.SourceDetail2, "income_online");
      EXPECT_EQ(added.PeriodSeconds, 3600);
    }
    Quit();
  }
}

TEST_F(PayoutTest, ReconciliationWarningNamesTheAmounts) {
  Boot();
  Portfolio().onlineParts = std::vector<MoneyMovementPart>{Part("business_1", 90, 90)};
  Portfolio().boostedPerHour = 100;
  Property().IncreaseIncomeValue(0);
  Play(3601);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "[MoneyMovement] Passive income reconciliation added: detail=income_online; "
                            "expected=100.0000; actual=90.0000; difference=10.0000"));
}

TEST_F(PayoutTest, NoIncomeSourcePaysNothing) {
  Boot({.businesses = {}});
  Play(7200);
  EXPECT_TRUE(Movements(Mode::OnlineIncome).empty());
  EXPECT_EQ(Wallet().LastIncomeAccountedUntil(), std::nullopt);
}

TEST_F(PayoutTest, RentWithoutBuildingsIsPaidAsTheHourlyTotal) {
  // The holdings stand in with no building rows yet, so the rent is explained by the
  // reconciliation part; the amount is what counts.
  Boot({.businesses = {}, .rentPerHour = 1000});
  EXPECT_DOUBLE_EQ(Income().AllIncomeValue(), 1000);
  Play(3601);
  const auto online = Movements(Mode::OnlineIncome);
  ASSERT_EQ(online.size(), 1u);
  EXPECT_NEAR(online[0]->Value, 1000, 1e-6);
}

TEST_F(PayoutTest, ACountBelowOneCountsAsOne) {
  for (int count : {0, -3, INT_MIN}) {
    SCOPED_TRACE(count);
    movements.clear();
    Boot({.countPiece = count});
    EXPECT_EQ(Income().CountPiece(), 1);
    EXPECT_EQ(Income().PayoutPeriodSeconds(), 3600);
    Play(3599.75);
    EXPECT_TRUE(Movements(Mode::OnlineIncome).empty());
    Play(0.5);
    const auto online = Movements(Mode::OnlineIncome);
    ASSERT_EQ(online.size(), 1u);
    EXPECT_NEAR(online[0]->Value, 770, 1e-3);
    EXPECT_EQ(*online[0]->PeriodTo - *online[0]->PeriodFrom, TimeSpan::FromSeconds(3600));
    Quit();
  }
}

// Before the mend a resume paid the time up to now and the next payout still paid a full piece.
TEST_F(PayoutTest, PausingBeforeEachPayoutPaysExactlyTheTimeThatPassed) {
  struct Case {
    double playSeconds;  // between two pauses
    double awaySeconds;
  };
  for (const Case c : {Case{500, 60}, Case{600, 60}, Case{1100, 300}}) {
    SCOPED_TRACE(c.playSeconds);
    FreshSaveFolder();
    Boot({.countPiece = 7});
    ReturnAfter(0, {.countPiece = 7});  // from the second start on, the time paid is known
    const double before = Wallet().BalanceValue();
    const base::DateTime from = clock.UtcNow();
    for (int cycle = 0; cycle < 6; ++cycle) {
      Play(c.playSeconds);
      PauseFor(c.awaySeconds);
    }
    const double seconds = (clock.UtcNow() - from).TotalSeconds();
    // Paid-until is kept in whole seconds, so each piece may pay a fraction of a second twice.
    EXPECT_NEAR(Wallet().BalanceValue() - before, 770 * seconds / 3600, 770.0 / 3600 * 6 * 2);
    Quit();
  }
}

// A crash keeps every payout whose time is marked as paid: the balance is saved first.
TEST_F(PayoutTest, ACrashAfterPayoutsLosesNoIncome) {
  Boot({.countPiece = 7});
  ReturnAfter(0, {.countPiece = 7});
  Play(3 * 514.29 + 10);
  ASSERT_EQ(Movements(Mode::OnlineIncome).size(), 3u);
  Crash();

  Services::SaveDataService files(dir.Path().string(), nullptr);
  const auto balance = Services::LoadBalance(files);
  const auto window =
      files.LoadData<SaveWrappers::OnlineIncomeWindowData>(PlayerWallet::OnlineIncomeWindowSaveKey);
  ASSERT_TRUE(balance && window);
  EXPECT_NEAR(balance->Balance, 3 * 110, 1e-3);
  EXPECT_EQ(window->LastIncomeAccountedUntilUnix, Movements(Mode::OnlineIncome)[2]->PeriodTo->UnixSeconds());

  clock.Advance(600);
  Boot({.countPiece = 7});
  const double seconds = (clock.UtcNow() - kStart).TotalSeconds();
  EXPECT_NEAR(Wallet().BalanceValue(), 770 * seconds / 3600, 770.0 / 3600 * 3);
}

}  // namespace
}  // namespace passive_income_test

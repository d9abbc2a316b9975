// The offline return: the grant of the time away with the limit off, the capped pending grant
// with it on, taking the grant, and the grants that a crash or a repeat must not pay twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/save/save_data_service.h"
#include "core/time/time_records.h"
#include "economy/wallet/player_wallet.h"
#include "economy/wallet/wallet_records.h"
#include "economy/wallet/wallet_save.h"
#include "tests/economy/passive_income/passive_income_scene.h"

namespace passive_income_test {
namespace {

using base::DateTime;
using base::TimeSpan;
using Mode = Services::MoneyMovementCatalog::Mode;

// Expected sums are hours times this figure: 5 hours make 3850.
constexpr double kHourly = 770;  // the scene's two businesses
// In seconds, the unit ReturnAfter takes.
constexpr double kHour = 3600;
// Names neither cap nor delay, so the defaults of 8 and 3 hours apply.
const char* const kLimitOn = R"({"offline_income_limit_enabled": true})";

using OfflineReturnTest = PassiveIncomeScene;

// Opens its own service on the folder, so the value comes from the saved file. Gives nullopt when
// there is no such record, which then fails a comparison with a time.
std::optional<int64_t> TimeDataFile(const std::filesystem::path& folder) {
  const auto data =
      Services::SaveDataService(folder.string(), nullptr).LoadData<SaveWrappers::TimeData>("TimeData");
  return data ? std::optional(data->TimeToExit) : std::nullopt;
}

TEST_F(OfflineReturnTest, LimitOffPaysTheWholeTimeAwayOnceUnderItsTransactionId) {
  Boot();
  // The clock stands still between this line and the quit, so this is also the start of the period
  // to be paid.
  const DateTime exit = clock.UtcNow();
  ReturnAfter(5 * kHour);
  const DateTime now = clock.UtcNow();

  const auto offline = Movements(Mode::OfflineIncome);
  ASSERT_EQ(offline.size(), 1u);
  EXPECT_NEAR(offline[0]->Value, 5 * kHourly, 1e-3);
  EXPECT_EQ(offline[0]->PeriodFrom, exit);
  EXPECT_EQ(offline[0]->PeriodTo, now);
  EXPECT_FALSE(offline[0]->OfflineLimitEnabled);
  EXPECT_NEAR(Wallet().BalanceValue(), 5 * kHourly, 1e-3);
  // The wallet's mark and the saved exit time must both reach now. A mark left behind would make
  // the same hours due again on the next start.
  EXPECT_EQ(Wallet().LastIncomeAccountedUntil(), now);
  EXPECT_EQ(TimeDataFile(dir.Path()), now.UnixSeconds());
  Services::SaveDataService files(dir.Path().string(), nullptr);
  const auto balance = Services::LoadBalance(files);
  ASSERT_TRUE(balance);
  // The id is built from both ends of the period in whole seconds. The same period therefore
  // yields the same id, which is how a repeated grant is recognised.
  EXPECT_EQ(balance->LastOfflineIncomeTransactionId,
            "offline_" + std::to_string(exit.UnixSeconds()) + "_" + std::to_string(now.UnixSeconds()));
  // The businesses were asked for the time away and their timers brought to now.
  ASSERT_FALSE(Portfolio().offlineCalls.empty());
  EXPECT_EQ(Portfolio().offlineCalls.back().from, exit);
  EXPECT_FALSE(Portfolio().offlineCalls.back().limited);
  EXPECT_EQ(Portfolio().synchronized.back(), now);
}

TEST_F(OfflineReturnTest, AStartAndAResumeInTheSameSecondPayOnce) {
  Boot();
  ReturnAfter(kHour);
  ASSERT_EQ(Movements(Mode::OfflineIncome).size(), 1u);
  PauseFor(0.5);  // the same second
  EXPECT_EQ(Movements(Mode::OfflineIncome).size(), 1u);
  // Now 1.5 seconds have passed since the return, so a new whole second has begun and a second
  // grant is due.
  PauseFor(1);
  EXPECT_EQ(Movements(Mode::OfflineIncome).size(), 2u);
  // The exact sum would be 770 * 3601.5 / 3600, about 770.32. The margin is one second of income,
  // about 0.21, because periods are counted in whole seconds and the half second may fall on
  // either side.
  EXPECT_NEAR(Wallet().BalanceValue(), kHourly * (kHour + 1.5) / kHour, kHourly / kHour);
}

TEST_F(OfflineReturnTest, NothingIsPaidWithoutAnExitTimeOrWhenTheClockWentBack) {
  Boot();  // the first start
  EXPECT_TRUE(Movements(Mode::OfflineIncome).empty());
  EXPECT_TRUE(Portfolio().offlineCalls.empty());
  // The business timers are brought to the current time even when there is nothing to pay.
  EXPECT_EQ(Portfolio().synchronized, std::vector<DateTime>{kStart});
  EXPECT_EQ(Wallet().LastIncomeAccountedUntil(), std::nullopt);

  ReturnAfter(kHour);
  ASSERT_NEAR(Wallet().BalanceValue(), kHourly, 1e-3);
  // The device clock is set back below the time already paid.
  Quit();
  // One hour before the mark of the time paid, so the time away would be negative.
  clock.SetUtc(kStart);
  // The movements outlive a restart and have to be cleared by hand, while Portfolio() belongs to
  // the latest start and begins empty.
  movements.clear();
  Boot();
  EXPECT_TRUE(Movements(Mode::OfflineIncome).empty());
  EXPECT_TRUE(Portfolio().offlineCalls.empty());
  EXPECT_EQ(Portfolio().synchronized, std::vector<DateTime>{kStart});
  EXPECT_NEAR(Wallet().BalanceValue(), kHourly, 1e-3);
}

TEST_F(OfflineReturnTest, AReturnWithNoIncomeSourceAppliesAGrantOfZero) {
  for (const char* remote : {R"({"offline_income_limit_enabled": false})", kLimitOn}) {
    SCOPED_TRACE(remote);
    FreshSaveFolder();
    movements.clear();
    Boot({.businesses = {}, .remoteConfig = remote});
    ReturnAfter(2 * kHour, {.businesses = {}, .remoteConfig = remote});
    const auto offline = Movements(Mode::OfflineIncome);
    // A grant of zero is still sent as a movement. It carries the mark and the exit time forward,
    // so the empty absence does not come due later, when there may be a business to earn from it.
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(offline[0]->Value, 0);
    EXPECT_EQ(Wallet().BalanceValue(), 0);
    EXPECT_EQ(Wallet().LastIncomeAccountedUntil(), clock.UtcNow());
    EXPECT_EQ(TimeDataFile(dir.Path()), clock.UtcNow().UnixSeconds());
    // Two hours are below the default delay, so nothing waits with the limit on either. The
    // default record stands in when no file was written.
    EXPECT_FALSE(PendingFile().value_or(SaveWrappers::PendingOfflineIncomeData{}).HasPendingIncome);
    Quit();
  }
}

// The cases of a capped return, with the default cap of 8 hours and popup delay of 3 hours
// unless the remote configuration says otherwise.
TEST_F(OfflineReturnTest, WithTheLimitOnTheTimeAwayIsCappedAndWaitsOrIsTakenAtOnce) {
  struct Expect {
    double paidHours;  // the pending grant's, or the hours credited at once
    double actualHours;
    bool popup;  // waits for the player
    bool wasLimited;
  };
  struct Case {
    const char* name;
    std::string remote;
    std::vector<double> absencesHours;
    Expect expect;
    std::vector<std::string> payoutModes;
  };
  // Waiting and being capped are separate outcomes. Two hours at a delay of 2 wait although the
  // cap is not used up, and 1.99 hours do not wait, so the delay itself counts as reached. For 5
  // hours twice, the first grant takes 5 of the 8 hours and the second the remaining 3: 8 paid, 10
  // actual.
  const Case cases[] = {
      {"10 hours: 8 paid, the cap used up", kLimitOn, {10}, {8, 10, true, true}, {"popup"}},
      {"1 hour: taken at once", kLimitOn, {1}, {1, 1, false, false}, {"auto"}},
      {"5 hours twice: the cap is shared", kLimitOn, {5, 5}, {8, 10, true, true}, {"popup", "popup"}},
      {"at the delay: waits",
       R"({"offline_income_limit_enabled": true, "offline_income_popup_delay_hours": 2})",
       {2},
       {2, 2, true, false},
       {"popup"}},
      {"just below the delay: taken at once",
       R"({"offline_income_limit_enabled": true, "offline_income_popup_delay_hours": 2})",
       {1.99},
       {1.99, 1.99, false, false},
       {"auto"}},
      {"a cap of 12 hours",
       R"({"offline_income_limit_enabled": true, "offline_income_max_hours": 12,
       "offline_income_popup_delay_hours": 24})",
       {10},
       {10, 10, false, false},
       {"auto"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The save folder, the movements, the events and the logs are reset for each case. Leftovers
    // from the case before would upset the counts below.
    FreshSaveFolder();
    movements.clear();
    sink.events.clear();
    logs.Clear();
    const SceneOptions options{.remoteConfig = c.remote};
    Boot(options);
    const DateTime firstExit = clock.UtcNow();
    // The returns share one save folder and no grant is taken between them, so a second absence
    // meets the pending grant of the first.
    for (double hours : c.absencesHours) ReturnAfter(hours * kHour, options);
    const DateTime now = clock.UtcNow();

    const auto processed = sink.Named("offline_income_processed");
    ASSERT_EQ(processed.size(), c.payoutModes.size());
    for (size_t i = 0; i < processed.size(); ++i) {
      EXPECT_EQ(Param(processed[i], "payout_mode"), AnalyticEvents::AnalyticValue(c.payoutModes[i]));
      // Minutes are rounded to the nearest whole one: 1.99 hours are 119.4 minutes and are logged
      // as 119.
      EXPECT_EQ(Param(processed[i], "absence_minutes"),
                AnalyticEvents::AnalyticValue(static_cast<int64_t>(std::llround(c.absencesHours[i] * 60))));
    }
    EXPECT_EQ(Wallet().LastIncomeAccountedUntil(), now);
    EXPECT_EQ(TimeDataFile(dir.Path()), now.UnixSeconds());
    const auto pending = PendingFile();
    // The file is there even when the grant was taken at once. Only its flag tells the two
    // outcomes apart.
    ASSERT_TRUE(pending);
    if (!c.expect.popup) {
      EXPECT_FALSE(pending->HasPendingIncome);
      EXPECT_NEAR(Wallet().BalanceValue(), c.expect.paidHours * kHourly, 1e-2);
      const auto offline = Movements(Mode::OfflineIncome);
      ASSERT_EQ(offline.size(), 1u);
      EXPECT_TRUE(offline[0]->OfflineLimitEnabled);
      // The scene has no popup, so this message would show that one had been asked for. Its
      // absence confirms that the grant went straight to the wallet.
      EXPECT_FALSE(logs.Contains("OfflineIncomePopup is not assigned"));
      Quit();
      continue;
    }
    EXPECT_EQ(Wallet().BalanceValue(), 0);  // nothing credited until the player takes it
    EXPECT_TRUE(Movements(Mode::OfflineIncome).empty());
    // The missing popup is logged as an error, but the grant stays saved and can still be claimed
    // below.
    EXPECT_TRUE(
        logs.Contains(engine::LogLevel::Error, "[OfflineIncome] OfflineIncomePopup is not assigned."));
    EXPECT_TRUE(pending->HasPendingIncome);
    EXPECT_TRUE(pending->RequiresPopup);
    EXPECT_EQ(pending->WasLimited, c.expect.wasLimited);
    EXPECT_TRUE(std::regex_match(pending->TransactionId, std::regex("[0-9a-f]{32}")));
    EXPECT_NEAR(pending->Income, c.expect.paidHours * kHourly, 1e-2);
    EXPECT_NEAR(pending->ActualOfflineHours, c.expect.actualHours, 1e-9);
    EXPECT_NEAR(pending->PaidOfflineHours, c.expect.paidHours, 1e-9);
    EXPECT_EQ(pending->FirstExitUnixTime, firstExit.UnixSeconds());
    // Two different ends are stored. After 10 hours away the record is processed up to the full 10
    // hours, while its income period ends 8 hours after the first exit.
    EXPECT_EQ(pending->ProcessedUntilUnixTime, now.UnixSeconds());
    EXPECT_EQ(pending->IncomePeriodFromUnixTime, firstExit.UnixSeconds());
    EXPECT_EQ(pending->IncomePeriodToUnixTime,
              (firstExit + TimeSpan::FromHours(c.expect.paidHours)).UnixSeconds());
    EXPECT_TRUE(pending->OfflineLimitEnabled);
    // Holds for the three waiting cases because none of them sets a cap of its own.
    EXPECT_DOUBLE_EQ(pending->OfflineLimitHours, 8);
    // The parts must add up to the grant, also after two absences were merged.
    double sources = 0;
    for (const auto& part : pending->Sources) sources += part.SignedAmount;
    EXPECT_NEAR(sources, pending->Income, 1e-3);

    // Taken later, once, with its parts.
    ASSERT_TRUE(Income().ClaimPendingOfflineIncome());
    EXPECT_NEAR(Wallet().BalanceValue(), c.expect.paidHours * kHourly, 1e-2);
    EXPECT_FALSE(PendingFile()->HasPendingIncome);
    // The first claim cleared the record, so a second one returns false.
    EXPECT_FALSE(Income().ClaimPendingOfflineIncome());
    Quit();
  }
}

TEST_F(OfflineReturnTest, TheSharedCapKeepsOneGrantWithOneIdAcrossAbsences) {
  const SceneOptions limited{.remoteConfig = kLimitOn};
  Boot(limited);
  ReturnAfter(5 * kHour, limited);
  const std::string id = PendingFile()->TransactionId;
  ReturnAfter(5 * kHour, limited);
  // The second absence is added to the waiting grant and does not start another, so one claim pays
  // for both.
  EXPECT_EQ(PendingFile()->TransactionId, id);
  // The second absence pays only the 3 hours left of the cap.
  ASSERT_EQ(Portfolio().offlineCalls.size(), 1u);
  EXPECT_TRUE(Portfolio().offlineCalls[0].limited);
  EXPECT_EQ(Portfolio().offlineCalls[0].to - Portfolio().offlineCalls[0].from, TimeSpan::FromHours(3));
}

TEST_F(OfflineReturnTest, SwitchingTheLimitOffTakesThePendingGrantThenPaysTheNewAbsenceUncapped) {
  Boot({.remoteConfig = kLimitOn});
  // Leaves 8 hours of income waiting, which the next start finds with the limit off.
  ReturnAfter(10 * kHour, {.remoteConfig = kLimitOn});
  ASSERT_TRUE(PendingFile()->HasPendingIncome);
  ReturnAfter(kHour);
  const auto offline = Movements(Mode::OfflineIncome);
  ASSERT_EQ(offline.size(), 2u);
  // The order shows that the old grant is settled under its own terms before the new absence is
  // counted.
  EXPECT_TRUE(offline[0]->OfflineLimitEnabled);  // the grant first, with multiplier 1
  EXPECT_EQ(offline[0]->Multiplier, 1);
  EXPECT_NEAR(offline[0]->Value, 8 * kHourly, 1e-2);
  EXPECT_FALSE(offline[1]->OfflineLimitEnabled);
  EXPECT_NEAR(offline[1]->Value, kHourly, 1e-2);
  // 8 capped hours plus 1 uncapped hour make 6930.
  EXPECT_NEAR(Wallet().BalanceValue(), 9 * kHourly, 1e-2);
  EXPECT_FALSE(PendingFile()->HasPendingIncome);
}

TEST_F(OfflineReturnTest, TheAdBonusMultipliesTheGrantOnce) {
  struct Case {
    int percent;
    double multiplier;
  };
  // A negative percentage counts as 0, so it cannot cut the grant. On 8 hours, or 6160, the three
  // cases pay 8008, 6160 and 12320.
  for (const Case c : {Case{30, 1.3}, Case{-5, 1}, Case{100, 2}}) {
    SCOPED_TRACE(c.percent);
    FreshSaveFolder();
    movements.clear();
    Boot({.remoteConfig = kLimitOn});
    ReturnAfter(10 * kHour, {.remoteConfig = kLimitOn});
    ASSERT_TRUE(Income().ClaimPendingOfflineIncomeWithBonus(c.percent));
    EXPECT_NEAR(Wallet().BalanceValue(), c.multiplier * 8 * kHourly, 1e-2);
    const auto offline = Movements(Mode::OfflineIncome);
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_DOUBLE_EQ(offline[0]->Multiplier, c.multiplier);
    EXPECT_TRUE(offline[0]->OfflineLimitApplied);
    EXPECT_DOUBLE_EQ(offline[0]->OfflineLimitHours, 8);
    // The repeated claim finds no pending grant and returns false, and the balance stays as it
    // was.
    EXPECT_FALSE(Income().ClaimPendingOfflineIncomeWithBonus(c.percent));
    EXPECT_NEAR(Wallet().BalanceValue(), c.multiplier * 8 * kHourly, 1e-2);
    Quit();
  }
}

// The grant reached the balance file, the stop came before the pending record was cleared.
TEST_F(OfflineReturnTest, APendingGrantCreditedBeforeACrashIsNotPaidAgain) {
  Boot({.remoteConfig = kLimitOn});
  ReturnAfter(10 * kHour, {.remoteConfig = kLimitOn});
  const std::filesystem::path pendingFile = SaveFile("PendingOfflineIncomeData.json");
  testsupport::TempDir kept;
  // Keeps the record as it was before the claim, to be put back afterwards.
  std::filesystem::copy_file(pendingFile, kept.Path() / "pending.json");
  ASSERT_TRUE(Income().ClaimPendingOfflineIncome());
  // The old record is back while the balance file already holds the credited sum and the grant's
  // id. That is the state a stop between the two writes would leave.
  std::filesystem::copy_file(kept.Path() / "pending.json", pendingFile,
                             std::filesystem::copy_options::overwrite_existing);
  Crash();

  clock.Advance(60);
  movements.clear();
  Boot({.remoteConfig = kLimitOn});
  EXPECT_FALSE(PendingFile()->HasPendingIncome);  // the wallet knew its id: cleared
  EXPECT_FALSE(Income().ClaimPendingOfflineIncome());
  // Only the minute since: the 8 hours are not paid again, nor is the time they covered.
  EXPECT_NEAR(Wallet().BalanceValue(), 8 * kHourly + kHourly / 60, 1e-2);
}

// The grant of the time away reached the balance file, the stop came before its mark of the time
// paid: a start within the same second finds the same grant id and pays nothing again.
TEST_F(OfflineReturnTest, ALimitOffGrantCreditedBeforeItsMarkIsNotPaidAgainInTheSameSecond) {
  Boot();
  // Quits so that the exit time and the mark are on disk before they are copied.
  Quit();
  testsupport::TempDir kept;
  for (const char* name : {"OnlineIncomeWindowData.json", "TimeData.json"})
    std::filesystem::copy_file(SaveFile(name), kept.Path() / name);
  clock.Advance(5 * kHour);
  Boot();
  ASSERT_NEAR(Wallet().BalanceValue(), 5 * kHourly, 1e-2);
  // Only the mark and the exit time are turned back. The balance file keeps the 5 hours and the id
  // of their grant.
  for (const char* name : {"OnlineIncomeWindowData.json", "TimeData.json"})
    std::filesystem::copy_file(kept.Path() / name, SaveFile(name),
                               std::filesystem::copy_options::overwrite_existing);
  Crash();

  movements.clear();
  // The clock has not moved since the grant, so the period has the same two ends and gives the id
  // the wallet already knows.
  Boot();
  EXPECT_NEAR(Wallet().BalanceValue(), 5 * kHourly, 1e-2);
  EXPECT_TRUE(Movements(Mode::OfflineIncome).empty());
  // The mark is brought to now although nothing was paid, which repairs the state the stop left
  // behind.
  EXPECT_EQ(Wallet().LastIncomeAccountedUntil(), clock.UtcNow());
  ReturnAfter(kHour);  // and the next return pays only its own hour
  EXPECT_NEAR(Wallet().BalanceValue(), 6 * kHourly, 1e-2);
}

// A stop after the pending grant was saved but before the time it covers was marked as paid.
TEST_F(OfflineReturnTest, TimeThePendingGrantCoversIsNotPaidAgainAfterACrash) {
  const SceneOptions limited{.remoteConfig = kLimitOn};
  Boot(limited);
  Quit();
  testsupport::TempDir kept;
  // Only the mark of the time paid is kept here. The pending record stays as the next start writes
  // it.
  std::filesystem::copy_file(SaveFile("OnlineIncomeWindowData.json"), kept.Path() / "window.json");
  clock.Advance(5 * kHour);
  Boot(limited);
  // Five hours exceed the delay of 3, so the grant waits and is not credited.
  ASSERT_NEAR(PendingFile()->Income, 5 * kHourly, 1e-2);
  std::filesystem::copy_file(kept.Path() / "window.json", SaveFile("OnlineIncomeWindowData.json"),
                             std::filesystem::copy_options::overwrite_existing);
  Crash();

  // By the old mark 6 hours are now unpaid, but the pending record already covers the first 5.
  clock.Advance(kHour);
  Boot(limited);
  const auto pending = PendingFile();
  // 5 hours from the record and 1 new one. Counting from the old mark would give 5 + 6 = 11 actual
  // hours, with the paid ones cut at 8.
  EXPECT_NEAR(pending->Income, 6 * kHourly, 1e-2);
  EXPECT_NEAR(pending->PaidOfflineHours, 6, 1e-9);
  EXPECT_NEAR(pending->ActualOfflineHours, 6, 1e-9);
}

}  // namespace
}  // namespace passive_income_test

// The auto-clicker's stock through the real main scene: purchases, rewards and quest rewards add
// to it, it survives restarts, and it taps until it runs out.
#include "economy/income/auto_clicker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/income/income.h"
#include "economy/income/income_records.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/engine.h"
#include "platform/json/plain.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"

namespace {

using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// A file that is missing or cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct AutoClickerTest : ::testing::Test {
  testsupport::GameHarness h;

  AutoClicker& clicker() { return *h.FindObjectOfType<AutoClicker>(); }
  Income& income() { return *h.FindObjectOfType<Income>(); }
  // Fires the purchase signal instead of calling the clicker, so the clicker's own subscription is
  // tested too. The scene must be booted first, or no clicker is there to hear it.
  static void Buy(int seconds) {
    SignalBus<SignalArgs<int>>::Fire(SignalNames::IN_APP_AUTOCLICK_BOUGHT, SignalArgs<int>(seconds));
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the file
  // cannot be parsed, the test fails but still gets the record as far as it was filled.
  SaveWrappers::AutoclickData Saved() const {
    SaveWrappers::AutoclickData data;
    EXPECT_TRUE(serial::FromJson(ReadFile(h.SaveFile("AutoclickData.json")), data));
    return data;
  }
  std::string TimerText() {
    return h.Find("IncomeCanvas/AutoclickTimer/Text")->GetComponent<ui::Text>()->text();
  }
};

TEST_F(AutoClickerTest, BoughtTimeIsSavedAtOnceAndResumesAfterARestart) {
  ASSERT_TRUE(h.BootToMain());
  Buy(90);
  EXPECT_FLOAT_EQ(Saved().AutoclickDuration, 90.0f);

  ASSERT_TRUE(h.Restart());
  EXPECT_TRUE(clicker().IsAutoclick());
  EXPECT_GT(clicker().TimeLeft(), 89.9f);
  // A little of the 90 seconds has run off since the restart, and the text drops the fraction:
  // 89.95 seconds would show as 01:29, not 01:30.
  EXPECT_EQ(TimerText(), "01:29");
  EXPECT_TRUE(h.Find("IncomeCanvas/AutoclickTimer")->activeSelf());
}

TEST_F(AutoClickerTest, APauseSavesTheTimeLeft) {
  ASSERT_TRUE(h.BootToMain());
  Buy(90);
  h.Play(10);
  h.Pause();
  ASSERT_TRUE(h.Restart());
  // The purchase itself saved 90, so finding about 80 after the restart proves that the pause
  // wrote the file again.
  EXPECT_NEAR(clicker().TimeLeft(), 80.0f, 0.1f);
}

TEST_F(AutoClickerTest, RewardsAddUp) {
  ASSERT_TRUE(h.BootToMain());
  income().OnAdAutoclickerComplete();
  income().OnAdAutoclickerComplete();
  // Each reward is worth 60 seconds, and the second is added to the first instead of replacing it.
  EXPECT_FLOAT_EQ(clicker().TimeLeft(), 120.0f);
  EXPECT_FLOAT_EQ(Saved().AutoclickDuration, 120.0f);
}

TEST_F(AutoClickerTest, ItTapsUntilTheStockRunsOutAndIgnoresManualTapsMeanwhile) {
  ASSERT_TRUE(h.BootToMain());
  int ended = 0;
  // The subscription lasts as long as this variable, so it must be kept to the end of the test.
  auto endedSubscription = SignalBus<SignalBusLogic::EventArgs>::SubscribeScoped(
      SignalNames::AUTOCLICK_ENDED, [&](const SignalBusLogic::EventArgs&) { ++ended; });
  PlayerWallet& wallet = *h.FindObjectOfType<PlayerWallet>();
  Buy(2);
  EXPECT_FALSE(h.Find("IncomeCanvas/EarnArea/Tip")->activeSelf());

  // With play time standing still no automatic tap comes, so only the manual one could pay.
  h.Engine().SetTimeScale(0);
  // The tap has to land for the check to mean anything; it is the running auto-clicker that keeps
  // it from paying.
  ASSERT_TRUE(h.Tap("IncomeCanvas/EarnArea"));
  EXPECT_DOUBLE_EQ(wallet.BalanceValue(), 0.0);
  h.Engine().SetTimeScale(1);

  h.Play(1);
  EXPECT_GT(wallet.BalanceValue(), 0.0);
  // The wallet started at zero, so equal amounts show that each automatic tap was both paid and
  // counted in the clicker's total.
  EXPECT_DOUBLE_EQ(wallet.BalanceValue(), income().TotalEarnedInClicker());
  // Brings the play time to 2.5 seconds, past the 2 seconds bought.
  h.Play(1.5);
  EXPECT_FALSE(clicker().IsAutoclick());
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(h.Find("IncomeCanvas/EarnArea/Tip")->activeSelf());
  EXPECT_FALSE(h.Find("IncomeCanvas/AutoclickTimer")->activeSelf());
  const double balance = wallet.BalanceValue();
  h.Play(1);
  EXPECT_DOUBLE_EQ(wallet.BalanceValue(), balance);
  ASSERT_TRUE(h.Tap("IncomeCanvas/EarnArea"));
  EXPECT_DOUBLE_EQ(wallet.BalanceValue(), balance + 1);
}

TEST_F(AutoClickerTest, AQuestRewardIsAddedOncePerTransactionAcrossRestarts) {
  ASSERT_TRUE(h.BootToMain());
  clicker().ApplyQuestRewardOnce("quest-1", 30);
  clicker().ApplyQuestRewardOnce("quest-1", 30);
  EXPECT_FLOAT_EQ(clicker().TimeLeft(), 30.0f);
  clicker().ApplyQuestRewardOnce("quest-2", 0);  // nothing to add, but remembered and saved
  EXPECT_EQ(Saved().LastQuestRewardTransactionId, "quest-2");

  ASSERT_TRUE(h.Restart());
  // Measured after the restart because the stock keeps running down; the checks below compare with
  // this value, not with 30.
  const float left = clicker().TimeLeft();
  // quest-1 is no longer the last id saved, so it is refused through the list of recent ids.
  clicker().ApplyQuestRewardOnce("quest-1", 30);
  clicker().ApplyQuestRewardOnce("quest-2", 30);
  EXPECT_FLOAT_EQ(clicker().TimeLeft(), left);

  // Only the latest ids are kept: enough later rewards make the first one new again.
  for (size_t i = 0; i < RecentTransactionIds::Capacity; ++i)
    clicker().ApplyQuestRewardOnce("later-" + std::to_string(i), 0);
  // Capacity newer ids have pushed out both quest ids, and the list has stopped growing at its
  // limit. That is why quest-1 is accepted again below and adds its 5 seconds.
  EXPECT_EQ(Saved().RecentQuestRewardTransactionIds.size(), RecentTransactionIds::Capacity);
  clicker().ApplyQuestRewardOnce("quest-1", 5);
  EXPECT_FLOAT_EQ(clicker().TimeLeft(), left + 5);
}

TEST_F(AutoClickerTest, AFileWithOnlyTheLastRewardIdStillRefusesIt) {
  // A save without the list of recent ids. It is written before the boot, since that is when the
  // clicker loads it.
  std::ofstream(h.SaveFile("AutoclickData.json"))
      << R"({"AutoclickDuration":0,"LastQuestRewardTransactionId":"old"})";
  ASSERT_TRUE(h.BootToMain());
  EXPECT_FALSE(clicker().IsAutoclick());
  clicker().ApplyQuestRewardOnce("old", 10);
  EXPECT_FALSE(clicker().IsAutoclick());
  clicker().ApplyQuestRewardOnce("new", 10);
  EXPECT_FLOAT_EQ(clicker().TimeLeft(), 10.0f);
}

}  // namespace

// The quests through the real main scene: tapping completes the tap quest, the HUD's badge shows
// it, the window claims it, and the reward reaches the wallet once, across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "economy/wallet/player_wallet.h"
#include "platform/json/plain.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progression/quests/quest_service.h"
#include "progression/quests/quests_window.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"

namespace {

using namespace Quests;

// Path prefix of the first daily card. The tests append a child's name to it, so they all look at
// the quest that SeedQuests puts first in the daily list.
constexpr const char* kCard = "QuestsCanvas/Window/DailyCards/Card1/";

// With exceptions turned off, a missing or malformed file parses to a discarded value instead of
// throwing here, so the failure shows at the check that reads a field.
nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

// A saved day whose first daily quest is the hundred taps.
void SeedQuests(testsupport::GameHarness& h, const std::string& firstDaily = "Quests.Daily.Tap100") {
  // The ids are taken from the harness's own start time. With any other day or week the service
  // would see lists of a past period at boot and draw new ones, and the first card would no longer
  // be known.
  const base::DateTime start = testsupport::HarnessOptions{}.start;
  QuestData data;
  data.DailyPeriodId = DayId(start);
  data.WeeklyPeriodId = WeekId(start);
  data.Daily = {{firstDaily}, {"Quests.Daily.Upgrade3"}, {"Quests.Daily.WatchAd"}};
  data.Weekly = {{"Quests.Weekly.Tap2000"}, {"Quests.Weekly.Earn1M"}, {"Quests.Weekly.Luxury"}};
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the boot reads the file.
  std::ofstream(h.SaveFile("QuestsData.json")) << serial::ToJson(data);
}

TEST(QuestGame, TheTapQuestIsClaimedFromTheWindowAndPaidOnceAcrossARestart) {
  testsupport::GameHarness h;
  SeedQuests(h);
  ASSERT_TRUE(h.BootToMain());
  h.Frames(2);
  engine::GameObject* badge = h.Find("HudCanvas/QuestsButton/Badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->activeSelf());
  // One hundred real taps on the scene, matching the quest's target of 100. Each is asserted,
  // because a single lost tap would leave the quest at 99 and the badge hidden.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(h.Tap("IncomeCanvas/EarnArea")) << h.LastError();
  h.Frames(1);
  EXPECT_TRUE(badge->activeSelf());

  ASSERT_TRUE(h.Click("HudCanvas/QuestsButton")) << h.LastError();
  h.Frames(1);
  EXPECT_EQ(testsupport::LoggedEvents(h.SaveDir(), "quest_screen_opened").size(), 1u);
  EXPECT_EQ(h.Component<ui::Text>(std::string(kCard) + "Counter")->text(), "100 / 100");
  EXPECT_FALSE(h.Find(std::string(kCard) + "RerollButton")->activeSelf());
  // No tickets in the reward: the claim and the double side by side.
  EXPECT_TRUE(h.Find(std::string(kCard) + "TakeButtons/DoubleButton")->activeSelf());

  auto* wallet = h.FindObjectOfType<PlayerWallet>();
  // Read after the taps, so that whatever they earned is already in it and the difference below is
  // the quest's 500 alone.
  const double before = wallet->BalanceValue();
  ASSERT_TRUE(h.Click(std::string(kCard) + "TakeButtons/ClaimButton")) << h.LastError();
  // The test runs no frame of its own between the click and this check: the reward is expected
  // within the claim, while the badge and the button get a frame to redraw.
  EXPECT_DOUBLE_EQ(wallet->BalanceValue(), before + 500);
  h.Frames(1);
  EXPECT_FALSE(badge->activeSelf());
  auto* claim = h.Component<ui::Button>(std::string(kCard) + "TakeButtons/ClaimButton");
  EXPECT_FALSE(claim->interactable());
  EXPECT_EQ(h.Component<ui::Text>(std::string(kCard) + "TakeButtons/ClaimButton/Label")->text(), "Claimed");
  EXPECT_FALSE(h.Find(std::string(kCard) + "TakeButtons/DoubleButton")->activeSelf());

  const nlohmann::json saved = ReadJson(h.SaveFile("QuestsData.json"));
  // The status is stored as a number, and 2 is what a claimed quest has.
  EXPECT_EQ(saved["Daily"][0]["Status"], 2);
  EXPECT_EQ(saved["PendingReward"]["TransactionId"], "");
  const auto claimed = testsupport::LoggedEvents(h.SaveDir(), "quest_reward_claimed");
  ASSERT_EQ(claimed.size(), 1u);
  const std::string id = claimed[0]["transaction_id"];
  EXPECT_EQ(id.size(), 32u);
  // The wallet keeps the id of the reward it applied. It must be the same id that analytics
  // logged, since this is how a repeated delivery is recognised.
  EXPECT_EQ(ReadJson(h.SaveFile("PlayerBalance.json"))["LastQuestRewardTransactionId"], id);

  // The amount is copied before the restart and the wallet is looked up again after it, because
  // the old pointer belongs to the run that ended.
  const double after = wallet->BalanceValue();
  ASSERT_TRUE(h.Restart());
  h.Frames(2);
  EXPECT_DOUBLE_EQ(h.FindObjectOfType<PlayerWallet>()->BalanceValue(), after);
  EXPECT_EQ(testsupport::LoggedEvents(h.SaveDir(), "quest_reward_claimed").size(), 1u);
}

TEST(QuestGame, AClaimNotDeliveredBeforeACrashIsDeliveredOnceAtTheNextStart) {
  testsupport::GameHarness h;
  const base::DateTime start = testsupport::HarnessOptions{}.start;
  QuestData data;
  data.DailyPeriodId = DayId(start);
  data.WeeklyPeriodId = WeekId(start);
  // The quest is already claimed at 100 of 100, so nothing in the window could pay it again. The
  // only way to the money is the pending record below.
  data.Daily = {{"Quests.Daily.Tap100", 100, 0, QuestStatus::Claimed}, {"Quests.Daily.Upgrade3"}, {"Quests.Daily.WatchAd"}};
  data.Weekly = {{"Quests.Weekly.Tap2000"}, {"Quests.Weekly.Earn1M"}, {"Quests.Weekly.Luxury"}};
  // The state between the two saves of a claim: the quest is marked claimed and the reward is
  // recorded under its transaction id, but the wallet has not seen it.
  data.PendingReward = {"0123456789abcdef0123456789abcdef", {.Money = 500}, "Quests.Daily.Tap100", QuestPeriod::Daily,
                        100, 100, "normal"};
  std::ofstream(h.SaveFile("QuestsData.json")) << serial::ToJson(data);
  ASSERT_TRUE(h.BootToMain());
  h.Frames(2);  // the bridge becomes the receiver a frame after the start
  // No balance was seeded, so the 500 is the pending reward and nothing else.
  EXPECT_DOUBLE_EQ(h.FindObjectOfType<PlayerWallet>()->BalanceValue(), 500);
  EXPECT_EQ(ReadJson(h.SaveFile("QuestsData.json"))["PendingReward"]["TransactionId"], "");

  // The wallet had applied it, but the quests' file still named it (a crash between the two saves).
  std::ofstream(h.SaveFile("QuestsData.json")) << serial::ToJson(data);
  // The old record is put back while the wallet's file stays as it is. The wallet already knows
  // this id, so the second delivery must leave the balance at 500 and not make it 1000.
  ASSERT_TRUE(h.Restart());
  h.Frames(2);
  EXPECT_DOUBLE_EQ(h.FindObjectOfType<PlayerWallet>()->BalanceValue(), 500);
  EXPECT_EQ(testsupport::LoggedEvents(h.SaveDir(), "quest_reward_claimed").size(), 2u);  // handed over, ignored
}

TEST(QuestGame, ATicketRewardShowsOnlyAFullWidthClaimAndTheWindowHidesMissingCards) {
  testsupport::GameHarness h;
  // This list names the ad quest first and third. A repeated id is dropped when the list is loaded
  // and its place filled from the pool, so the first card still holds the ad quest.
  SeedQuests(h, "Quests.Daily.WatchAd");
  ASSERT_TRUE(h.BootToMain());
  h.Frames(2);
  auto* quests = h.FindObjectOfType<QuestsWindow>()->Service();
  ASSERT_NE(quests, nullptr);
  // Reported straight to the quests in place of showing an ad. The target is 1, so this one report
  // completes the quest.
  QuestEvents::Report(QuestActionType::WatchRewardedAd, 1);
  ASSERT_TRUE(h.Click("HudCanvas/QuestsButton")) << h.LastError();
  h.Frames(1);
  EXPECT_FALSE(h.Find(std::string(kCard) + "TakeButtons/DoubleButton")->activeSelf());
  EXPECT_TRUE(h.Find(std::string(kCard) + "TakeButtons/ClaimButton")->activeSelf());
  EXPECT_EQ(h.Component<ui::Text>(std::string(kCard) + "Reward")->text(), "Tickets: 1");
  ASSERT_TRUE(h.Click("QuestsCanvas/Window/WeeklyTab")) << h.LastError();
  h.Frames(1);
  EXPECT_FALSE(h.Find("QuestsCanvas/Window/DailyCards")->activeSelf());
  EXPECT_TRUE(h.Find("QuestsCanvas/Window/WeeklyCards")->activeSelf());
  EXPECT_EQ(h.Component<ui::Text>("QuestsCanvas/Window/Header/Title")->text(), "Weekly tasks");
  ASSERT_TRUE(h.Click("QuestsCanvas/Window/Header/BackButton")) << h.LastError();
  EXPECT_FALSE(h.Find("QuestsCanvas/Window")->activeSelf());
}

TEST(QuestGame, TheFreeRerollNeedsNoAd) {
  testsupport::GameHarness h;
  SeedQuests(h);
  ASSERT_TRUE(h.BootToMain());
  h.Frames(2);
  ASSERT_TRUE(h.Click("HudCanvas/QuestsButton")) << h.LastError();
  h.Frames(1);
  EXPECT_EQ(h.Component<ui::Text>(std::string(kCard) + "RerollButton/Label")->text(), "Free Reroll");
  ASSERT_TRUE(h.Click(std::string(kCard) + "RerollButton")) << h.LastError();
  h.Frames(1);
  const auto used = testsupport::LoggedEvents(h.SaveDir(), "quest_reroll_used");
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0]["reroll_type"], "free");
  // The event names the quest that was given up, not the one drawn in its place. The new one is
  // random here, so the test does not name it.
  EXPECT_EQ(used[0]["quest_id"], "Quests.Daily.Tap100");
  EXPECT_EQ(h.Component<ui::Text>(std::string(kCard) + "RerollButton/Label")->text(), "Reroll for Ad");
}

}  // namespace

namespace {

// The double's button belongs to the ad registry: its click shows the ad at once (no ticket offer),
// and the ad watched to its end claims the quest twice over.
TEST(QuestGame, TheDoubleRewardIsPaidAfterItsAdEnds) {
  testsupport::GameHarness h;
  SeedQuests(h);
  // Boot and the way to the main scene are separate steps here, so that the network already counts
  // as reachable when the scene starts.
  h.Boot();
  h.Engine().SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(h.Host().PlayUntilMainScene(30));
  h.Play(2);
  // One report of 100 does the work of a hundred taps, as only the payment is tested here.
  QuestEvents::Report(QuestActionType::Tap, 100);
  ASSERT_TRUE(h.Click("HudCanvas/QuestsButton")) << h.LastError();
  h.Frames(1);
  auto* wallet = h.FindObjectOfType<PlayerWallet>();
  const double before = wallet->BalanceValue();
  ASSERT_TRUE(h.Click(std::string(kCard) + "TakeButtons/DoubleButton")) << h.LastError();
  h.Frames(2);
  EXPECT_DOUBLE_EQ(wallet->BalanceValue(), before);  // not before the ad's end
  h.Play(16);
  ASSERT_TRUE(h.Click("AdOverlayCanvas/Close")) << h.LastError();
  h.Frames(2);  // the ad's outcome reaches the registry in the next frames
  // Twice the 500, paid as one claim: a single event is logged, not a normal claim followed by a
  // bonus.
  EXPECT_DOUBLE_EQ(wallet->BalanceValue(), before + 1000);
  const auto claimed = testsupport::LoggedEvents(h.SaveDir(), "quest_reward_claimed");
  ASSERT_EQ(claimed.size(), 1u);
  EXPECT_EQ(claimed[0]["claim_method"], "ad_x2");
}

}  // namespace

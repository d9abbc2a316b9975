// The game's own binary by script: tap until the tap quest completes, claim it in the quest
// window, buy a tap level (the first achievement), and end the game with SIGKILL right after.
// The next start pays nothing again, and the achievement is still there.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/json/plain.h"
#include "progression/quests/quest_service.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"
#include "tests/support/processes.h"

namespace {

using namespace Quests;

// The same limit serves the wait for the log line and both waits for a process to end.
constexpr double kPatience = 120;

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(QuestProcess, AClaimPaysOnceAcrossARestartAndATrophySurvivesAKill) {
  testsupport::TempDir saves;
  testsupport::TurnTutorialOff(saves.Path());
  // Today's lists (the game's clock starts at the device's), the tap quest first.
  const base::DateTime today = base::DateTime::FromSystem(std::chrono::system_clock::now());
  QuestData data;
  // The game runs on the real date here, so the seeded lists must carry today's ids or they would
  // be replaced at the start.
  data.DailyPeriodId = DayId(today);
  data.WeeklyPeriodId = WeekId(today);
  data.Daily = {{"Quests.Daily.Tap100"}, {"Quests.Daily.Upgrade3"}, {"Quests.Daily.WatchAd"}};
  data.Weekly = {{"Quests.Weekly.Tap2000"}, {"Quests.Weekly.Earn1M"}, {"Quests.Weekly.Luxury"}};
  std::ofstream(saves / "QuestsData.json") << serial::ToJson(data);
  // The restart stands between the claim and the upgrade, so the claimed reward is loaded once
  // more before the trophy is earned. The long wait at the end keeps the game running until the
  // kill arrives.
  std::ofstream(saves / "claim.txt") << "tap IncomeCanvas/EarnArea 100\n"
                                        "click HudCanvas/QuestsButton\n"
                                        "click QuestsCanvas/Window/DailyCards/Card1/TakeButtons/ClaimButton\n"
                                        "click QuestsCanvas/Window/Header/BackButton\n"
                                        "restart\n"
                                        "click IncomeCanvas/UpgradeButton\n"
                                        "wait 600\n";
  // The second run touches nothing: it loads the saves, lets two units of waiting pass and quits,
  // so any change in the balance would come from the start itself.
  std::ofstream(saves / "again.txt") << "wait 2\nquit\n";
  const std::vector<std::string> common{"--headless", "--fast", "--offline", "--save-dir", saves.Path().string(),
                                        "--data-dir", std::string(GM_SOURCE_DIR) + "/data", "--log-level", "info"};
  const std::vector<testsupport::EnvChange> env{
      {"LSAN_OPTIONS", "suppressions=" GM_SOURCE_DIR "/tests/support/lsan_suppressions.txt"}};

  auto args = common;
  args.insert(args.end(), {"--script", (saves / "claim.txt")});
  testsupport::ChildProcess game(GM_GAME_BINARY, args, env);
  // The line is logged once the trophy is saved. Killing before it would make the trophy check
  // below a matter of timing.
  ASSERT_TRUE(game.WaitForOutput("[Trophies] Reached and saved the_beginning", kPatience)) << game.Output();
  // SIGKILL cannot be caught, so no saving at shutdown can help. What the files hold now was
  // written while the game ran.
  game.Signal(SIGKILL);
  // A process ended by a signal has no exit code, hence no value.
  EXPECT_FALSE(game.Wait(kPatience).has_value());

  const nlohmann::json quests = ReadJson(saves.Path() / "QuestsData.json");
  EXPECT_EQ(quests["Daily"][0]["Status"], 2);
  EXPECT_EQ(quests["PendingReward"]["TransactionId"], "");
  const auto claimed = testsupport::LoggedEvents(saves.Path(), "quest_reward_claimed");
  ASSERT_EQ(claimed.size(), 1u);
  const std::string id = claimed[0]["transaction_id"];
  EXPECT_EQ(id.size(), 32u);
  const nlohmann::json balance = ReadJson(saves.Path() / "PlayerBalance.json");
  // Exactly one id, although the game has started twice by now.
  EXPECT_EQ(balance["RecentQuestRewardTransactionIds"], nlohmann::json::array({id}));
  const nlohmann::json trophies = ReadJson(saves.Path() / "TrophiesData.json");
  bool levelUp = false;
  // The trophy is looked for by its id, wherever it stands in the list.
  for (const auto& trophy : trophies["Trophies"]) levelUp = levelUp || trophy["Id"] == 0;
  EXPECT_TRUE(levelUp) << trophies.dump();

  args = common;
  args.insert(args.end(), {"--script", (saves / "again.txt")});
  testsupport::ChildProcess again(GM_GAME_BINARY, args, env);
  // On failure only the last 3000 characters are printed: an output of 5000 is cut from 2000. The
  // test on the size keeps a shorter one from wrapping the unsigned subtraction.
  EXPECT_EQ(again.Wait(kPatience), 0) << again.Output().substr(again.Output().size() > 3000 ? again.Output().size() - 3000 : 0);
  EXPECT_EQ(ReadJson(saves.Path() / "PlayerBalance.json")["Balance"], balance["Balance"]);
  EXPECT_EQ(testsupport::LoggedEvents(saves.Path(), "quest_reward_claimed").size(), 1u);
  // The trophy comes back from the save without being announced as unlocked again.
  EXPECT_EQ(testsupport::LoggedEvents(saves.Path(), "achievement_unlocked").size(), 1u);
}

}  // namespace

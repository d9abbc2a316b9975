// The tutorial through the game's own binary, as a tester plays it: on a fresh save folder
// whose remote configuration turns it on, it leads from the first tap to the first business
// purchase, its step read in the hierarchy dump at each stop and in "TutorialDataKey" at the end.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/harness.h"
#include "tests/support/processes.h"

namespace {

constexpr const char* kScript =
    "dump TutorialController\n"
    "click TutorialCanvas/Steps/Step0\n"
    "dump TutorialController\n"
    "tap IncomeCanvas/EarnArea 25\n"
    "dump TutorialController\n"
    "click IncomeCanvas/UpgradeButton\n"
    "dump TutorialController\n"
    "click TutorialCanvas/Steps/Step3\n"
    "dump TutorialController\n"
    "click TabBar/Dock/Panel/BusinessesTab\n"
    "dump TutorialController\n"
    "click BusinessesCanvas/StartBusinessButton\n"
    "wait 0.1\n"
    "dump TutorialController\n"
    "click BusinessCatalog/Scroll/Grid/Store\n"
    "dump TutorialController\n"
    "type TypeThreeVariantsScreen/Panel/NameField Corner Market\n"
    "click TypeThreeVariantsScreen/Panel/Stars/StarButton1\n"
    "click TypeThreeVariantsScreen/Panel/BuyButton\n"
    "dump TutorialController\n"
    "quit\n";

TEST(App, TheTutorialLeadsFromTheFirstTapToTheFirstBusinessPurchase) {
  testsupport::TempDir saves, scripts;
  std::ofstream(saves / "remote_config.json") << R"({"is_tutorial_enabled": true})";
  std::ofstream(scripts / "play.script") << kScript;
  testsupport::ChildProcess game(GM_GAME_BINARY,
                                 {"--headless", "--fast", "--offline", "--save-dir", saves.Path().string(), "--data-dir",
                                  std::string(GM_SOURCE_DIR) + "/data", "--seed", "3", "--script", scripts / "play.script",
                                  "--log-level", "none"},
                                 {{"LSAN_OPTIONS", "suppressions=" GM_SOURCE_DIR "/tests/support/lsan_suppressions.txt"}});
  ASSERT_EQ(game.Wait(120), 0) << game.Output();
  const std::string out = game.Output();
  size_t at = 0;
  for (int step : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
    const std::string line = "TutorialController [active] Tutorial(step=" + std::to_string(step) + ")";
    at = out.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << " in\n" << out;
  }
  std::ifstream in(saves.Path() / "TutorialDataKey.json");
  const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
  EXPECT_EQ(saved["TutorialStep"], 8);
  EXPECT_EQ(saved["IsTutorialFinished"], false);
}

}  // namespace

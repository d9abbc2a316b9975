/*
 * Checks scripts in two stages. ParseScript turns the text into a list of actions, or refuses it
 * with one message that names the line; those tests need no game. ScriptRunner then plays a parsed
 * list on a booted GameHarness and stops at the first action that fails, again naming its line.
 * Line numbers therefore have to survive from the text through the actions to the runner's errors.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "tests/support/harness.h"

namespace {

TEST(ScriptParse, AcceptsEveryActionAndComments) {
  std::vector<app::ScriptAction> actions;
  std::string error;
  const char* script =
      "# a comment\n"
      "tap IncomeCanvas/EarnArea 3\n"
      "  click TabBar/Shop  \n"
      "\n"
      "type Purchase/Name My shop 1\n"
      "wait 2.5\n"
      "advance-clock 3600\n"
      "pause\nresume\ndump\ndump IncomeCanvas\nrestart\nquit";
  ASSERT_TRUE(app::ParseScript(script, actions, error)) << error;
  // Thirteen lines give eleven actions: the comment and the blank line add none.
  ASSERT_EQ(actions.size(), 11u);
  EXPECT_EQ(actions[0].verb, "tap");
  EXPECT_EQ(actions[0].number, 3);
  EXPECT_EQ(actions[0].line, 2);
  EXPECT_EQ(actions[1].path, "TabBar/Shop");
  // Only the first space after the path separates; the text keeps its own spaces.
  EXPECT_EQ(actions[2].text, "My shop 1");
  EXPECT_DOUBLE_EQ(actions[3].number, 2.5);
  EXPECT_EQ(actions[10].verb, "quit");
}

TEST(ScriptParse, AByteOrderMarkIsNotPartOfTheFirstAction) {
  std::vector<app::ScriptAction> actions;
  std::string error;
  // The line ends are CRLF too: a carriage return left in place would make the last verb differ
  // from "quit".
  ASSERT_TRUE(app::ParseScript("\xEF\xBB\xBFwait 1\r\nquit\r\n", actions, error)) << error;
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].verb, "wait");
  EXPECT_EQ(actions[1].verb, "quit");
}

TEST(ScriptParse, ErrorsNameTheLine) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"wait 1\njump Somewhere", "line 2: unknown action 'jump'"},
      {"tap", "line 1: 'tap' needs an object path"},
      {"tap A 0", "line 1: 'tap' count must be 1 or more"},
      {"wait soon", "line 1: 'wait' needs a number of seconds"},
      {"advance-clock -5", "line 1: 'advance-clock' needs a number of seconds"},
      {"# c\n\npause now", "line 3: unexpected 'now'"},
      {"click", "line 1: 'click' needs an object path"},
      {"screenshot", "line 1: 'screenshot' needs a file name"},
      {"network maybe", "line 1: 'network' needs on or off"},
  };
  for (const Case& c : cases) {
    std::vector<app::ScriptAction> actions;
    std::string error;
    EXPECT_FALSE(app::ParseScript(c.script, actions, error)) << c.script;
    EXPECT_EQ(error, c.error);
  }
}

TEST(ScriptRun, MissingObjectStopsWithTheLine) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  std::vector<app::ScriptAction> actions;
  std::string error;
  // The click sits between two waits, so the error has to carry the failing action's own line, not
  // the first or the last.
  ASSERT_TRUE(app::ParseScript("wait 1\nclick Nowhere/Button\nwait 1", actions, error));
  std::ostringstream out;
  app::ScriptRunner runner(h.Host(), out);
  EXPECT_FALSE(runner.Run(actions, error));
  EXPECT_EQ(error, "line 2: no object at 'Nowhere/Button'");
}

TEST(ScriptRun, ScreenshotsGoToTheRunnersPictureTakerOrFail) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  std::vector<app::ScriptAction> actions;
  std::string error;
  ASSERT_TRUE(app::ParseScript("screenshot first shot.png\nwait 1\nscreenshot second.png", actions, error));
  std::ostringstream out;
  std::vector<std::string> taken;
  // Stands in for the picture taker: it notes the file names in order and reports success without
  // drawing anything.
  app::ScriptRunner runner(h.Host(), out, [&](const std::string& file, std::string&) {
    taken.push_back(file);
    return true;
  });
  ASSERT_TRUE(runner.Run(actions, error)) << error;
  EXPECT_EQ(taken, (std::vector<std::string>{"first shot.png", "second.png"}));
  // The same actions on a runner built without a picture taker fail at the first screenshot.
  EXPECT_FALSE(app::ScriptRunner(h.Host(), out).Run(actions, error));
  EXPECT_EQ(error, "line 1: this run takes no screenshots");
}

TEST(ScriptRun, WaitPlaysTimeAndAdvanceClockJumpsWithoutFrames) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  // Both baselines are taken after the boot, so that only what the script does is measured.
  const int64_t frames = h.Engine().frameCount();
  const double real = h.Engine().realtimeSinceStartup();
  std::vector<app::ScriptAction> actions;
  std::string error;
  ASSERT_TRUE(app::ParseScript("advance-clock 3600\ndump", actions, error));
  std::ostringstream out;
  app::ScriptRunner runner(h.Host(), out);
  ASSERT_TRUE(runner.Run(actions, error)) << error;
  EXPECT_EQ(h.Engine().frameCount(), frames);
  EXPECT_NEAR(h.Engine().realtimeSinceStartup() - real, 3600, 1e-6);
  EXPECT_NE(out.str().find("SceneContext [active]"), std::string::npos) << out.str();
  ASSERT_TRUE(app::ParseScript("wait 2", actions, error));
  ASSERT_TRUE(runner.Run(actions, error));
  // At 60 frames a second the earlier frame count over 60 is the game time before the wait. The
  // difference is 2 and not 3602, because the hour jumped above moved the real time but not the
  // game time. The tolerance is three frames.
  EXPECT_NEAR(h.Engine().gameTime() - (static_cast<double>(frames) / 60.0), 2.0, 0.05);
}

// A quit ends the game, not the script: the clock can move on and the game come back.
TEST(ScriptRun, AfterAQuitOnlyTheClockAndARestartCanFollow) {
  struct Case {
    const char* script;
    bool ok;
    const char* error;
  } cases[] = {
      {"quit\nadvance-clock 36000\nrestart\nwait 1", true, ""},
      {"quit\nwait 1", false, "line 2: the game is not running"},
  };
  for (const Case& c : cases) {
    testsupport::GameHarness h;
    ASSERT_TRUE(h.BootToMain());
    std::vector<app::ScriptAction> actions;
    std::string error;
    ASSERT_TRUE(app::ParseScript(c.script, actions, error));
    std::ostringstream out;
    app::ScriptRunner runner(h.Host(), out);
    EXPECT_EQ(runner.Run(actions, error), c.ok) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
    // The row that restarts ends in the main scene again; the one that waits after its quit is
    // left with no running game.
    EXPECT_EQ(h.IsInMainScene(), c.ok) << c.script;
  }
}

}  // namespace

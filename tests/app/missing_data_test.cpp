// The real binary with game data it can't use: one line naming the file and the data folder, and
// exit code 1, never an abort.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/harness.h"
#include "tests/support/processes.h"

namespace {

struct GameRun {
  std::optional<int> exitCode;
  std::string output;
};

GameRun RunGame(const std::string& dataDir, const std::string& saveDir) {
  testsupport::ChildProcess game(
      GM_GAME_BINARY,
      {"--headless", "--fast", "--frames", "5", "--offline", "--save-dir", saveDir, "--data-dir", dataDir, "--log-level",
       "error"},
      {{"LSAN_OPTIONS", "suppressions=" GM_SOURCE_DIR "/tests/support/lsan_suppressions.txt"}});
  GameRun run;
  run.exitCode = game.Wait(120);  // generous for the sanitizer build; a passing run takes a moment
  run.output = game.Output();
  return run;
}

TEST(MissingGameData, TheBootStopsWithOneLineNamingTheFileAndTheDataFolder) {
  testsupport::TempDir dir;
  const std::filesystem::path data = dir.Path() / "data";
  const std::string quests = (data / "resources" / "Quests" / "QuestConfig.json").string();
  struct Case {
    const char* name;
    const char* questConfig;  // null: no quest configuration; "": no data folder at all
    std::string line;
  };
  const Case cases[] = {
      {"no data folder", "", "gildmoor: no game data in '" + data.string() + "' (--data-dir " + data.string() + ")\n"},
      {"no quest configuration", nullptr,
       "gildmoor: missing game data '" + quests + "' (--data-dir " + data.string() + ")\n"},
      {"a broken quest configuration", "{\"QuestDefinitions\": 5}",
       "gildmoor: broken game data '" + quests + "' (--data-dir " + data.string() + ")\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(data);
    if (!c.questConfig || *c.questConfig) std::filesystem::create_directories(data / "resources" / "Quests");
    if (c.questConfig && *c.questConfig) std::ofstream(quests) << c.questConfig;
    const GameRun run = RunGame(data.string(), (dir.Path() / "saves").string());
    EXPECT_EQ(run.exitCode, std::optional<int>(1));
    EXPECT_EQ(run.output, c.line);
  }
}

}  // namespace

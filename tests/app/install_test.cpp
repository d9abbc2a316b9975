// The game as `cmake --install` lays it out: everything a desktop needs under the prefix, and a
// binary there that plays on the data installed beside it rather than on the source tree's.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/processes.h"

namespace {

namespace fs = std::filesystem;

// Generous for the sanitizer build; a passing install and run take a few seconds.
constexpr double kPatience = 120;

struct Outcome {
  std::optional<int> exitCode;
  std::string output;
};

Outcome RunProgram(const std::string& program, const std::vector<std::string>& args) {
  testsupport::ChildProcess child(
      program, args, {{"LSAN_OPTIONS", "suppressions=" GM_SOURCE_DIR "/tests/support/lsan_suppressions.txt"}});
  Outcome run;
  run.exitCode = child.Wait(kPatience);
  run.output = child.Output();
  return run;
}

TEST(InstalledGame, PlaysFromItsPrefixOnTheDataInstalledThere) {
  testsupport::TempDir dir;
  const fs::path prefix = fs::weakly_canonical(dir.Path()) / "prefix";
  const Outcome install = RunProgram(GM_CMAKE_COMMAND, {"--install", GM_BUILD_DIR, "--prefix", prefix.string()});
  ASSERT_EQ(install.exitCode, std::optional<int>(0)) << install.output;

  const std::string id = GM_APP_ID;
  const std::string files[] = {"bin/gildmoor",
                               "share/gildmoor/data/resources/Quests/QuestConfig.json",
                               "share/gildmoor/data/localization/English.json",
                               "share/applications/" + id + ".desktop",
                               "share/metainfo/" + id + ".metainfo.xml",
                               "share/icons/hicolor/scalable/apps/" + id + ".svg"};
  for (const std::string& file : files)
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;

  const std::string game = (prefix / "bin" / "gildmoor").string();
  const std::vector<std::string> args{"--headless", "--fast",     "--run-seconds", "5",        "--offline",
                                      "--save-dir", dir / "saves", "--log-level",   "error"};
  const Outcome played = RunProgram(game, args);
  EXPECT_EQ(played.exitCode, std::optional<int>(0)) << played.output;

  // With the installed data gone the game names the prefix's data folder: it never fell back on
  // the source tree's.
  fs::remove_all(prefix / "share" / "gildmoor" / "data" / "resources");
  const std::string data = (prefix / "share" / "gildmoor" / "data").string();
  const Outcome bare = RunProgram(game, args);
  EXPECT_EQ(bare.exitCode, std::optional<int>(1));
  EXPECT_EQ(bare.output, "gildmoor: no game data in '" + data + "' (--data-dir " + data + ")\n");
}

}  // namespace

// The host's simulated clock across runs on one save folder.
#include "host/game_host.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "tests/support/harness.h"

namespace {

const base::DateTime kDevice = base::DateTime::FromCivil(2026, 3, 2, 9, 0, 0);

host::HostConfig Config(const testsupport::TempDir& saves, base::DateTime device, bool resume) {
  host::HostConfig c;
  c.saveDir = saves.Path().string();
  c.dataDir = std::string(GM_SOURCE_DIR) + "/data";
  c.offline = true;
  c.seed = 1;
  c.startUtc = device;
  c.resumeClock = resume;
  c.logToFile = false;
  c.systemLanguage = "English";
  return c;
}

struct ClockCase {
  const char* name;
  bool firstResumes;                  // the second run always does
  double firstRunPlays;               // seconds the first run's clock moves before it quits
  double deviceAhead;                 // how far the device clock has moved by the second run
  std::optional<const char*> note;    // written over the first run's note
  double secondStartsAfterDevice;     // where the second run's clock starts, after kDevice
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ResumedClockTest : public testing::TestWithParam<ClockCase> {};

TEST_P(ResumedClockTest, SecondRunStartsWhereItShould) {
  const ClockCase& c = GetParam();
  testsupport::TempDir saves;
  {
    host::GameHost first(Config(saves, kDevice, c.firstResumes));
    first.Boot();
    first.AdvanceClock(c.firstRunPlays);
    first.Quit();
  }
  if (c.note) std::ofstream(saves.Path() / host::kStoppedClockFile) << *c.note;
  host::GameHost second(Config(saves, kDevice + base::TimeSpan::FromSeconds(c.deviceAhead), true));
  EXPECT_EQ(second.Clock().UtcNow(), kDevice + base::TimeSpan::FromSeconds(c.secondStartsAfterDevice));
}

INSTANTIATE_TEST_SUITE_P(
    Host, ResumedClockTest,
    testing::Values(ClockCase{"GoesOnFromTheLastStop", true, 3600, 5, std::nullopt, 3600},
                    ClockCase{"NeverBehindTheDevice", true, 60, 86400, std::nullopt, 86400},
                    ClockCase{"AnUnreadableNoteIsNone", true, 3600, 5, "not a time", 5},
                    ClockCase{"NoteKeptOnlyWhenAsked", false, 3600, 5, std::nullopt, 5}),
    [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Tests the counting of game starts and the saved exit time, with a manual clock and a temporary
 * folder. Constructing a SessionService records one start through the save service, so building
 * several on one folder stands for several runs. The JSON files are read back to check what
 * reached the disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/save/save_data_service.h"
#include "core/time/session_service.h"
#include "core/time/time_save.h"
#include "core/time/time_service.h"
#include "tests/support/harness.h"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct SessionFixture : ::testing::Test {
  engine::ManualClock clock{base::DateTime::FromCivil(2026, 6, 1, 12)};
  engine::Engine engine{engine::EngineConfig{.clock = &clock, .offline = true}};
  testsupport::TempDir dir;
  Services::TimeService time{ServiceConfigs::TimeServiceConfig{}};
  // Built from dir and time, so both must be declared above it.
  Services::SaveDataService save{dir.Path().string(), &time};
};

TEST_F(SessionFixture, CountsStartsAndWholeDaysSinceTheFirst) {
  {
    Services::SessionService first(time, save);
    EXPECT_EQ(first.SessionNumber(), 1);
    EXPECT_EQ(first.DaysSinceInstall(), 0);
  }
  EXPECT_EQ(ReadFile(dir.Path() / "SessionData.json"),
            "{\"SessionNumber\":1,\"FirstDayLaunch\":" + std::to_string(clock.UtcNow().UnixSeconds()) + "}");
  // Nine more constructions take the number from 2 to 10, each going on from what the one before
  // saved.
  for (int i = 2; i <= 10; ++i) {
    Services::SessionService again(time, save);
    EXPECT_EQ(again.SessionNumber(), i);
  }
  Services::SessionService s(time, save);
  clock.SetUtc(clock.UtcNow() + base::TimeSpan::FromHours(23.9));
  EXPECT_EQ(s.DaysSinceInstall(), 0);
  clock.SetUtc(clock.UtcNow() + base::TimeSpan::FromHours(0.2));
  EXPECT_EQ(s.DaysSinceInstall(), 1);
  clock.SetUtc(base::DateTime::FromCivil(2026, 5, 30, 12));  // a clock before the first start
  // Two days before the first start gives -2: the count is not held at zero.
  EXPECT_EQ(s.DaysSinceInstall(), -2);
}

TEST_F(SessionFixture, ExitTimeInTheFutureIsReplacedByNowAndSaved) {
  const int64_t now = clock.UtcNow().UnixSeconds();
  Services::SaveTimeData(save, now + 3600);
  auto loaded = Services::LoadTimeToExit(save);
  ASSERT_TRUE(loaded);
  // The future time is replaced by the current one, and the file is rewritten too; an exit 60 s
  // ago is kept as it is.
  EXPECT_EQ(loaded->TimeToExit, now);
  EXPECT_EQ(ReadFile(dir.Path() / "TimeData.json"), "{\"TimeToExit\":" + std::to_string(now) + "}");
  Services::SaveTimeData(save, now - 60);
  EXPECT_EQ(Services::LoadTimeToExit(save)->TimeToExit, now - 60);
}

TEST(SessionInGame, EachBootCountsOneSession) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  // The restart must find the file of the first boot, or the number would be 1 again.
  ASSERT_TRUE(h.Restart());
  std::ifstream in(h.SaveFile("SessionData.json"));
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_NE(ss.str().find("\"SessionNumber\":2"), std::string::npos) << ss.str();
}

}  // namespace

/*
 * Drives the remote config, the application object and their tasks on an engine whose clock moves
 * only when a test plays a frame. A call returns an unfinished task and later frames finish it, so
 * the tests start a call, play frames and then read the outcome. Values travel from a JSON file
 * through Fetch and then Activate before GetValue serves them; registered defaults stand behind
 * them, and a static value behind those. The SDK is reached through static calls, so the fixture
 * resets it before a test begins. Typed reads of a single value are tested apart, with no engine.
 */
#include "platform/sdk/remote_config/remote_config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/sdk/remote_config/app.h"
#include "platform/sdk/remote_config/crash_reports.h"
#include "tests/support/harness.h"

namespace {

using sdk::ValueSource;

// Members are built in the order they are declared and destroyed in reverse. The engine takes the
// clock's address and both folder paths, so it has to stand after them, and it goes away before
// they do.
struct SdkTest : ::testing::Test {
  testsupport::TempDir dir, data;  // the save folder and the game's data folder
  engine::ManualClock clock;
  engine::Engine engine{
      engine::EngineConfig{.clock = &clock, .saveDir = dir.Path().string(), .dataDir = data.Path().string()}};

  // gtest builds a new fixture object for each test, so this clears what the test before left in
  // the SDK. The body runs after the engine member is built.
  SdkTest() { sdk::App::Reset(); }
  // Moves the clock and the engine by the same step, so that work timed by either one sees the
  // same 0.1 s.
  void Frame(double seconds = 0.1) {
    clock.Advance(seconds);
    engine.Frame(seconds);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is in the file
  // before the next call can fetch it. Opening truncates, so a second Serve replaces the first
  // text.
  void Serve(const std::string& text) const { std::ofstream(dir / sdk::RemoteConfig::FileName) << text; }
  // Runs one call to its end, playing frames; it must not be done inside the call.
  template <class T>
  sdk::Task<T> Complete(sdk::Task<T> task) {
    // Holds every call that goes through here to the rule that results come on a later frame and
    // not inside the call.
    EXPECT_FALSE(task.IsDone());
    // The limit of ten frames, 1 s of clock time, makes a stuck task fail the check below instead
    // of hanging the run.
    for (int i = 0; i < 10 && !task.IsDone(); ++i) Frame();
    EXPECT_TRUE(task.IsDone());
    return task;
  }
  // The zero expiry makes the fetch read the file again, however recent the last one was.
  // Activate's own result is not looked at, only that it did not fault; tests that care whether
  // something new came in call it themselves.
  void FetchAndActivate() {
    EXPECT_FALSE(Complete(sdk::RemoteConfig::Fetch(base::TimeSpan::Zero())).IsFaulted());
    EXPECT_FALSE(Complete(sdk::RemoteConfig::Activate()).IsFaulted());
  }
};

// ---- typed reads ----------------------------------------------------------------------------

struct ReadCase {
  // Handed to ConfigValue as it is; AsString must give it back unchanged, blanks included.
  std::string text;
  ValueSource source;
  std::optional<bool> asBool;  // nullopt: refused
  std::optional<int64_t> asLong;
  std::optional<double> asDouble;
};

// A row gives one text and the three typed readings expected of it. "1" reads as true, 1 and 1.0,
// while " 45.9 " is a number only: AsLong must refuse it and not drop the fraction.
TEST(ConfigValueTest, ReadsEachTypeOrRefusesWithTheKeyAndText) {
  const double inf = std::numeric_limits<double>::infinity();
  const ValueSource R = ValueSource::RemoteValue;
  // Two rows sit at the edge of the number ranges. 1e999 is beyond the largest double, about
  // 1.8e308, and reads as infinity instead of being refused. 99999999999999999999 is beyond the
  // 64-bit limit of about 9.2e18, so AsLong refuses it while AsDouble gives 1e20.
  const std::vector<ReadCase> cases = {
      {"true", R, true, {}, {}},
      {"Off", R, false, {}, {}},
      {"YES", R, true, {}, {}},
      {"1", R, true, 1, 1.0},
      {"0", R, false, 0, 0.0},
      {"", R, false, {}, {}},
      {" 45.9 ", R, {}, {}, 45.9},
      {"-12", R, {}, -12, -12.0},
      {"+7", R, {}, 7, 7.0},
      {"1e300", R, {}, {}, 1e300},
      {"1e999", R, {}, {}, inf},
      {"-inf", R, {}, {}, -inf},
      {"99999999999999999999", R, {}, {}, 1e20},
      {"abc", R, {}, {}, {}},
      {"12abc", R, {}, {}, {}},
      {"30", ValueSource::DefaultValue, {}, 30, 30.0},
      {"", ValueSource::StaticValue, false, 0, 0.0},
  };
  for (const ReadCase& c : cases) {
    // The rows share the same check lines, so a failure's line number alone would not tell which
    // text it was about.
    SCOPED_TRACE("text \"" + c.text + "\"");
    const sdk::ConfigValue v("some_key", c.text, c.source);
    EXPECT_EQ(v.AsString(), c.text);
    EXPECT_EQ(v.Source(), c.source);
    if (c.asBool)
      EXPECT_EQ(v.AsBool(), *c.asBool);
    else
      EXPECT_THROW(v.AsBool(), sdk::ConfigValueError);
    if (c.asLong)
      EXPECT_EQ(v.AsLong(), *c.asLong);
    else
      EXPECT_THROW(v.AsLong(), sdk::ConfigValueError);
    if (c.asDouble)
      EXPECT_EQ(v.AsDouble(), *c.asDouble);
    else
      EXPECT_THROW(v.AsDouble(), sdk::ConfigValueError);
  }
  // NaN is unequal to itself, so the EXPECT_EQ of the table could not pass for it; isnan checks it
  // here.
  EXPECT_TRUE(std::isnan(sdk::ConfigValue("k", "NaN", R).AsDouble()));
  // The message matters too, so the exception is caught by hand. ADD_FAILURE covers the case where
  // nothing is thrown, in which the catch block would be skipped and the test would pass.
  try {
    sdk::ConfigValue("ads_interstitial_interval", "abc", R).AsDouble();
    ADD_FAILURE() << "no error";
  } catch (const sdk::ConfigValueError& e) {
    // Compares characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(e.what(),
                 "The remote value \"abc\" of \"ads_interstitial_interval\" can't be read as a number");
  }
}

// ---- defaults, fetch, activate --------------------------------------------------------------

TEST_F(SdkTest, DefaultsApplyOnALaterFrameAsTextWithTheirSource) {
  auto task = sdk::RemoteConfig::SetDefaults({{"flag", true},
                                              {"count", int64_t{30}},
                                              {"hours", 8.0},
                                              {"share", 0.5},
                                              {"variant", std::string("15_base")}});
  // No frame has been played since SetDefaults, so the key still answers as if nothing had been
  // registered.
  EXPECT_EQ(sdk::RemoteConfig::GetValue("count").Source(), ValueSource::StaticValue);
  EXPECT_TRUE(Complete(task).Result());
  // Defaults are kept as text whatever type they came in. The double 8.0 turns into "8", without a
  // decimal part, and true into "true".
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"flag", "true"}, {"count", "30"}, {"hours", "8"}, {"share", "0.5"}, {"variant", "15_base"}};
  for (const auto& [key, text] : expected) {
    EXPECT_EQ(sdk::RemoteConfig::GetValue(key).AsString(), text) << key;
    EXPECT_EQ(sdk::RemoteConfig::GetValue(key).Source(), ValueSource::DefaultValue) << key;
  }
  EXPECT_EQ(sdk::RemoteConfig::GetValue("unknown").Source(), ValueSource::StaticValue);
  // Registering again replaces every default.
  Complete(sdk::RemoteConfig::SetDefaults({{"other", int64_t{1}}}));
  EXPECT_EQ(sdk::RemoteConfig::GetValue("flag").Source(), ValueSource::StaticValue);
}

// "count" has both a default and a fetched value and "kept" only a default, so the test sees
// shadowing key by key and not as a whole set.
TEST_F(SdkTest, FetchedValuesServeOnlyOnceActivatedAndShadowTheDefaults) {
  Complete(sdk::RemoteConfig::SetDefaults({{"count", int64_t{180}}, {"kept", std::string("default")}}));
  // Numbers and booleans arrive as JSON values and are served as text, in the program's own
  // spelling: 1e300 in the file comes back as "1e+300".
  Serve(R"({"count": 10, "hours": 45.9, "flag": true, "variant": "40_base", "big": 1e300})");
  EXPECT_FALSE(Complete(sdk::RemoteConfig::Fetch(base::TimeSpan::Zero())).IsFaulted());
  EXPECT_EQ(sdk::RemoteConfig::GetValue("count").AsString(), "180");  // not active yet

  EXPECT_TRUE(Complete(sdk::RemoteConfig::Activate()).Result());
  const std::vector<std::pair<std::string, std::string>> remote = {
      {"count", "10"}, {"hours", "45.9"}, {"flag", "true"}, {"variant", "40_base"}, {"big", "1e+300"}};
  for (const auto& [key, text] : remote) {
    EXPECT_EQ(sdk::RemoteConfig::GetValue(key).AsString(), text) << key;
    EXPECT_EQ(sdk::RemoteConfig::GetValue(key).Source(), ValueSource::RemoteValue) << key;
  }
  // The fetched file doesn't name this key, so activating it leaves the default in charge.
  EXPECT_EQ(sdk::RemoteConfig::GetValue("kept").Source(), ValueSource::DefaultValue);
  EXPECT_FALSE(Complete(sdk::RemoteConfig::Activate()).Result());  // nothing new
}

// A good fetch first makes "count" 10, which gives the bad files that follow an active value they
// could spoil.
TEST_F(SdkTest, AnUnusableServerFileFailsTheFetchAndKeepsTheActiveValues) {
  Serve(R"({"count": 10})");
  FetchAndActivate();
  struct Case {
    std::optional<std::string> file;  // nullopt: no file
    std::string reason;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "is missing or unreadable"},
      {R"({"count": )", "is not valid JSON"},
      {R"([1, 2])", "is not a JSON object"},
      {R"({"count": null})", "\"count\" in"},
      {R"({"count": [1]})", "is not text, a number or a boolean"},
      {R"({"count": {"a": 1}})", "is not text, a number or a boolean"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.value_or("no file"));
    // Clears the file of the row before, so that the row without a file really finds none; the
    // data folder holds none either. Removing a file that isn't there is no error.
    std::filesystem::remove(dir / sdk::RemoteConfig::FileName);
    if (c.file) Serve(*c.file);
    auto fetch = Complete(sdk::RemoteConfig::Fetch(base::TimeSpan::Zero()));
    ASSERT_TRUE(fetch.IsFaulted());
    EXPECT_NE(fetch.Error().find("Fetch failed: the "), std::string::npos) << fetch.Error();
    EXPECT_NE(fetch.Error().find(sdk::RemoteConfig::FileName), std::string::npos) << fetch.Error();
    EXPECT_NE(fetch.Error().find(c.reason), std::string::npos) << fetch.Error();
    // A faulted task throws when its result is read, so a caller can't take a failed fetch for a
    // finished one.
    EXPECT_THROW(fetch.Result(), sdk::TaskError);
    // The failed fetch left nothing to activate, so this gives false and 10 goes on being served.
    EXPECT_FALSE(Complete(sdk::RemoteConfig::Activate()).Result());
    EXPECT_EQ(sdk::RemoteConfig::GetValue("count").AsString(), "10");
  }
}

TEST_F(SdkTest, TheGamesOwnFileAnswersWhenTheSaveFolderHasNoneAndNeverOverASaveFolderOne) {
  std::ofstream(data / sdk::RemoteConfig::FileName) << R"({"count": 1})";
  FetchAndActivate();
  EXPECT_EQ(sdk::RemoteConfig::GetValue("count").AsString(), "1");
  Serve(R"({"count": 2})");
  FetchAndActivate();
  EXPECT_EQ(sdk::RemoteConfig::GetValue("count").AsString(), "2");
  // The save folder's file is now broken while the data folder still has a good one. The fetch
  // must fail and name the save folder's path, not fall back to the other file.
  Serve(R"({"count": )");
  auto fetch = Complete(sdk::RemoteConfig::Fetch(base::TimeSpan::Zero()));
  ASSERT_TRUE(fetch.IsFaulted());
  EXPECT_NE(fetch.Error().find(dir.Path().string()), std::string::npos) << fetch.Error();
}

TEST_F(SdkTest, AZeroCacheExpiryReadsTheFileEveryTimeALongerOneKeepsTheEarlierFetch) {
  Serve(R"({"count": 1})");
  FetchAndActivate();
  Serve(R"({"count": 2})");
  FetchAndActivate();
  EXPECT_EQ(sdk::RemoteConfig::GetValue("count").AsString(), "2");

  Serve(R"({"count": 3})");
  // The last fetch was only a few frames of 0.1 s ago, well within the hour. This one therefore
  // succeeds without taking up the 3, and Activate finds nothing new.
  EXPECT_FALSE(Complete(sdk::RemoteConfig::Fetch(base::TimeSpan::FromHours(1))).IsFaulted());
  EXPECT_FALSE(Complete(sdk::RemoteConfig::Activate()).Result());
  EXPECT_EQ(sdk::RemoteConfig::GetValue("count").AsString(), "2");
}

// ---- prerequisite check and application object ----------------------------------------------

TEST_F(SdkTest, DependencyCheckReportsTheDeviceOnALaterFrame) {
  EXPECT_EQ(Complete(sdk::App::CheckAndFixDependencies()).Result(), sdk::DependencyStatus::Available);
  EXPECT_NE(sdk::App::DefaultInstance(), nullptr);
  // Repeated calls hand out the same object.
  EXPECT_EQ(sdk::App::DefaultInstance(), sdk::App::DefaultInstance());

  sdk::App::SetDevice({.status = sdk::DependencyStatus::UnavailableMissing});
  EXPECT_EQ(Complete(sdk::App::CheckAndFixDependencies()).Result(),
            sdk::DependencyStatus::UnavailableMissing);
  EXPECT_EQ(sdk::App::DefaultInstance(), nullptr);
  EXPECT_EQ(sdk::DependencyStatusName(sdk::DependencyStatus::UnavailableMissing), "UnavailableMissing");

  // An error of the check itself faults the task. An unavailable status, as above, is an ordinary
  // result of a check that worked.
  sdk::App::SetDevice({.checkError = "services crashed"});
  auto failed = Complete(sdk::App::CheckAndFixDependencies());
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_EQ(failed.Error(), "services crashed");
}

TEST_F(SdkTest, ASlowCheckTakesItsRealTimeAndAnInfiniteOneNeverCompletes) {
  sdk::App::SetDevice({.checkSeconds = 2});
  auto slow = sdk::App::CheckAndFixDependencies();
  // 19 frames make 1.9 s, short of the 2 s. The two frames after that reach 2.1 s; the spare one
  // keeps the rounding of summed 0.1 steps from deciding the test.
  for (int i = 0; i < 19; ++i) Frame();
  EXPECT_FALSE(slow.IsDone());
  Frame();
  Frame();
  EXPECT_TRUE(slow.IsDone());

  sdk::App::SetDevice({.checkSeconds = std::numeric_limits<double>::infinity()});
  auto never = sdk::App::CheckAndFixDependencies();
  for (int i = 0; i < 1000; ++i) Frame();
  EXPECT_FALSE(never.IsDone());
  // Reading the result throws for an unfinished task as well as for a faulted one; it doesn't
  // wait.
  EXPECT_THROW(never.Result(), sdk::TaskError);
}

// Sets up a default, an activated value, the crash report flag and a device, then resets in
// mid-run with the engine still in place and checks that the four are back at their starting
// state.
TEST_F(SdkTest, ResetForgetsEverythingTheFamilyHolds) {
  Complete(sdk::RemoteConfig::SetDefaults({{"count", int64_t{1}}}));
  Serve(R"({"flag": true})");
  FetchAndActivate();
  sdk::CrashReports::SetReportUncaughtExceptionsAsFatal(true);
  sdk::App::SetDevice({.status = sdk::DependencyStatus::UnavailableOther});

  sdk::App::Reset();
  EXPECT_EQ(sdk::RemoteConfig::GetValue("count").Source(), ValueSource::StaticValue);
  EXPECT_EQ(sdk::RemoteConfig::GetValue("flag").Source(), ValueSource::StaticValue);
  EXPECT_FALSE(sdk::CrashReports::ReportUncaughtExceptionsAsFatal());
  EXPECT_EQ(sdk::App::GetDevice().status, sdk::DependencyStatus::Available);
}

}  // namespace

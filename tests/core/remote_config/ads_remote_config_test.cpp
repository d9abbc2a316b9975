/*
 * Runs AdsRemoteConfig from end to end: a JSON server file goes in and a map of the properties it
 * holds comes out. Most tests go through LoadWith, which writes the file, plays one load to its
 * end on the fixture's manual clock and returns the map. The expected side starts as
 * ServiceDefaults() or FallbackSet() with the few properties at stake overwritten. Because whole
 * maps are compared, a key that also changes a property it shouldn't touch fails the test. Tests
 * of the time before a load ends, of a repeated Initialize and of the mode tests drive the config
 * object themselves.
 */
#include "core/remote_config/ads_remote_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "tests/core/remote_config/remote_config_fixture.h"

namespace {

using namespace remoteconfigtest;
using Services::AdsRemoteConfig;

// gtest builds a new instance for each test, so each has its own folder, engine and logs. Inside
// one test the folder and the captured logs carry over from one LoadWith to the next.
struct AdsRemoteConfigTest : RemoteConfigFixture, ::testing::Test {
  // Loads a fresh configuration against the given server file (empty: none) and returns what
  // it holds.
  Values LoadWith(const std::string& json, int* events = nullptr) {
    // An earlier call in the same test may have left a file behind, so "no file" has to remove it.
    // Removing a file that isn't there is no error.
    if (json.empty())
      std::filesystem::remove(dir / sdk::RemoteConfig::FileName);
    else
      Serve(json);
    // Each call needs its own object: a configuration that has loaded once ignores a further
    // Initialize.
    AdsRemoteConfig config;
    int raised = 0;
    // Subscribed before Initialize, so that an event raised at any point of the load is counted.
    config.OnConfigLoaded().Add([&] { ++raised; });
    config.Initialize();
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and can't be
    // used in a function that returns one. After a time-out the caller still gets the map as it
    // stands.
    EXPECT_TRUE(PlayUntilLoaded(config));
    if (events) *events = raised;
    return Snapshot(config);
  }
};

TEST_F(AdsRemoteConfigTest, BeforeTheLoadEndsValuesAreZeroExceptTheQuestGroupAndTheSummaryWindow) {
  // Starting from the defaults keeps the full set of names and the type held under each one; only
  // the values are blanked. So 180.0 becomes 0.0, "15_base" becomes the empty string and true
  // becomes false.
  Values zero = ServiceDefaults();
  for (auto& [name, v] : zero) {
    if (std::holds_alternative<bool>(v))
      v = false;
    else if (std::holds_alternative<double>(v))
      v = 0.0;
    else
      v = std::string();
  }
  // These two properties hold their default before any load, so code that asks early gets a usable
  // group and window.
  zero["QuestsAbGroup"] = std::string("control");
  zero["OnlineIncomeSummaryWindowMinutes"] = 240.0;

  // 90 is neither the zero from before the load nor the default 180, so the last check can only
  // pass with the server's value.
  Serve(R"({"ads_interstitial_interval": 90})");
  AdsRemoteConfig config;
  EXPECT_FALSE(config.IsInitialized());
  EXPECT_EQ(Snapshot(config), zero);
  config.Initialize();
  EXPECT_FALSE(config.IsInitialized());  // the load runs over later frames
  EXPECT_EQ(Snapshot(config), zero);
  ASSERT_TRUE(PlayUntilLoaded(config));
  EXPECT_EQ(config.InterstitialInterval(), 90);
}

TEST_F(AdsRemoteConfigTest, AServerWithoutValuesLeavesTheServiceDefaults) {
  int events = 0;
  // An empty object is a valid answer: the load succeeds, so the service defaults apply and not
  // the fallback set.
  EXPECT_EQ(LoadWith("{}", &events), ServiceDefaults());
  EXPECT_EQ(events, 1);
  // The list is compared whole, so it also shows that the "Using default values" line of a failed
  // load is absent.
  EXPECT_EQ(RemoteConfigLines(),
            (std::vector<std::string>{"[RemoteConfig] Starting Remote Config initialization...",
                                      "[RemoteConfig] Defaults set, fetching...",
                                      "[RemoteConfig] Fetch completed, activating..."}));
}

// The game's own answer (data/remote_config.json) is the service defaults with the tutorial on.
TEST_F(AdsRemoteConfigTest, TheGamesOwnValuesAreTheDefaultsWithTheTutorialOn) {
  std::ifstream shipped(std::string(GM_SOURCE_DIR) + "/data/" + sdk::RemoteConfig::FileName);
  // Must stop the test here: an unreadable file would give an empty string, which LoadWith takes
  // as "no server file", and the test would then compare the fallback set.
  ASSERT_TRUE(shipped);
  Values expected = ServiceDefaults();
  expected["IsTutorialEnabled"] = true;
  // Stream buffer iterators copy the file unformatted, with its white space; the empty braces make
  // the end iterator.
  EXPECT_EQ(LoadWith(std::string(std::istreambuf_iterator<char>(shipped), {})), expected);
}

// Each remote key: the server's value and what the game reads; everything else stays at the
// service defaults.
struct KeyCase {
  // Written without the outer braces, which the loop below adds.
  std::string remote;  // the one member of the server file
  // A name from the Values map, not the remote key.
  std::string property;
  // The value after conversion and clamping; whole numbers are held as doubles here too.
  Value read;
};

TEST_F(AdsRemoteConfigTest, EveryKeyIsReadIntoItsPropertyAndClamped) {
  // A float's largest value converts to double without loss, and so do the int limits below, so
  // exact comparison works for them.
  const double kFloatMax = std::numeric_limits<float>::max();
  // One minute in hours, the lower bound of the two durations given in hours: a served 0 is read
  // as 1/60.
  const double kMinute = 1.0 / 60.0;
  const double kIntMax = std::numeric_limits<int>::max();
  const double kIntMin = std::numeric_limits<int>::min();
  // Whole-number settings drop the fraction and respect their bounds: 45.9 gives 45, while 29.9
  // gives the minimum of 30. Numbers in quotes are parsed, so "90" gives 90. The popup countdown
  // has no lower bound at zero: -4 stays -4, and only the int range limits it. A variant made of
  // white space alone takes the default, but " 40_base " keeps its spaces. Rows that serve a value
  // equal to none of the defaults show that the key is really read.
  const std::vector<KeyCase> cases = {
      {R"("quests_enabled": true)", "QuestsEnabled", true},
      {R"("ads_interstitial_interval": 10)", "InterstitialInterval", 30.0},
      {R"("ads_interstitial_interval": 45.9)", "InterstitialInterval", 45.0},
      {R"("ads_interstitial_interval": 29.9)", "InterstitialInterval", 30.0},
      {R"("ads_interstitial_interval": "90")", "InterstitialInterval", 90.0},
      {R"("ads_first_timed_interstitial_interval": -5)", "FirstTimedInterstitialInterval", 0.0},
      {R"("ads_first_timed_interstitial_interval": 60)", "FirstTimedInterstitialInterval", 60.0},
      {R"("ads_trial_free_interval": -1)", "TrialAdFreeInterval", 0.0},
      {R"("ads_trial_free_interval": 600)", "TrialAdFreeInterval", 600.0},
      {R"("ads_interstitial_mode": 7)", "InterstitialMode", 2.0},
      {R"("ads_interstitial_mode": -3)", "InterstitialMode", 0.0},
      {R"("ads_interstitial_mode": 1.9)", "InterstitialMode", 1.0},
      {R"("is_navigation_button_interstitial_enabled": true)", "IsNavigationInterstitialEnabled", true},
      {R"("ads_timed_interstitial_reward_percent": 0)", "TimedInterstitialRewardPercent", 1.0},
      {R"("ads_timed_interstitial_reward_percent": 12)", "TimedInterstitialRewardPercent", 12.0},
      {R"("ads_timed_interstitial_popup_countdown": -4)", "InterstitialPopupCountdown", -4.0},
      {R"("ads_app_resume_mode": true)", "IsAppResumeAdsEnabled", true},
      {R"("is_tutorial_enabled": "yes")", "IsTutorialEnabled", true},
      {R"("no_ads_popup_mode": 5)", "NoAdsPopupMode", 2.0},
      {R"("no_ads_popup_mode": -1)", "NoAdsPopupMode", 0.0},
      {R"("click_boost_duration": 12.5)", "ClickBoostDuration", 12.5},
      {R"("click_boost_duration": -3)", "ClickBoostDuration", -3.0},
      {R"("is_reward_autoclicker_enabled": false)", "IsRewardAutoclickerEnabled", false},
      {R"("click_income_variant": "40_new_price")", "ClickIncomeVariant", std::string("40_new_price")},
      {R"("click_income_variant": " \t ")", "ClickIncomeVariant", std::string("15_base")},
      {R"("click_income_variant": "")", "ClickIncomeVariant", std::string("15_base")},
      {R"("click_income_variant": " 40_base ")", "ClickIncomeVariant", std::string(" 40_base ")},
      {R"("is_banner_enabled": true)", "IsBannerAvailable", true},
      {R"("specialists_enabled": 1)", "IsSpecialistsEnabled", true},
      {R"("offline_income_limit_enabled": true)", "IsOfflineIncomeLimitEnabled", true},
      {R"("offline_income_max_hours": 0)", "MaxOfflineIncomeHours", kMinute},
      {R"("offline_income_max_hours": 24.5)", "MaxOfflineIncomeHours", 24.5},
      {R"("offline_income_popup_delay_hours": -2)", "OfflineIncomePopupDelayHours", 0.0},
      {R"("offline_income_popup_delay_hours": 0.25)", "OfflineIncomePopupDelayHours", 0.25},
      {R"("offline_income_ad_bonus_percent": 150)", "OfflineIncomeAdBonusPercent", 100.0},
      {R"("offline_income_ad_bonus_percent": -10)", "OfflineIncomeAdBonusPercent", 0.0},
      {R"("internet_connection_required": true)", "IsInternetConnectionRequired", true},
      {R"("companies_income_ad_boost_enabled": "on")", "IsCompaniesIncomeAdBoostEnabled", true},
      {R"("companies_income_ad_boost_duration_hours": 0)", "CompaniesIncomeAdBoostDurationHours", kMinute},
      {R"("companies_income_ad_boost_duration_hours": 6)", "CompaniesIncomeAdBoostDurationHours", 6.0},
      {R"("companies_income_ad_boost_percent": 5000)", "CompaniesIncomeAdBoostPercent", 1000.0},
      {R"("companies_income_ad_boost_percent": -1)", "CompaniesIncomeAdBoostPercent", 0.0},
      {R"("companies_income_ad_boost_percent": 250)", "CompaniesIncomeAdBoostPercent", 250.0},
      {R"("online_income_summary_window_minutes": 5000)", "OnlineIncomeSummaryWindowMinutes", 1440.0},
      {R"("online_income_summary_window_minutes": 0)", "OnlineIncomeSummaryWindowMinutes", 1.0},
      {R"("online_income_summary_window_minutes": 60.7)", "OnlineIncomeSummaryWindowMinutes", 60.0},
      // Huge, infinite and NaN numbers: clamped before they become whole numbers or floats, and
      // a NaN takes the registered default.
      {R"("ads_interstitial_interval": 1e300)", "InterstitialInterval", kIntMax},
      {R"("ads_interstitial_interval": "inf")", "InterstitialInterval", kIntMax},
      {R"("ads_interstitial_interval": "-inf")", "InterstitialInterval", 30.0},
      {R"("ads_interstitial_interval": "nan")", "InterstitialInterval", 180.0},
      {R"("ads_first_timed_interstitial_interval": "NaN")", "FirstTimedInterstitialInterval", 180.0},
      {R"("ads_timed_interstitial_popup_countdown": 1e300)", "InterstitialPopupCountdown", kIntMax},
      {R"("ads_timed_interstitial_popup_countdown": -1e300)", "InterstitialPopupCountdown", kIntMin},
      {R"("ads_timed_interstitial_popup_countdown": "nan")", "InterstitialPopupCountdown", 5.0},
      {R"("online_income_summary_window_minutes": "1e999")", "OnlineIncomeSummaryWindowMinutes", 1440.0},
      {R"("online_income_summary_window_minutes": "nan")", "OnlineIncomeSummaryWindowMinutes", 240.0},
      {R"("click_boost_duration": 1e300)", "ClickBoostDuration", kFloatMax},
      {R"("click_boost_duration": "-inf")", "ClickBoostDuration", -kFloatMax},
      {R"("click_boost_duration": "nan")", "ClickBoostDuration", 30.0},
      {R"("offline_income_max_hours": "-inf")", "MaxOfflineIncomeHours", kMinute},
      {R"("offline_income_max_hours": "nan")", "MaxOfflineIncomeHours", 8.0},
      {R"("companies_income_ad_boost_duration_hours": "nan")", "CompaniesIncomeAdBoostDurationHours", 4.0},
  };
  for (const KeyCase& c : cases) {
    // Names the served member in a failure message, since all rows share the same assertion.
    SCOPED_TRACE(c.remote);
    Values expected = ServiceDefaults();
    // Indexing a map with an unknown name would add it, so a misspelt property would show up as a
    // puzzling difference between the maps instead of this message.
    ASSERT_TRUE(expected.count(c.property)) << c.property;
    expected[c.property] = c.read;
    // Each row is a full load by a new object, so no row sees what an earlier one read.
    EXPECT_EQ(LoadWith("{" + c.remote + "}"), expected);
  }
}

// The assignment flag follows the presence of the key, not the group's value: without the key the
// group still reads "control", but the flag stays false.
TEST_F(AdsRemoteConfigTest, TheQuestGroupCountsAsAssignedOnlyWhenTheServerSentIt) {
  Values expected = ServiceDefaults();
  expected["QuestsAbGroup"] = std::string("group_b");
  expected["HasRemoteQuestAssignment"] = true;
  EXPECT_EQ(LoadWith(R"({"quests_ab_group": "group_b"})"), expected);
  EXPECT_EQ(LoadWith(R"({"quests_enabled": true})")["HasRemoteQuestAssignment"], Value(false));
}

TEST_F(AdsRemoteConfigTest, AServerFileChangesEveryValueItNames) {
  Values expected = ServiceDefaults();
  expected["ClickIncomeVariant"] = std::string("40_base");
  expected["IsOfflineIncomeLimitEnabled"] = true;
  expected["MaxOfflineIncomeHours"] = 12.0;
  expected["InterstitialMode"] = 1.0;
  // Served as 5 and raised to the minimum of 30. The unknown member "unused_key" in the same file
  // must change nothing.
  expected["InterstitialInterval"] = 30.0;
  EXPECT_EQ(LoadWith(R"({"click_income_variant": "40_base", "offline_income_limit_enabled": true,
                         "offline_income_max_hours": 12, "ads_interstitial_mode": 1,
                         "ads_interstitial_interval": 5, "unused_key": 3})"),
            expected);
}

TEST_F(AdsRemoteConfigTest, ExactlyOneModeTestHoldsForTheClampedMode) {
  // One row per mode: -3 is clamped to 0 (classic), 1 stays 1 (timed) and 7 is clamped to 2
  // (rewarded timed). In each row exactly one flag is true.
  struct Case {
    int remote;
    bool classic, timed, rewardedTimed;
  };
  for (const Case c :
       {Case{-3, true, false, false}, Case{1, false, true, false}, Case{7, false, false, true}}) {
    SCOPED_TRACE(c.remote);
    Serve(R"({"ads_interstitial_mode": )" + std::to_string(c.remote) + "}");
    AdsRemoteConfig config;
    config.Initialize();
    ASSERT_TRUE(PlayUntilLoaded(config));
    EXPECT_EQ(config.IsClassicInterstitialMode(), c.classic);
    EXPECT_EQ(config.IsTimedInterstitialMode(), c.timed);
    EXPECT_EQ(config.IsRewardedTimedInterstitialMode(), c.rewardedTimed);
  }
}

// A load that fails anywhere applies the fallback set (not the service defaults), logs why,
// and still ends: initialized, with one event.
TEST_F(AdsRemoteConfigTest, AFailedLoadAppliesTheFallbackSetAndLogsWhy) {
  // A server that gives no usable answer is a warning (a start without a network meets it); a
  // value the game can't read is an error.
  using engine::LogLevel;
  struct Case {
    std::string file;  // empty: no server file
    LogLevel level;
    // Part of the logged line is enough. The full line holds the path of the temporary folder,
    // which differs from run to run, so the rows quote only the text around it.
    std::string error;
  };
  const std::vector<Case> cases = {
      {"", LogLevel::Warning, "[RemoteConfig] Fetch failed: the server file '"},
      {R"({"ads_interstitial_interval": )", LogLevel::Warning, "remote_config.json' is not valid JSON"},
      {R"(["not", "an", "object"])", LogLevel::Warning, "is not a JSON object"},
      // Values read before the bad one are overwritten too.
      {R"({"quests_ab_group": "b", "ads_interstitial_interval": "abc"})", LogLevel::Error,
       "[RemoteConfig] ERROR: The remote value \"abc\" of \"ads_interstitial_interval\" can't be read as a "
       "number"},
      {R"({"is_banner_enabled": "maybe"})", LogLevel::Error, "can't be read as a boolean"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.empty() ? "no file" : c.file);
    // The loop shares one log capture; without this, a line from an earlier row could satisfy the
    // checks of a later one.
    logs.Clear();
    int events = 0;
    EXPECT_EQ(LoadWith(c.file, &events), FallbackSet());
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(logs.Contains(c.level, c.error));
    // The reason is logged first and the switch to the fallback set last.
    EXPECT_EQ(RemoteConfigLines().back(), "[RemoteConfig] Using default values");
  }
}

TEST_F(AdsRemoteConfigTest, AnUnavailableServiceUsesTheFallbackSetWithoutFetching) {
  // Set before the load starts. The device state is static, and the fixture's constructor resets
  // it for the next test.
  sdk::App::SetDevice({.status = sdk::DependencyStatus::UnavailableMissing});
  int events = 0;
  // The file on offer is valid and says 90; the fallback set's 180 shows that it was not used.
  EXPECT_EQ(LoadWith(R"({"ads_interstitial_interval": 90})", &events), FallbackSet());
  EXPECT_EQ(events, 1);
  // No "Starting" or "fetching" line may appear: the load ends at the availability check.
  EXPECT_EQ(RemoteConfigLines(),
            (std::vector<std::string>{"[RemoteConfig] Analytics not ready - using defaults",
                                      "[RemoteConfig] Using default values"}));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "[RemoteConfig] Analytics not ready - using defaults"));
}

TEST_F(AdsRemoteConfigTest, InitializeAgainChangesNothingAndRaisesNoEvent) {
  Serve(R"({"ads_interstitial_interval": 90})");
  AdsRemoteConfig config;
  int events = 0;
  config.OnConfigLoaded().Add([&] { ++events; });
  config.Initialize();
  config.Initialize();  // while loading: the running load is the one
  ASSERT_TRUE(PlayUntilLoaded(config));
  // A different value on the server makes a second load visible, as the interval would change from
  // 90 to 300.
  Serve(R"({"ads_interstitial_interval": 300})");
  config.Initialize();
  // Two seconds of game time, in which a second load could show itself by an event or a new value.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(events, 1);
  EXPECT_EQ(config.InterstitialInterval(), 90);
  // Three calls of Initialize, but only one load was started.
  EXPECT_EQ(logs.Count("[RemoteConfig] Starting Remote Config initialization..."), 1u);
}

}  // namespace

/*
 * Lets tests compare a whole configuration at once: Snapshot turns the object into a map, and
 * ServiceDefaults and FallbackSet give maps with the same names to hold against it.
 * RemoteConfigFixture supplies the other half, writing the server file and moving game time frame
 * by frame, so long waits cost no real time. The maps are compared whole, so a new property has to
 * be added to Snapshot and ServiceDefaults together.
 */
#pragma once
// An engine on a manual clock with a temporary save folder, the remote-configuration service
// family started afresh, and what AdsRemoteConfig holds, property by property.
#include <fstream>
#include <map>
#include <string>
#include <variant>

#include "core/remote_config/ads_remote_config.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/remote_config/app.h"
#include "platform/sdk/remote_config/remote_config.h"
#include "tests/support/harness.h"

namespace remoteconfigtest {

// Whole numbers and floats are compared as doubles (exactly).
using Value = std::variant<bool, double, std::string>;
using Values = std::map<std::string, Value>;

// The casts select the variant's double alternative: an int would have to choose between bool and
// double. Going from int or float to double loses nothing, so exact comparison is fine.
inline Values Snapshot(const Services::AdsRemoteConfig& c) {
  return {
      {"QuestsEnabled", c.QuestsEnabled()},
      {"QuestsAbGroup", c.QuestsAbGroup()},
      {"HasRemoteQuestAssignment", c.HasRemoteQuestAssignment()},
      {"InterstitialInterval", double(c.InterstitialInterval())},
      {"FirstTimedInterstitialInterval", double(c.FirstTimedInterstitialInterval())},
      {"TrialAdFreeInterval", double(c.TrialAdFreeInterval())},
      {"InterstitialMode", double(c.InterstitialMode())},
      {"IsNavigationInterstitialEnabled", c.IsNavigationInterstitialEnabled()},
      {"TimedInterstitialRewardPercent", double(c.TimedInterstitialRewardPercent())},
      {"InterstitialPopupCountdown", double(c.InterstitialPopupCountdown())},
      {"IsAppResumeAdsEnabled", c.IsAppResumeAdsEnabled()},
      {"IsTutorialEnabled", c.IsTutorialEnabled()},
      {"NoAdsPopupMode", double(c.NoAdsPopupMode())},
      {"ClickBoostDuration", double(c.ClickBoostDuration())},
      {"IsRewardAutoclickerEnabled", c.IsRewardAutoclickerEnabled()},
      {"ClickIncomeVariant", c.ClickIncomeVariant()},
      {"IsBannerAvailable", c.IsBannerAvailable()},
      {"IsSpecialistsEnabled", c.IsSpecialistsEnabled()},
      {"IsOfflineIncomeLimitEnabled", c.IsOfflineIncomeLimitEnabled()},
      {"MaxOfflineIncomeHours", c.MaxOfflineIncomeHours()},
      {"OfflineIncomePopupDelayHours", c.OfflineIncomePopupDelayHours()},
      {"OfflineIncomeAdBonusPercent", double(c.OfflineIncomeAdBonusPercent())},
      {"IsInternetConnectionRequired", c.IsInternetConnectionRequired()},
      {"IsCompaniesIncomeAdBoostEnabled", c.IsCompaniesIncomeAdBoostEnabled()},
      {"CompaniesIncomeAdBoostDurationHours", c.CompaniesIncomeAdBoostDurationHours()},
      {"CompaniesIncomeAdBoostPercent", double(c.CompaniesIncomeAdBoostPercent())},
      {"OnlineIncomeSummaryWindowMinutes", double(c.OnlineIncomeSummaryWindowMinutes())},
  };
}

// The values registered with the service, as read when the server brings none.
inline Values ServiceDefaults() {
  // Texts are wrapped in std::string because a bare literal can turn into a bool under older
  // variant rules; numbers are written as doubles for a similar reason.
  return {
      {"QuestsEnabled", false},
      {"QuestsAbGroup", std::string("control")},
      {"HasRemoteQuestAssignment", false},
      {"InterstitialInterval", 180.0},
      {"FirstTimedInterstitialInterval", 180.0},
      {"TrialAdFreeInterval", 180.0},
      {"InterstitialMode", 0.0},
      {"IsNavigationInterstitialEnabled", false},
      {"TimedInterstitialRewardPercent", 3.0},
      {"InterstitialPopupCountdown", 5.0},
      {"IsAppResumeAdsEnabled", false},
      {"IsTutorialEnabled", false},
      {"NoAdsPopupMode", 0.0},
      {"ClickBoostDuration", 30.0},
      {"IsRewardAutoclickerEnabled", true},
      {"ClickIncomeVariant", std::string("15_base")},
      {"IsBannerAvailable", false},
      {"IsSpecialistsEnabled", false},
      {"IsOfflineIncomeLimitEnabled", false},
      {"MaxOfflineIncomeHours", 8.0},
      {"OfflineIncomePopupDelayHours", 3.0},
      {"OfflineIncomeAdBonusPercent", 30.0},
      {"IsInternetConnectionRequired", false},
      {"IsCompaniesIncomeAdBoostEnabled", false},
      {"CompaniesIncomeAdBoostDurationHours", 4.0},
      {"CompaniesIncomeAdBoostPercent", 30.0},
      {"OnlineIncomeSummaryWindowMinutes", 240.0},
  };
}

// The built-in set used when the load fails: differs from the service defaults in two values.
inline Values FallbackSet() {
  // These two values are all that tells a failed load from an empty answer: 30 against 180, and
  // false against true. If the defaults ever came to match them, tests of failed loads would prove
  // little.
  Values v = ServiceDefaults();
  v["FirstTimedInterstitialInterval"] = 30.0;
  v["IsRewardAutoclickerEnabled"] = false;
  return v;
}

struct RemoteConfigFixture {
  // The order of members matters: the engine takes the folder's path and the clock's address, so
  // both must be built before it and destroyed after it.
  testsupport::TempDir dir;
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock, .saveDir = dir.Path().string()}};
  engine::LogCapture logs;

  // The device state is static and would otherwise carry over from an earlier test in the same
  // process.
  RemoteConfigFixture() { sdk::App::Reset(); }
  void Frame(double seconds = 0.1) {
    // Clock and engine move by the same amount, clock first, so the frame already sees the new
    // time.
    clock.Advance(seconds);
    engine.Frame(seconds);
  }
  // Replaces any earlier file. The temporary stream closes at the end of the statement, so the
  // text is on disk before the next load reads it.
  void Serve(const std::string& json) const { std::ofstream(dir / sdk::RemoteConfig::FileName) << json; }
  // Plays frames until the configuration has loaded (or a generous bound has passed).
  bool PlayUntilLoaded(const Services::AdsRemoteConfig& c, double maxSeconds = 30, double step = 0.1) {
    // Checks before each frame, so a loaded configuration plays none. The default bound is about
    // 300 frames.
    for (double t = 0; t < maxSeconds && !c.IsInitialized(); t += step) Frame(step);
    return c.IsInitialized();
  }
  // The "[RemoteConfig]" lines in order.
  std::vector<std::string> RemoteConfigLines() const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can only match at the start of the line. The closing
    // bracket is part of the prefix, so "[RemoteConfigInitializer]" lines are left out.
    for (const auto& l : logs.Lines())
      if (l.text.rfind("[RemoteConfig]", 0) == 0) out.push_back(l.text);
    return out;
  }
};

}  // namespace remoteconfigtest

/*
 * Checks how ad settings are read from JSON, first from text and then from a file. Members left
 * out keep their defaults, and a single fault rejects the whole text with a message that names the
 * member. The first test hands a table of texts, messages and checks to ExpectSettingsCases; the
 * second goes through ReadFile, where a fault becomes a logged warning and default settings.
 */
#include "platform/sdk/ads/ad_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "tests/support/harness.h"
#include "tests/support/settings_cases.h"

namespace {

using sdk::AdFormat;
using sdk::AdMediationSettings;

using ParseCase = testsupport::SettingsCase<AdMediationSettings>;

TEST(AdSettingsTest, ReadsEveryMemberAndRejectsAnyFaultWhole) {
  // An empty message marks a text that must be accepted, and its lambda then inspects the result.
  // Faults inside a format name that format too, since the same members occur in each of them.
  const std::vector<ParseCase> cases = {
      {"{}", "",
       [](const AdMediationSettings& s) {
         EXPECT_TRUE(s.initializationSucceeds);
         EXPECT_FALSE(s.freshInstall);
         for (AdFormat f : sdk::kAdFormats) {
           EXPECT_EQ(s.Of(f).fillRate, 1.0);
           EXPECT_FALSE(s.Of(f).failsToShow);
         }
         // The mediation tests count on these lengths, so a changed default shows up there as
         // well.
         EXPECT_EQ(s.rewarded.adSeconds, 15.0);
         EXPECT_EQ(s.interstitial.adSeconds, 5.0);
       }},
      {R"({"initialization": "failure", "initialization_seconds": 2, "fresh_install": true,
           "rewarded": {"fill_rate": 0, "load_seconds": 3.5, "retry_seconds": 0, "ad_seconds": 30,
                        "show": "fail_to_show"},
           "app_open": {"fill_rate": 0.25}, "banner": {"show": "shown"}})",
       "",
       [](const AdMediationSettings& s) {
         EXPECT_FALSE(s.initializationSucceeds);
         EXPECT_EQ(s.initializationSeconds, 2.0);
         EXPECT_TRUE(s.freshInstall);
         EXPECT_EQ(s.rewarded.fillRate, 0.0);
         EXPECT_EQ(s.rewarded.loadSeconds, 3.5);
         // A given 0 is kept as a value and not taken for a missing member.
         EXPECT_EQ(s.rewarded.retrySeconds, 0.0);
         EXPECT_EQ(s.rewarded.adSeconds, 30.0);
         EXPECT_TRUE(s.rewarded.failsToShow);
         EXPECT_EQ(s.appOpen.fillRate, 0.25);
         // app_open set only its fill rate, so its other members keep their defaults; interstitial
         // wasn't given and keeps all of them.
         EXPECT_EQ(s.appOpen.adSeconds, 5.0);
         EXPECT_EQ(s.interstitial.fillRate, 1.0);
       }},
      {"not json", "it is not valid JSON"},
      {"[1]", "it is not a JSON object"},
      {R"({"initialisation": "success"})", "unknown member \"initialisation\""},
      {R"({"initialization": "ok"})", "\"initialization\" is not \"success\" or \"failure\""},
      {R"({"fresh_install": 1})", "\"fresh_install\" is not true or false"},
      {R"({"rewarded": 1})", "\"rewarded\" is not an object"},
      {R"({"rewarded": {"fill_rate": 1.5}})", "in \"rewarded\": \"fill_rate\" is not a number from 0 to 1"},
      {R"({"interstitial": {"fill_rate": "1"}})", "in \"interstitial\": \"fill_rate\" is not a number"},
      {R"({"app_return": {"load_seconds": -1}})", "in \"app_return\": \"load_seconds\" is not a number from 0"},
      {R"({"banner": {"fill": 1}})", "in \"banner\": unknown member \"fill\""},
      {R"({"app_open": {"show": "fail"}})", "in \"app_open\": \"show\" is not \"fail_to_show\" or \"shown\""},
  };
  testsupport::ExpectSettingsCases(cases);
}

TEST(AdSettingsTest, AMissingFileGivesTheDefaultsQuietlyABrokenOneWithAWarning) {
  testsupport::TempDir dir;
  engine::LogCapture logs;
  EXPECT_EQ(AdMediationSettings::ReadFile(dir / "ad_mediation.json").rewarded.fillRate, 1.0);
  // A missing file is a normal case and leaves no line in the log.
  EXPECT_TRUE(logs.Lines().empty());

  // The temporary stream closes at the end of the statement, so the text is on disk before
  // ReadFile opens it. The fill rate of 0 is valid and comes before the typo, yet the result is
  // 1.0: nothing is kept from a faulty file.
  std::ofstream(dir / "ad_mediation.json") << R"({"rewarded": {"fill_rate": 0}, "typo": 1})";
  EXPECT_EQ(AdMediationSettings::ReadFile(dir / "ad_mediation.json").rewarded.fillRate, 1.0);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "unknown member \"typo\"; using the default settings"));

  std::ofstream(dir / "ad_mediation.json") << R"({"rewarded": {"fill_rate": 0}})";
  EXPECT_EQ(AdMediationSettings::ReadFile(dir / "ad_mediation.json").rewarded.fillRate, 0.0);
}

}  // namespace

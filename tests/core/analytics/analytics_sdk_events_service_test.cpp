/*
 * Checks the two halves of the analytics sink: the conversion of event parameters to the three
 * value types the SDK takes, and the writing of events to a file. The conversion is called
 * directly as a static function. The writing test sets up an engine with a fixed clock and a
 * temporary save directory, logs through the service interface and reads analytics.jsonl back from
 * that directory, one JSON object per line.
 */
#include "core/analytics/analytics_sdk_events_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "tests/support/harness.h"

namespace {

using AnalyticEvents::AnalyticParams;
using AnalyticEvents::AnalyticsSdkEventsService;
using SdkValue = std::variant<std::string, int64_t, double>;

// `label` only names the case in a failure message.
struct ConversionCase {
  const char* label;
  AnalyticEvents::AnalyticValue in;
  SdkValue out;
};

TEST(AnalyticsSdkEventsServiceTest, ConvertsEachKindOfValue) {
  // Integers of either width become int64, floats become double and booleans become 1 or 0. The
  // lowest int32 is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
  const std::vector<ConversionCase> cases = {
      {"text", std::string("Shop"), std::string("Shop")},
      {"empty text", std::string(), std::string()},
      {"int32", int32_t{5}, int64_t{5}},
      {"negative int32", int32_t{-2147483647 - 1}, int64_t{-2147483647 - 1}},
      {"int64", int64_t{9'000'000'000}, int64_t{9'000'000'000}},
      {"float", 1.5f, 1.5},
      {"float widened exactly", 0.1f, static_cast<double>(0.1f)},
      {"double", 0.1, 0.1},
      {"true", true, int64_t{1}},
      {"false", false, int64_t{0}},
  };
  for (const ConversionCase& c : cases) {
    const auto params = AnalyticsSdkEventsService::ToSdkParameters({{"p", c.in}});
    ASSERT_EQ(params.size(), 1u) << c.label;
    EXPECT_EQ(params[0].Name, "p") << c.label;
    // Comparing variants checks the held type before the value, so an int64 5 would not pass for a
    // double 5.0.
    EXPECT_EQ(params[0].Value, c.out) << c.label;
  }
}

TEST(AnalyticsSdkEventsServiceTest, DropsNullsAndKeepsTableOrder) {
  // The enumeration value comes by name, as the screens send it.
  const AnalyticParams table = {{"none", std::monostate{}},
                                {"count", int32_t{5}},
                                {"rate", 1.5f},
                                {"flag", true},
                                {"kind", std::string("Interstitial")}};
  const auto params = AnalyticsSdkEventsService::ToSdkParameters(table);
  // The null entry comes first in the table, so dropping it moves the others down by one: "count"
  // is found at index 0, not 1. The assertion also guards the indexing below.
  ASSERT_EQ(params.size(), 4u);
  EXPECT_EQ(params[0].Name, "count");
  EXPECT_EQ(params[0].Value, SdkValue(int64_t{5}));
  EXPECT_EQ(params[1].Name, "rate");
  EXPECT_EQ(params[1].Value, SdkValue(1.5));
  EXPECT_EQ(params[2].Name, "flag");
  EXPECT_EQ(params[2].Value, SdkValue(int64_t{1}));
  EXPECT_EQ(params[3].Name, "kind");
  EXPECT_EQ(params[3].Value, SdkValue(std::string("Interstitial")));
}

TEST(AnalyticsSdkEventsServiceTest, WritesOneLinePerEventWithConvertedTypes) {
  testsupport::TempDir dir;
  engine::ManualClock clock(base::DateTime::FromCivil(2026, 3, 2, 9, 0, 0));
  engine::Engine e(engine::EngineConfig{.clock = &clock, .saveDir = dir.Path().string()});
  // The sink is given no path or clock of its own, so the engine has to exist before it logs.
  AnalyticsSdkEventsService sink;
  AnalyticEvents::AnalyticEventsService& service = sink;

  service.LogEvent("tab_clicked", {{"tab_name", std::string("Shop")},
                                   {"skipped", std::monostate{}},
                                   {"session_number", int32_t{3}},
                                   {"rate", 0.25f},
                                   {"first", false}});
  // An event without a table and one with an empty table must both be written with an empty params
  // object.
  service.LogEvent("no_internet_retry_clicked");
  service.LogEvent("gifts_opened", {});

  std::ifstream in(dir / "analytics.jsonl");
  std::vector<nlohmann::ordered_json> lines;
  // ordered_json keeps the keys in file order, which lets the whole first line be compared as
  // text.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].dump(),
            R"({"name":"tab_clicked","params":{"tab_name":"Shop","session_number":3,"rate":0.25,)"
            R"("first":0},"time":"2026-03-02T09:00:00Z"})");
  // The rate must stay a floating-point number in the file, next to booleans that turn into
  // integers.
  EXPECT_TRUE(lines[0]["params"]["rate"].is_number_float());
  EXPECT_EQ(lines[1]["name"], "no_internet_retry_clicked");
  EXPECT_EQ(lines[1]["params"].dump(), "{}");
  EXPECT_EQ(lines[2]["name"], "gifts_opened");
  EXPECT_EQ(lines[2]["params"].dump(), "{}");
}

}  // namespace

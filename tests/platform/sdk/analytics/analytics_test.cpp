/*
 * Logs events through the static Analytics calls and reads the written file back as one JSON
 * object per line, to check names, parameter types, times and failures to write. The engine
 * supplies both the clock and the save folder, so a test creates one before it logs. Events go to
 * the folder of the engine that is running at the time.
 */
#include "platform/sdk/analytics/analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/support/harness.h"

namespace {

using Json = nlohmann::ordered_json;

// A missing file gives an empty list, while a broken line makes the parser throw and fails the
// test. Ordered JSON keeps the members as written, so a compared dump checks their order too.
std::vector<Json> ReadLines(const std::string& path) {
  std::vector<Json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

class AnalyticsSdkTest : public ::testing::Test {
 protected:
  // The fixture holds no engine, because the tests differ in the save folder they give it.
  testsupport::TempDir dir_;
  engine::ManualClock clock_{base::DateTime::FromCivil(2026, 3, 2, 9, 30, 15)};
};

TEST_F(AnalyticsSdkTest, AppendsOneLinePerEventWithTypedParametersAndTime) {
  engine::Engine e(engine::EngineConfig{.clock = &clock_, .saveDir = dir_.Path().string()});
  sdk::Analytics::LogEvent(
      "shop_opened", {{"balance", 1250.5}, {"session_number", int64_t{3}}, {"tab", std::string("Shop")}});
  clock_.Advance(2);
  sdk::Analytics::LogEvent("no_internet_popup_shown");

  // Read while the writer is still alive: every line is on disk as soon as the call returns.
  const std::vector<Json> lines = ReadLines(dir_ / sdk::Analytics::FileName);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].dump(),
            R"({"name":"shop_opened","params":{"balance":1250.5,"session_number":3,"tab":"Shop"},)"
            R"("time":"2026-03-02T09:30:15Z"})");
  EXPECT_TRUE(lines[0]["params"]["session_number"].is_number_integer());
  EXPECT_TRUE(lines[0]["params"]["balance"].is_number_float());
  EXPECT_EQ(lines[1]["name"], "no_internet_popup_shown");
  // An event without parameters still carries an empty object, so a reader finds "params" on each
  // line.
  EXPECT_TRUE(lines[1]["params"].is_object() && lines[1]["params"].empty());
  EXPECT_EQ(lines[1]["time"], "2026-03-02T09:30:17Z");
}

TEST_F(AnalyticsSdkTest, WholeDoublesStayDoubles) {
  engine::Engine e(engine::EngineConfig{.clock = &clock_, .saveDir = dir_.Path().string()});
  sdk::Analytics::LogEvent("e", {{"amount", 2.0}});
  const std::vector<Json> lines = ReadLines(dir_ / sdk::Analytics::FileName);
  ASSERT_EQ(lines.size(), 1u);
  // Written as 2 the amount would read back as an integer, and the type of a parameter would
  // change with its value.
  EXPECT_TRUE(lines[0]["params"]["amount"].is_number_float());
}

TEST_F(AnalyticsSdkTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  engine::Engine e(engine::EngineConfig{.clock = &clock_, .saveDir = dir_.Path().string()});
  // \xff can't occur in UTF-8, and \xc3 opens a two-byte character that never ends. Each becomes
  // one U+FFFD, the bytes EF BF BD, and the line stays valid JSON.
  sdk::Analytics::LogEvent("bad\xff", {{"name", std::string("x\xc3")}});
  const std::vector<Json> lines = ReadLines(dir_ / sdk::Analytics::FileName);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "bad\xEF\xBF\xBD");
  EXPECT_EQ(lines[0]["params"]["name"], "x\xEF\xBF\xBD");
}

TEST_F(AnalyticsSdkTest, UnwritableFolderWarnsOnceAndDropsEvents) {
  // A plain file stands where the folder should be, so nothing can be created below it.
  std::ofstream(dir_ / "not_a_folder") << "x";
  const std::string saveDir = dir_ / "not_a_folder";
  engine::LogCapture logs;
  {
    engine::Engine e(engine::EngineConfig{.clock = &clock_, .saveDir = saveDir});
    EXPECT_NO_THROW(sdk::Analytics::LogEvent("first"));
    EXPECT_NO_THROW(sdk::Analytics::LogEvent("second", {{"n", int64_t{1}}}));
  }
  // Two events were dropped but only the first failure is logged, so a bad folder doesn't flood
  // the log.
  EXPECT_EQ(logs.Count("[Analytics] Can't write"), 1u);
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Warning, "[Analytics] Can't write '" + saveDir + "/analytics.jsonl'"));

  // A writable folder takes events again.
  engine::Engine e(engine::EngineConfig{.clock = &clock_, .saveDir = dir_.Path().string()});
  sdk::Analytics::LogEvent("third");
  EXPECT_EQ(ReadLines(dir_ / sdk::Analytics::FileName).size(), 1u);
}

}  // namespace

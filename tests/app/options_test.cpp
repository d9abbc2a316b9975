/*
 * Feeds argument lists to app::ParseOptions and checks the fields it fills in, or the exact
 * message it leaves when it refuses a list.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(Options, ParsesFlagsAndRejectsBadValues) {
  app::Options o;
  std::string error;
  ASSERT_TRUE(app::ParseOptions({"--headless", "--fast", "--run-seconds", "60", "--frames", "10", "--seed", "7",
                                 "--offline", "--log-level", "warning", "--save-dir", "/tmp/x", "--script", "s.txt"},
                                o, error))
      << error;
  EXPECT_TRUE(o.headless && o.fast && o.offline);
  EXPECT_EQ(*o.runSeconds, 60);
  EXPECT_EQ(*o.frames, 10);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.logLevel, engine::LogLevel::Warning);
  EXPECT_EQ(o.saveDir, "/tmp/x");

  // One row for each way to fail: a value left out, text for a number, a negative count, a word
  // outside the fixed set, an unknown flag.
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } bad[] = {{{"--run-seconds"}, "--run-seconds needs a value"},
             {{"--run-seconds", "soon"}, "--run-seconds needs a number of seconds, not 'soon'"},
             {{"--frames", "-1"}, "--frames needs a whole number, not '-1'"},
             {{"--log-level", "loud"}, "--log-level is info, warning, error or none, not 'loud'"},
             {{"--fly"}, "unknown option '--fly'"}};
  for (const Case& c : bad) {
    // Fresh for each row, so that a message left by one row can't pass for the next one's.
    app::Options x;
    std::string e;
    EXPECT_FALSE(app::ParseOptions(c.args, x, e));
    EXPECT_EQ(e, c.error);
  }
}

}  // namespace

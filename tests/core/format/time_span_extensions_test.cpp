/*
 * Checks which timer text is chosen for a duration and which numbers fill it. The fixture writes
 * tables whose English texts start with a tag such as HMS or HM, so a result shows both the key
 * picked and the arguments passed. The tables go into the shared current Localization object, so
 * SetUp reloads them and resets the language before each test.
 */
#include "core/format/time_span_extensions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/localization/localization.h"
#include "tests/support/harness.h"

namespace {

using Extensions::TimeSpanExtensions;

// Hours may pass 24, as all parts go into one total: Hms(26, 5, 9) is 93,909 seconds.
base::TimeSpan Hms(int64_t h, int64_t m, int64_t s) {
  return base::TimeSpan::FromSeconds(static_cast<double>(h * 3600 + m * 60 + s));
}

// Formats that show each number as it was given, so the arguments can be checked.
struct TimerTexts : ::testing::Test {
  testsupport::TempDir dir;
  loc::Localization& localization = loc::Localization::Current();

  void SetUp() override {
    std::ofstream(dir / "English.json") << R"({"General.Timer.HMS": "HMS {0}|{1:00}|{2}",
      "General.Timer.HM": "HM {0}|{1}", "General.Timer.MS": "MS {0}|{1:00}", "General.Timer.H": "H {0}"})";
    // Russian has only the HMS text, so the short form for whole hours must take its text from
    // English.
    std::ofstream(dir / "Russian.json") << R"({"General.Timer.HMS": "{0} ч {1} м {2} с"})";
    localization.ReadTables(dir.Path());
    localization.SetCurrentLanguage("English");
  }
};

TEST_F(TimerTexts, NumbersGoToTheirHoles) {
  struct Case {
    std::function<std::string()> text;
    const char* expected;
  };
  // The short form uses the H text when the minutes are zero and ignores seconds, so 3:00:59 gives
  // H 3. Fractions are cut, not rounded: 59.999 s shows 59. Days are folded into hours, as 26 and
  // 50 show, but ToTimeMinSec leaves hours out.
  const Case cases[] = {
      {[] { return TimeSpanExtensions::ToTimeFormat(Hms(26, 5, 9)); }, "HMS 26|05|9"},
      {[] { return TimeSpanExtensions::ToTimeFormat(Hms(0, 0, 0)); }, "HMS 0|00|0"},
      {[] { return TimeSpanExtensions::ToTimeFormat(base::TimeSpan::FromSeconds(59.999)); }, "HMS 0|00|59"},
      {[] { return TimeSpanExtensions::ToTimeFormatShort(Hms(3, 0, 0)); }, "H 3"},
      {[] { return TimeSpanExtensions::ToTimeFormatShort(Hms(3, 0, 59)); }, "H 3"},
      {[] { return TimeSpanExtensions::ToTimeFormatShort(Hms(3, 20, 0)); }, "HM 3|20"},
      {[] { return TimeSpanExtensions::ToTimeFormatShort(Hms(50, 0, 30)); }, "H 50"},
      {[] { return TimeSpanExtensions::ToTimeMinSec(Hms(1, 2, 3)); }, "MS 2|03"},
      {[] { return TimeSpanExtensions::ToTimeFormatFromSeconds(3725.9f); }, "HMS 1|02|5"},
      {[] { return TimeSpanExtensions::ToTimeFormatShortFromSeconds(7200.0f); }, "H 2"},
      {[] { return TimeSpanExtensions::ToTimeFormatShortFromSeconds(5400.0f); }, "HM 1|30"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].text(), cases[i].expected) << "case " << i;
}

TEST_F(TimerTexts, FollowTheCurrentLanguageAndFallBackToEnglish) {
  localization.SetCurrentLanguage("Russian");
  EXPECT_EQ(TimeSpanExtensions::ToTimeFormat(Hms(26, 5, 9)), "26 ч 5 м 9 с");
  EXPECT_EQ(TimeSpanExtensions::ToTimeFormatShort(Hms(3, 0, 0)), "H 3");
}

TEST_F(TimerTexts, WithoutTablesTheKeyIsShown) {
  // Reading an absent folder drops the tables that SetUp loaded, so English can't help either.
  localization.ReadTables(dir.Path() / "absent");
  EXPECT_EQ(TimeSpanExtensions::ToTimeMinSec(Hms(0, 1, 2)), "General.Timer.MS");
}

}  // namespace

/*
 * Checks dates as text and as numbers: formatting and exact parsing by pattern, ISO week numbers,
 * conversion between UTC and local time, and the limits of instants and spans. Much of it is
 * tables, where a row is a struct that a TEST_P body compares with the library's answer, and a
 * PrintTo overload names the row in failure messages. Formatting and parsing are also checked
 * against each other by a round trip. The local time tests change the TZ variable of the whole
 * process, so their fixture saves it and puts it back.
 */
#include "platform/text/date_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using base::DateTime;

struct PatternCase {
  DateTime t;
  // This and the expected text point at string literals, which last as long as the program, so a
  // row can be copied freely.
  const char* pattern;
  const char* expected;
};

// gtest finds this overload through the type's namespace, so it has to stay beside the struct.
// Without it, a failure would show the row as raw bytes.
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.t.ToIso8601() << " \"" << c.pattern << '"'; }

class FormatDateTest : public testing::TestWithParam<PatternCase> {};

TEST_P(FormatDateTest, MatchesInvariantText) {
  EXPECT_EQ(text::FormatDate(GetParam().t, GetParam().pattern), GetParam().expected);
}

// Day, month, hour, minute and second all have one digit, so padded and unpadded patterns give
// different text: dd writes 05 and d writes 5. The microseconds feed the f patterns, where a
// seventh f can only add a 0.
const DateTime kMorning = DateTime::FromCivil(2024, 3, 5, 7, 8, 9, 123456);  // a Tuesday
// A PM time, for the twelve-hour patterns: h turns 23 into 11, and a single t gives only the P.
const DateTime kNight = DateTime::FromCivil(2024, 12, 31, 23, 59, 59);
// Midnight is the odd case of the twelve-hour clock, where hour 0 is written as 12.
const DateTime kMidnight = DateTime::FromCivil(2023, 1, 1);

// The length of a run of letters picks the form: d, dd, ddd and dddd give 5, 05, Tue and Tuesday.
// Quoted text and a letter after a backslash are copied as they are. A pattern of one single
// letter is a case of its own: "d" alone gives the whole date 03/05/2024, while the d in "'Day' d"
// gives just the day number.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatDateTest,
    testing::Values(
        PatternCase{kMorning, "yyyy-MM-dd", "2024-03-05"}, PatternCase{kMorning, "dd.MM.yyyy", "05.03.2024"},
        PatternCase{kMorning, "HH:mm:ss", "07:08:09"},
        PatternCase{kMorning, "yyyy-MM-dd HH:mm", "2024-03-05 07:08"},
        PatternCase{kMorning, "d.M.yyyy H:m:s", "5.3.2024 7:8:9"},
        PatternCase{kMorning, "yyyy-MM-dd'T'HH:mm:ss.fff", "2024-03-05T07:08:09.123"},
        PatternCase{kMorning, "ffffff fffffff f", "123456 1234560 1"}, PatternCase{kMorning, "yy y", "24 24"},
        PatternCase{kMorning, "dddd, dd MMMM yyyy", "Tuesday, 05 March 2024"},
        PatternCase{kMorning, "ddd MMM", "Tue Mar"}, PatternCase{kMorning, "hh:mm tt", "07:08 AM"},
        PatternCase{kNight, "h:mm t", "11:59 P"}, PatternCase{kMidnight, "h tt", "12 AM"},
        PatternCase{kMidnight, "'Day' d", "Day 1"}, PatternCase{kMidnight, "\\d d \"yyyy\"", "d 1 yyyy"},
        PatternCase{DateTime::FromCivil(5, 6, 7), "yyyy-MM-dd", "0005-06-07"},
        PatternCase{DateTime{}, "yyyy-MM-dd HH:mm:ss", "0001-01-01 00:00:00"},
        // One-letter patterns are .NET's standard ones.
        PatternCase{kMorning, "d", "03/05/2024"}, PatternCase{kMorning, "s", "2024-03-05T07:08:09"},
        PatternCase{kMorning, "u", "2024-03-05 07:08:09Z"},
        PatternCase{kMorning, "D", "Tuesday, 05 March 2024"}, PatternCase{kMorning, "t", "07:08"}));

struct ParseCase {
  const char* input;
  const char* pattern;
  // Without a value, the text must be refused.
  std::optional<DateTime> expected;
};

// The quotes make a leading or trailing blank visible, which is the whole point of some rows.
void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << '"' << c.input << "\" as \"" << c.pattern << '"';
}

class TryParseDateTest : public testing::TestWithParam<ParseCase> {};

TEST_P(TryParseDateTest, ParsesExactly) {
  const ParseCase& c = GetParam();
  // An instant that no row expects. If a failed parse wrote to its output, the comparison with
  // this value would show it.
  const DateTime untouched = DateTime::FromUnixSeconds(42);
  DateTime out = untouched;
  EXPECT_EQ(text::TryParseDate(c.input, c.pattern, out), c.expected.has_value());
  // Checks both outcomes in one line: the parsed date after a success, the old value after a
  // refusal.
  EXPECT_EQ(out, c.expected.value_or(untouched));
}

// Text must fit the pattern exactly and name a real date: MM refuses "3" while M takes both 3 and
// 11, and 29 February is good in 2000 but not in 1900, since a century year is a leap year only if
// 400 divides it. Fields left out fall back to 1 January of year 1. A two-digit 49 means 2049 and
// 99 means 1999. Fields that say the same thing twice must agree, so a wrong weekday or a second,
// different year is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, TryParseDateTest,
    testing::Values(
        ParseCase{"2024-03-05", "yyyy-MM-dd", DateTime::FromCivil(2024, 3, 5)},
        ParseCase{"05.03.2024", "dd.MM.yyyy", DateTime::FromCivil(2024, 3, 5)},
        ParseCase{"5.3.2024", "d.M.yyyy", DateTime::FromCivil(2024, 3, 5)},
        ParseCase{"15.11.2024", "d.M.yyyy", DateTime::FromCivil(2024, 11, 15)},
        ParseCase{"2024-02-29", "yyyy-MM-dd", DateTime::FromCivil(2024, 2, 29)},
        ParseCase{"2000-02-29", "yyyy-MM-dd", DateTime::FromCivil(2000, 2, 29)},
        ParseCase{"2023-02-29", "yyyy-MM-dd", std::nullopt},
        ParseCase{"1900-02-29", "yyyy-MM-dd", std::nullopt},
        ParseCase{"2024-02-30", "yyyy-MM-dd", std::nullopt},
        ParseCase{"2024-04-31", "yyyy-MM-dd", std::nullopt},
        ParseCase{"2024-13-01", "yyyy-MM-dd", std::nullopt},
        ParseCase{"2024-00-10", "yyyy-MM-dd", std::nullopt},
        ParseCase{"0000-01-01", "yyyy-MM-dd", std::nullopt},
        ParseCase{"2024-3-05", "yyyy-MM-dd", std::nullopt}, ParseCase{"24-03-05", "yyyy-MM-dd", std::nullopt},
        ParseCase{" 2024-03-05", "yyyy-MM-dd", std::nullopt},
        ParseCase{"2024-03-05 ", "yyyy-MM-dd", std::nullopt},
        ParseCase{"2024/03/05", "yyyy-MM-dd", std::nullopt}, ParseCase{"", "yyyy-MM-dd", std::nullopt},
        ParseCase{"5.3.202", "d.M.yyyy", std::nullopt},
        ParseCase{"2024-03-05 07:08", "yyyy-MM-dd HH:mm", DateTime::FromCivil(2024, 3, 5, 7, 8)},
        ParseCase{"2024-03-05T07:08:09.123", "yyyy-MM-dd'T'HH:mm:ss.fff",
                  DateTime::FromCivil(2024, 3, 5, 7, 8, 9, 123000)},
        ParseCase{"23:59:59", "HH:mm:ss", DateTime::FromCivil(1, 1, 1, 23, 59, 59)},
        ParseCase{"24:00", "HH:mm", std::nullopt}, ParseCase{"12:60", "HH:mm", std::nullopt},
        ParseCase{"23:59:60", "HH:mm:ss", std::nullopt},
        ParseCase{"07:08 PM", "hh:mm tt", DateTime::FromCivil(1, 1, 1, 19, 8)},
        ParseCase{"12:30 am", "hh:mm tt", DateTime::FromCivil(1, 1, 1, 0, 30)},
        ParseCase{"13:00 PM", "hh:mm tt", std::nullopt},
        ParseCase{"Tuesday, 05 March 2024", "dddd, dd MMMM yyyy", DateTime::FromCivil(2024, 3, 5)},
        ParseCase{"Monday, 05 March 2024", "dddd, dd MMMM yyyy", std::nullopt},  // 2024-03-05 is a Tuesday
        ParseCase{"05 Mar 2024", "dd MMM yyyy", DateTime::FromCivil(2024, 3, 5)},
        ParseCase{"99-01-01", "yy-MM-dd", DateTime::FromCivil(1999, 1, 1)},
        ParseCase{"49-01-01", "yy-MM-dd", DateTime::FromCivil(2049, 1, 1)},
        ParseCase{"Day 7", "'Day' d", DateTime::FromCivil(1, 1, 7)},
        ParseCase{"2024-03-05 2024", "yyyy-MM-dd yyyy", DateTime::FromCivil(2024, 3, 5)},
        ParseCase{"2024-03-05 2023", "yyyy-MM-dd yyyy", std::nullopt},
        ParseCase{"000000002024", "yyyyyyyyyyyy", std::nullopt}));

TEST(TryParseDateTest, ReadsBackWhatFormatDateWrites) {
  for (const char* pattern :
       {"yyyy-MM-dd", "dd.MM.yyyy", "yyyy-MM-dd HH:mm:ss", "d.M.yyyy H:m", "dddd, dd MMMM yyyy"}) {
    // The samples are a leap day, the last day of 1999 and the last minute that a signed 32-bit
    // count of seconds since 1970 can reach.
    for (const DateTime t : {DateTime::FromCivil(2024, 2, 29, 13, 5), DateTime::FromCivil(1999, 12, 31, 0, 0),
                             DateTime::FromCivil(2038, 1, 19, 3, 14)}) {
      DateTime back;
      ASSERT_TRUE(text::TryParseDate(text::FormatDate(t, pattern), pattern, back)) << pattern;
      // Compares texts and not instants, because a pattern may drop fields. "yyyy-MM-dd" loses the
      // 13:05 of the first date, so what is read back is midnight, yet both give the same text.
      EXPECT_EQ(text::FormatDate(back, pattern), text::FormatDate(t, pattern)) << pattern;
    }
  }
}

struct WeekCase {
  DateTime t;
  // Holds the ISO year, which near New Year can differ from the calendar year of the date.
  text::IsoWeek expected;
  const char* id;
};

void PrintTo(const WeekCase& c, std::ostream* os) { *os << c.t.ToIso8601(); }

class IsoWeekTest : public testing::TestWithParam<WeekCase> {};

// The number pair and the text id are checked on the same date, so the two can't drift apart. The
// id pads the week to two digits, as in 2021-W01.
TEST_P(IsoWeekTest, FollowsIso8601) {
  EXPECT_EQ(text::GetIsoWeek(GetParam().t), GetParam().expected);
  EXPECT_EQ(text::IsoWeekId(GetParam().t), GetParam().id);
}

// An ISO week runs from Monday to Sunday and belongs to the year its Thursday falls in. Sunday 3
// January 2021 is still in week 53 of 2020, whose Thursday was 31 December, and Monday the 4th
// starts week 1. Monday 30 December 2024 has its Thursday on 2 January 2025, so it is already in
// 2025-W01. The last row lies before 1970, where counts from the Unix epoch are negative.
INSTANTIATE_TEST_SUITE_P(
    EdgesOfTheYear, IsoWeekTest,
    testing::Values(WeekCase{DateTime::FromCivil(2020, 12, 31), {2020, 53}, "2020-W53"},
                    WeekCase{DateTime::FromCivil(2021, 1, 3, 23, 59, 59), {2020, 53}, "2020-W53"},
                    WeekCase{DateTime::FromCivil(2021, 1, 4), {2021, 1}, "2021-W01"},
                    WeekCase{DateTime::FromCivil(2024, 12, 29), {2024, 52}, "2024-W52"},
                    WeekCase{DateTime::FromCivil(2024, 12, 30), {2025, 1}, "2025-W01"},
                    WeekCase{DateTime::FromCivil(2024, 3, 1), {2024, 9}, "2024-W09"},
                    WeekCase{DateTime::FromCivil(2026, 1, 1), {2026, 1}, "2026-W01"},
                    WeekCase{DateTime::FromCivil(2027, 1, 1), {2026, 53}, "2026-W53"},
                    WeekCase{DateTime::FromCivil(2008, 12, 29), {2009, 1}, "2009-W01"},
                    WeekCase{DateTime::FromCivil(2010, 1, 3), {2009, 53}, "2009-W53"},
                    WeekCase{DateTime::FromCivil(2019, 12, 30), {2020, 1}, "2020-W01"},
                    WeekCase{DateTime::FromCivil(1969, 12, 31, 12), {1970, 1}, "1970-W01"}));

// Sets TZ for one test and puts the previous value back.
class LocalTimeTest : public testing::Test {
 protected:
  void SetUp() override {
    // The text is copied, because a later setenv may invalidate the pointer that getenv returned.
    // If TZ isn't set, saved_ stays without a value, and TearDown then removes the variable
    // instead of setting it.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    // Makes the C library take up the restored value, so that later tests don't go on in the zone
    // of this one.
    tzset();
  }
  static void UseZone(const char* tz) {
    // The 1 lets setenv overwrite a value that is already there.
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(LocalTimeTest, ShiftsByTheZoneOffsetOfThatInstant) {
  struct Case {
    // POSIX gives the offset as what must be added to local time to reach UTC, so the sign looks
    // reversed: CET-1 is one hour ahead of UTC and EST5 five hours behind. M3.5.0 stands for the
    // last Sunday in March, the start of summer time.
    const char* tz;
    DateTime utc;
    DateTime local;
  };
  // POSIX zone rules, so no time zone database is needed.
  const Case cases[] = {
      {"UTC0", DateTime::FromCivil(2024, 7, 15, 12, 0), DateTime::FromCivil(2024, 7, 15, 12, 0)},
      {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime::FromCivil(2024, 1, 15, 12, 0),
       DateTime::FromCivil(2024, 1, 15, 13, 0)},
      {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime::FromCivil(2024, 7, 15, 12, 0),
       DateTime::FromCivil(2024, 7, 15, 14, 0)},
      {"EST5EDT,M3.2.0,M11.1.0", DateTime::FromCivil(2024, 7, 15, 2, 30, 0, 250),
       DateTime::FromCivil(2024, 7, 14, 22, 30, 0, 250)},
      {"<+0530>-5:30", DateTime::FromCivil(2024, 12, 31, 20, 0), DateTime::FromCivil(2025, 1, 1, 1, 30)},
  };
  for (const Case& c : cases) {
    UseZone(c.tz);
    // The same zone turns 12:00 UTC into 13:00 in January and 14:00 in July, so the offset must be
    // that of the instant converted and not of the day the test runs.
    EXPECT_EQ(text::ToLocal(c.utc), c.local) << c.tz << ' ' << c.utc.ToIso8601();
    // The way back has a single right answer here, since none of the local times falls into an
    // hour that the clocks skip or repeat.
    EXPECT_EQ(text::ToUtc(c.local), c.utc) << c.tz << ' ' << c.local.ToIso8601();
  }
}

TEST_F(LocalTimeTest, RoundTripsAcrossDaylightSavingChanges) {
  UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
  struct Change {
    DateTime utc;
    // Offsets from UTC in whole hours, on either side of the change.
    int hoursBefore;
    int hoursAfter;
  };
  // 2024's spring and autumn changes, both at 01:00 UTC; every quarter hour for two hours around them.
  for (const Change& change : {Change{DateTime::FromCivil(2024, 3, 31, 1, 0), 1, 2},
                               Change{DateTime::FromCivil(2024, 10, 27, 1, 0), 2, 1}}) {
    // Quarter 0 is the change itself and already counts as after it. In spring, 00:45 UTC shows as
    // 01:45 local, and 01:00 UTC as 03:00.
    for (int quarter = -8; quarter <= 8; ++quarter) {
      const DateTime utc = change.utc + base::TimeSpan::FromMinutes(15.0 * quarter);
      const DateTime local = text::ToLocal(utc);
      EXPECT_EQ(local - utc, base::TimeSpan::FromHours(quarter < 0 ? change.hoursBefore : change.hoursAfter))
          << utc.ToIso8601();
      // In autumn 02:00-03:00 local comes twice; either instant shows the same wall clock.
      EXPECT_EQ(text::ToLocal(text::ToUtc(local)), local) << utc.ToIso8601();
    }
  }
}

TEST_F(LocalTimeTest, FollowsTzChangesBetweenCalls) {
  const DateTime utc = DateTime::FromCivil(2024, 1, 1, 12, 0);
  // Converting once under UTC first means that a zone remembered from that call would give a wrong
  // answer after the change below.
  UseZone("UTC0");
  EXPECT_EQ(text::ToLocal(utc), utc);
  setenv("TZ", "JST-9", 1);  // no tzset here: the conversion reads TZ itself
  // JST-9 is nine hours ahead of UTC, so 12:00 becomes 21:00.
  EXPECT_EQ(text::ToLocal(utc), DateTime::FromCivil(2024, 1, 1, 21, 0));
}

// Times read from a file may be any 64-bit number: every way of making or moving an instant stops
// at the years 1 and 9999, and every span at the ends of its range, instead of wrapping round.
TEST(DateTimeRange, StopsAtTheEndsInsteadOfWrapping) {
  constexpr int64_t kMax = INT64_MAX;
  constexpr int64_t kMin = INT64_MIN;
  const DateTime first = DateTime::MinValue();
  const DateTime last = DateTime::MaxValue();
  // About 292,000 years, far more than lie between the years 1 and 9999, so adding it to any
  // instant has to end at the limit.
  const base::TimeSpan longest = base::TimeSpan::FromMicroseconds(kMax);
  // The rows make an instant in the different ways on offer, from counts, civil dates and added
  // spans, and expect one of the two ends. The last row shows that ordinary values aren't touched:
  // 86400 s is 2 January 1970, and one hour more makes it 01:00.
  const struct {
    const char* name;
    DateTime made;
    DateTime expected;
  } instants[] = {
      {"seconds far ahead", DateTime::FromUnixSeconds(kMax), last},
      {"seconds far back", DateTime::FromUnixSeconds(kMin), first},
      {"milliseconds far ahead", DateTime::FromUnixMilliseconds(kMax / 2), last},
      {"microseconds far back", DateTime::FromUnixMicroseconds(kMin), first},
      {"a year past 9999", DateTime::FromCivil(12000, 1, 1), last},
      {"a year before 1", DateTime::FromCivil(-5, 1, 1), first},
      {"the last instant plus a long span", last + longest, last},
      {"the first instant less a long span", first - longest, first},
      {"a span added in place", [&] { DateTime t = DateTime::FromUnixSeconds(0); t += longest; return t; }(), last},
      {"an ordinary date", DateTime::FromUnixSeconds(86400) + base::TimeSpan::FromHours(1),
       DateTime::FromCivil(1970, 1, 2, 1, 0, 0)},
  };
  for (const auto& c : instants) EXPECT_EQ(c.made, c.expected) << c.name;
  EXPECT_EQ(last.ToIso8601(), "9999-12-31T23:59:59.999999Z");
  // The years 1 to 9999 have 9999 * 365 + 2424 leap days = 3652059 days. The last instant is a
  // microsecond before the end of the last day, hence the small tolerance.
  EXPECT_NEAR((last - first).TotalDays(), 3652059, 1e-3);
  EXPECT_EQ((longest + longest).Microseconds(), kMax);
  EXPECT_EQ((-longest - longest).Microseconds(), kMin);
  // The lowest 64-bit number has no positive counterpart, since 2^63 is one more than INT64_MAX,
  // so plain negation would overflow. The span stops at INT64_MAX instead.
  EXPECT_EQ((-base::TimeSpan::FromMicroseconds(kMin)).Microseconds(), kMax);
  // FromUnixSeconds gives no sign that it stopped at an end, so this is how a caller can tell
  // beforehand whether a count of seconds fits.
  EXPECT_TRUE(DateTime::HoldsUnixSeconds(0));
  EXPECT_FALSE(DateTime::HoldsUnixSeconds(kMax));
  EXPECT_FALSE(DateTime::HoldsUnixSeconds(kMin));
}

}  // namespace

/*
 * Pins the exact strings that the number, time and template formatters return. Tables of inputs
 * and expected texts run through one loop, with the failing input streamed into the message so
 * that a broken row can be found. The metric rows also fix an order of work: scale to a suffix,
 * cut to two decimals, apply the format, then move up a suffix if the written number has reached
 * it.
 */
#include "core/format/format_utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/format/string_format.h"
#include "platform/engine/log.h"

namespace {

using Extensions::FormatUtility;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The thousands-separator test reuses this row and leaves format empty, because that function
// takes none.
struct MetricCase {
  double value;
  const char* format;
  const char* prefix;
  const char* expected;
};

TEST(FormatUtility, MetricSuffix) {
  // 999,999,999 is cut to 999.99 and N2 keeps it at $999.99M; 999,999,000 is also cut to 999.99,
  // but N0 writes 1,000, so it becomes $1B. Below a million nothing is cut, so 999999.999 under N2
  // rounds to a full million and becomes $1.00M.
  const MetricCase cases[] = {
      {1.234567e6, "N2", "$", "$1.23M"},
      {5.55e6, "N0", "$", "$6M"},  // the format rounds what the cut left
      {-2.5e6, "N2", "$", "-$2.50M"},
      {1e6, "N2", "$", "$1.00M"},
      {999999.99, "N2", "$", "$999,999.99"},
      {999999.994, "N2", "$", "$999,999.99"},
      {0, "N2", "$", "$0.00"},
      {-0.0, "N2", "$", "$0.00"},
      {-12.5, "N2", "$", "-$12.50"},
      {1234.5, "N0", "", "1,235"},
      {999999999.0, "N2", "$", "$999.99M"},  // cut, not rounded
      {4.35e6, "N2", "$", "$4.35M"},         // 4.35 is stored just below itself, and still cuts to 4.35
      {1e9, "N2", "$", "$1.00B"},
      {2.5e12, "N2", "$", "$2.50T"},
      {1e15, "N2", "$", "$1.00P"},
      {1e18, "N2", "$", "$1.00E"},
      {1e21, "N2", "$", "$1.00Z"},
      {1e24, "N2", "$", "$1.00Y"},
      {5e26, "N2", "$", "$500.00Y"},
      {1237940039285380274899124224.0, "N0", "$", "$1,237,940,039,285,380,274,899,124,224"},  // 2^90
      // The written number reaches the next power: it moves to the next suffix's rule.
      {999999.999, "N2", "$", "$1.00M"},
      {-999999.999, "N2", "$", "-$1.00M"},
      {999999.5, "N0", "$", "$1M"},
      {999999000.0, "N0", "$", "$1B"},
      {999.995e12, "N0", "", "1P"},
      {999999000.0, "N1", "$", "$1.0B"},
      {9.99999e26, "N0", "$", "$1,000,000,000,000,000,013,287,555,072"},  // past "Y": whole, as 1e27 is
      // Non-finite values are written whole; NaN is blank.
      {kInf, "N2", "$", "$∞"},
      {-kInf, "N2", "$", "-$∞"},
      {kNaN, "N2", "$", ""},
  };
  for (const MetricCase& c : cases)
    EXPECT_EQ(FormatUtility::FormatWithMetricSuffix(c.value, c.format, c.prefix), c.expected)
        << c.value << " " << c.format;
}

TEST(FormatUtility, MetricSuffixOverloads) {
  // The integer overload takes no format and writes no decimals: 1,500,000 is scaled to 1.5 and
  // rounds to 2.
  EXPECT_EQ(FormatUtility::FormatWithMetricSuffix(int64_t{1500000}, "$"), "$2M");
  EXPECT_EQ(FormatUtility::FormatWithMetricSuffix(int64_t{-999999}, "$"), "-$999,999");
  // 1234567 is below 2^24, so a float holds it exactly and the result must match that of a double.
  EXPECT_EQ(FormatUtility::FormatWithMetricSuffix(1234567.0f, "N2", "$"), "$1.23M");
  EXPECT_EQ(FormatUtility::FormatWithMetricSuffix(std::numeric_limits<float>::infinity(), "N2", "$"), "$∞");
}

TEST(FormatUtility, ThousandsSeparator) {
  // There are two decimals whatever the input. 999.995 becomes 1 000.00, so the grouping has to
  // use the rounded number.
  const MetricCase cases[] = {
      {1234567.891, "", "$", "$1 234 567.89"},
      {-5, "", "$", "-$5.00"},
      {0, "", "$", "$0.00"},
      {999.995, "", "", "1 000.00"},
      {1e6, "", "", "1 000 000.00"},
      {kInf, "", "$", "$∞"},
      {kNaN, "", "$", ""},
  };
  for (const MetricCase& c : cases)
    EXPECT_EQ(FormatUtility::FormatWithThousandsSeparator(c.value, c.prefix), c.expected) << c.value;
  EXPECT_EQ(FormatUtility::FormatWithThousandsSeparator(int64_t{1234567}, "$"), "$1 234 567.00");
  EXPECT_EQ(FormatUtility::FormatWithThousandsSeparator(0.5f, "$"), "$0.50");
}

TEST(FormatUtility, FormatToTime) {
  using F = FormatUtility::TimeFormat;
  EXPECT_EQ(FormatUtility::FormatToTime(3725, F::HMS), "01:02:05");
  // Hours don't wrap at a day. The shorter formats drop the higher units instead of folding them
  // in, so 3725 s is 02:05 under MS, not 62:05.
  EXPECT_EQ(FormatUtility::FormatToTime(90000, F::HMS), "25:00:00");
  EXPECT_EQ(FormatUtility::FormatToTime(3725, F::MS), "02:05");
  EXPECT_EQ(FormatUtility::FormatToTime(65, F::S), "05");
  // The capture must exist before the call, or the error logged for the unknown format would be
  // missed.
  engine::LogCapture logs;
  EXPECT_EQ(FormatUtility::FormatToTime(65, static_cast<F>(7)), "");
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "'format'"));
}

TEST(FormatUtility, PlaceNumber) {
  // The last two digits are decisive for 11 to 13 and 111 to 113, which take th; 21, 22 and 101
  // follow their last digit. Zero and negative numbers get no ending.
  const std::pair<int64_t, const char*> cases[] = {
      {-3, "-3"},     {0, "0"},       {1, "1st"},     {2, "2nd"},       {3, "3rd"},   {4, "4th"},
      {11, "11th"},   {12, "12th"},   {13, "13th"},   {21, "21st"},     {22, "22nd"}, {101, "101st"},
      {111, "111th"}, {112, "112th"}, {113, "113th"}, {1002, "1002nd"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(FormatUtility::PlaceNumber(n), text) << n;
}

TEST(StringFormat, HolesTakeNumberFormats) {
  using Extensions::StringFormat;
  EXPECT_EQ(StringFormat("{0:00}:{1:00}:{2:00}", 26, 5, 9), "26:05:09");
  EXPECT_EQ(StringFormat("{0} h. {1} min.", int64_t{3}, 7), "3 h. 7 min.");
  EXPECT_EQ(StringFormat("{1:N2} {0}", "cash", 1234.5), "1,234.50 cash");
  // A width such as ,5 is accepted but adds no padding, and one argument may fill several holes.
  EXPECT_EQ(StringFormat("{0,5:00}|{0}", 7), "07|7");
  // Doubled braces write a single one. A hole without an argument, a hole that isn't a number and
  // an unclosed hole stay as written instead of failing.
  EXPECT_EQ(StringFormat("{{{0}}} {1}", std::string("a")), "{a} {1}");
  EXPECT_EQ(StringFormat("{x} {0", 1), "{x} {0");
  EXPECT_EQ(StringFormat("}", 1), "}");
}

}  // namespace

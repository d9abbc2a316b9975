/*
 * Checks number formatting, rounding and parsing against culture-invariant text, mostly through
 * value tables. Format rounds the exact value of a double, whereas RoundHalfToEven and
 * RoundAwayFromZero scale in double arithmetic first, so the two can disagree on the same literal.
 * FormatDouble and FormatFloat give the shortest text that identifies the value, and
 * TryParseDouble has to read that text back to the same double. The parsers report failure through
 * their return value and leave the output argument as it was.
 */
#include "platform/text/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row for FormatTest. The value is a double, so whole numbers in these tables take the
// floating-point path; FormatIntegerTest covers the integer arguments.
struct FormatCase {
  double value;
  const char* format;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of FormatCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " \"" << c.format << '"'; }

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, MatchesInvariantText) {
  EXPECT_EQ(text::Format(GetParam().value, GetParam().format), GetParam().expected);
}

// A result that rounds to zero loses its minus sign: -0.4 as "N0" gives "0". Rounding comes before
// grouping, so 999.995, whose double lies just above the half, becomes 1000.00 and gains a comma.
// The case of the format letter carries over to the exponent: "G3" writes E+03 and "g2" writes
// e+03.
INSTANTIATE_TEST_SUITE_P(
    Standard, FormatTest,
    testing::Values(
        // Exact halves go away from zero; decimal literals that sit below the half round down.
        FormatCase{0.125, "N2", "0.13"}, FormatCase{0.375, "N2", "0.38"}, FormatCase{-0.125, "N2", "-0.13"},
        FormatCase{1.005, "N2", "1.00"}, FormatCase{9.995, "N2", "9.99"}, FormatCase{0.995, "N2", "0.99"},
        FormatCase{999.995, "N2", "1,000.00"}, FormatCase{2.5, "N0", "3"}, FormatCase{-2.5, "N0", "-3"},
        FormatCase{0.5, "N0", "1"}, FormatCase{1.5, "N0", "2"}, FormatCase{999.5, "N0", "1,000"},
        FormatCase{-0.4, "N0", "0"}, FormatCase{1234.5, "N2", "1,234.50"},
        FormatCase{-1234.5, "N2", "-1,234.50"}, FormatCase{1234.567, "N", "1,234.57"},
        FormatCase{123, "N2", "123.00"}, FormatCase{0, "N2", "0.00"}, FormatCase{0.1, "N9", "0.100000000"},
        FormatCase{-0.001, "N2", "0.00"}, FormatCase{-0.0, "N2", "0.00"},
        FormatCase{123456789.987, "N2", "123,456,789.99"}, FormatCase{123456789.987, "N0", "123,456,790"},
        FormatCase{1e15, "N0", "1,000,000,000,000,000"}, FormatCase{1e15, "N2", "1,000,000,000,000,000.00"},
        FormatCase{1e23, "N0", "99,999,999,999,999,991,611,392"},  // the double's exact value
        FormatCase{0.125, "F2", "0.13"}, FormatCase{2.675, "F2", "2.67"}, FormatCase{1234.5, "F2", "1234.50"},
        FormatCase{-1234.5, "F2", "-1234.50"}, FormatCase{0.5, "F0", "1"},
        FormatCase{1e15, "F2", "1000000000000000.00"}, FormatCase{5e-324, "F2", "0.00"},
        FormatCase{-0.0049, "F2", "0.00"}, FormatCase{1234.5678, "f1", "1234.6"},
        // "G" without precision and "R" are the round-trip text; "G<n>" rounds to n significant digits.
        FormatCase{0.1, "G", "0.1"}, FormatCase{0.1, "", "0.1"}, FormatCase{1e20, "R", "1E+20"},
        FormatCase{1234.5678, "G3", "1.23E+03"}, FormatCase{0.000012345, "G5", "1.2345E-05"},
        FormatCase{0.5, "G3", "0.5"}, FormatCase{1234.5678, "g2", "1.2e+03"},
        // A letter without a double meaning falls back to the round-trip text.
        FormatCase{1.5, "X", "1.5"}, FormatCase{3.0, "D2", "3"},
        // Not-a-number and the infinities print the invariant symbols whatever the format.
        FormatCase{kNaN, "N2", "NaN"}, FormatCase{kInf, "N2", "∞"}, FormatCase{-kInf, "F0", "-∞"},
        FormatCase{kInf, "0.##", "∞"}, FormatCase{kNaN, "R", "NaN"}));

// Digits that exceed the placeholders come out at the first one: 12345 in "00-00" puts 5 and 4 in
// the last two slots, 3 in the second, and the remaining 12 in the first, giving "123-45". The
// minus sign goes ahead of literal text, as in "-$1,234.50". In "#,##0," the last comma scales
// 1234567 to 1234.567, which rounds to 1235, and the inner comma groups it. A comma after the
// decimals, as in "0.00,", does not scale.
INSTANTIATE_TEST_SUITE_P(
    Custom, FormatTest,
    testing::Values(FormatCase{1.5, "0.##", "1.5"}, FormatCase{1.0, "0.##", "1"},
                    FormatCase{0.125, "0.##", "0.13"}, FormatCase{1.005, "0.##", "1"},
                    FormatCase{1234.567, "0.##", "1234.57"}, FormatCase{0.005, "0.##", "0.01"},
                    FormatCase{0.004, "0.##", "0"}, FormatCase{-0.001, "0.##", "0"},
                    FormatCase{-1.25, "0.##", "-1.25"}, FormatCase{1.2, "0.00", "1.20"},
                    FormatCase{0.125, "0.00", "0.13"}, FormatCase{-0.5, "0.00", "-0.50"},
                    FormatCase{1234567.891, "#,##0.00", "1,234,567.89"}, FormatCase{0, "#,##0.00", "0.00"},
                    FormatCase{-1234.5, "#,##0.00", "-1,234.50"}, FormatCase{999.995, "#,##0.00", "1,000.00"},
                    FormatCase{12.5, "#,##0.00", "12.50"}, FormatCase{0.05, "0.#", "0.1"},
                    FormatCase{0.25, "0.#", "0.3"}, FormatCase{-0.25, "0.#", "-0.3"},
                    FormatCase{0.35, "0.#", "0.3"}, FormatCase{5, "00", "05"}, FormatCase{123, "00", "123"},
                    FormatCase{0.5, "00", "01"}, FormatCase{0, "#", ""}, FormatCase{0.5, "#.##", ".5"},
                    FormatCase{1234, "0", "1234"}, FormatCase{12.5, ".0", "12.5"},
                    FormatCase{7, "00.0", "07.0"},
                    // Commas right before the point divide by a thousand each; earlier ones group.
                    FormatCase{1234567, "#,##0,", "1,235"}, FormatCase{1234567890, "0,,", "1235"},
                    FormatCase{1230, "0,.##K", "1.23K"}, FormatCase{1230, "0.00,", "1230.00"},
                    FormatCase{0.256, "0.0%", "25.6%"}, FormatCase{-1234.5, "$#,##0.00", "-$1,234.50"},
                    FormatCase{5, "0 'pts'", "5 pts"}, FormatCase{5, "\\#0", "#5"},
                    FormatCase{5, "\"x\"0", "x5"}, FormatCase{12345, "00-00", "123-45"}));

TEST(FormatIntegerTest, FormatsExactly) {
  EXPECT_EQ(text::Format(42, "D5"), "00042");
  // The precision of "D" counts digits only, so the sign comes on top of the five.
  EXPECT_EQ(text::Format(-42, "D5"), "-00042");
  EXPECT_EQ(text::Format(0, "D3"), "000");
  EXPECT_EQ(text::Format(7, "D"), "7");
  // The magnitude of this value is one more than int64_t can hold, so negating it as a signed
  // number would overflow.
  EXPECT_EQ(text::Format(std::numeric_limits<int64_t>::min(), "D"), "-9223372036854775808");
  // This lies above the int64_t range, so unsigned arguments must not pass through a signed type.
  EXPECT_EQ(text::Format(std::numeric_limits<uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
  EXPECT_EQ(text::Format(1234567, "N0"), "1,234,567");
  EXPECT_EQ(text::Format(5, "F2"), "5.00");
  EXPECT_EQ(text::Format(-5, "N2"), "-5.00");
  EXPECT_EQ(text::Format(1234, "#,##0"), "1,234");
  EXPECT_EQ(text::Format(25, "G"), "25");
  EXPECT_EQ(text::Format(size_t{3}, "00"), "03");
  // Above 2^53 a double would lose the last digits.
  EXPECT_EQ(text::Format(int64_t{9007199254740993}, "N0"), "9,007,199,254,740,993");
}

// One value rounded both ways. The two expectations differ only where the scaled value falls
// exactly on a half: 0.125 to 2 places scales to 12.5 and gives 0.12 or 0.13.
struct RoundCase {
  double value;
  int decimals;
  double toEven;
  double awayFromZero;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value << " to " << c.decimals; }

class RoundTest : public testing::TestWithParam<RoundCase> {};

// Scaling happens in double arithmetic, so 2.675 to 2 places becomes 267.5 and rounds to 2.68,
// while Format with "F2" sees the exact double below the half and prints 2.67. A change that
// shares one rounding routine between them would break one of the tables.
TEST_P(RoundTest, RoundsLikeMathRound) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(text::RoundHalfToEven(c.value, c.decimals), c.toEven);
  EXPECT_EQ(text::RoundAwayFromZero(c.value, c.decimals), c.awayFromZero);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundTest,
    testing::Values(RoundCase{2.5, 0, 2, 3}, RoundCase{3.5, 0, 4, 4}, RoundCase{-2.5, 0, -2, -3},
                    RoundCase{0.5, 0, 0, 1}, RoundCase{-0.5, 0, -0.0, -1}, RoundCase{2.4, 0, 2, 2},
                    RoundCase{0.125, 2, 0.12, 0.13}, RoundCase{0.375, 2, 0.38, 0.38},
                    RoundCase{1.005, 2, 1, 1},        // 1.005 * 100 is 100.49999999999999
                    RoundCase{2.675, 2, 2.68, 2.68},  // 2.675 * 100 rounds to exactly 267.5
                    RoundCase{1.45, 1, 1.4, 1.5},     // 1.45 * 10 rounds to exactly 14.5
                    RoundCase{1234.5678, 2, 1234.57, 1234.57}, RoundCase{-1234.5678, 3, -1234.568, -1234.568},
                    RoundCase{1e17 + 16, 2, 1e17 + 16, 1e17 + 16},  // past 1e16 a double is whole already
                    RoundCase{0.123456789, 20, 0.123456789, 0.123456789},  // decimals clamp to 15
                    RoundCase{2.5, -3, 2, 3}));                            // and to 0

TEST(RoundTest, NonFinitePassesThrough) {
  // NaN compares unequal even to itself, so this needs isnan where the infinity below can use
  // plain equality.
  EXPECT_TRUE(std::isnan(text::RoundHalfToEven(kNaN, 2)));
  EXPECT_EQ(text::RoundAwayFromZero(-kInf, 2), -kInf);
}

// Plain notation runs from 0.0001 up to 1e16; 0.00001 and 1e17 already switch to an exponent,
// written with a sign and at least two digits. Negative zero keeps its sign here, unlike in Format
// with "N2".
TEST(ShortestTextTest, Doubles) {
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-60, "-60"},
      {1e16, "10000000000000000"},
      {1e17, "1E+17"},
      {1e20, "1E+20"},
      {123456789012345678.0, "1.2345678901234568E+17"},
      {1.5e300, "1.5E+300"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-0.00012, "-0.00012"},
      {0, "0"},
      {-0.0, "-0"},
      {5e-324, "5E-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {kNaN, "NaN"},
      {-kInf, "-∞"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(text::FormatDouble(value), expected) << expected;
}

// A float needs its own search for the shortest text: 0.1f widened to double would print as
// 0.10000000149011612. The switch to an exponent also comes earlier, at 1e9 instead of 1e17.
TEST(ShortestTextTest, Floats) {
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},
      {0.3f, "0.3"},
      {1.0f / 3, "0.33333334"},
      {1e8f, "100000000"},
      {1e9f, "1E+09"},
      {16777216.0f, "16777216"},
      {1.5e-4f, "0.00015"},
      {1e-5f, "1E-05"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {-2.5f, "-2.5"},
      {std::numeric_limits<float>::infinity(), "∞"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(text::FormatFloat(value), expected) << expected;
}

TEST(ShortestTextTest, ReadsBackToTheSameDouble) {
  for (const double v : {0.1, 1.0 / 3, 2.0 / 3 * 1e300, 123456.789e-200, 5e-324, 4.35, 1e21, -7.25e-8}) {
    double back = 0;
    // The assertion ends the test on a failed parse, since comparing the untouched zero would only
    // add noise.
    ASSERT_TRUE(text::TryParseDouble(text::FormatDouble(v), back)) << text::FormatDouble(v);
    EXPECT_EQ(back, v) << text::FormatDouble(v);
  }
}

// Surrounding whitespace, one leading sign and leading zeros are accepted, and both ends of the
// int64_t range must still fit.
TEST(TryParseIntTest, AcceptsInvariantIntegers) {
  const std::pair<const char*, int64_t> cases[] = {
      {"42", 42},
      {" 42 ", 42},
      {"\t7\n", 7},
      {"-17", -17},
      {"+5", 5},
      {"007", 7},
      {"-0", 0},
      {"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
  };
  for (const auto& [input, expected] : cases) {
    int64_t out = 0;
    EXPECT_TRUE(text::TryParseInt(input, out)) << input;
    EXPECT_EQ(out, expected) << input;
  }
}

TEST(TryParseIntTest, RejectsGarbageAndOverflowWithoutTouchingOut) {
  for (const char* input : {"", "  ", "-", "+", "1,000", "12a", "0x10", "--1", "+-1", "1 2", "1.0", "1e3",
                            "9223372036854775808", "-9223372036854775809", "99999999999999999999"}) {
    // The starting value shows up partial writes: a parser that stored what it had read of "12a"
    // before failing would leave 12 here.
    int64_t out = 123;
    EXPECT_FALSE(text::TryParseInt(input, out)) << input;
    EXPECT_EQ(out, 123) << input;
  }
}

// A number too small for a double is accepted as 0, as with 1e-400, while one too large is
// rejected in the next test. Digits may be missing on one side of the point but not on both.
TEST(TryParseDoubleTest, AcceptsInvariantNumbers) {
  const std::pair<const char*, double> cases[] = {
      {"3.14", 3.14},       {" -0.5 ", -0.5}, {"1e3", 1000}, {"1E+20", 1e20}, {"2.5e-3", 0.0025},
      {".5", 0.5},          {"5.", 5},        {"+7", 7},     {"007.50", 7.5}, {"1e-400", 0},
      {"-Infinity", -kInf}, {"∞", kInf},      {"-∞", -kInf}, {"0.1", 0.1},
  };
  for (const auto& [input, expected] : cases) {
    double out = 0;
    EXPECT_TRUE(text::TryParseDouble(input, out)) << input;
    EXPECT_EQ(out, expected) << input;
  }
  // NaN is tested outside the table because the equality check there could not succeed for it.
  double nan = 0;
  EXPECT_TRUE(text::TryParseDouble(" NaN", nan));
  EXPECT_TRUE(std::isnan(nan));
}

TEST(TryParseDoubleTest, RejectsGarbageAndOverflowWithoutTouchingOut) {
  // The special values must be spelled the invariant way: "inf" and "nan" fail, though C's strtod
  // takes both. Thousands separators, hexadecimal, non-ASCII digits and trailing letters fail as
  // well.
  for (const char* input : {"", " ", ".", "-", "1,5", "1,000.5", "abc", "1e", "1e+", "e5", "1.2.3", "inf",
                            "nan", "0x1p3", "1e400", "-1e400", "1 000", "١٢٣", "5f"}) {
    double out = 42;
    EXPECT_FALSE(text::TryParseDouble(input, out)) << input;
    EXPECT_EQ(out, 42) << input;
  }
}

}  // namespace

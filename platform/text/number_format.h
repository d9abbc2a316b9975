#pragma once
// Number texts as the game shows and stores them, in the invariant culture ('.' decimal point, ',' group
// separator, "-" sign, "NaN", "∞", "-∞").
//
// Rounding: the exact binary value of the double is rounded in decimal, and an exact half (2.5, 0.125)
// goes away from zero. So 0.125 "N2" is "0.13", while 1.005 "N2" is "1.00" because that double is
// 1.00499999999999989... A value that rounds to zero has no sign: -0.001 "N2" is "0.00".
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// Formats like double.ToString(format, CultureInfo.InvariantCulture):
//   "N0".."N99"  grouped, fixed decimals ("1,234.50")     "F0".."F99"  fixed decimals ("1234.50")
//   "G", "R", "" shortest round-trip text (see FormatDouble); "G<n>" n significant digits
//   custom       '0' digit or zero, '#' digit if any, first '.' the decimal point, ',' between digit
//                placeholders groups the integer part, ',' right before the point (or at the end) divides
//                by 1000 each, '%' multiplies by 100, '...' / "..." / \c literals, anything else is copied.
//                Digits beyond the integer placeholders go before the first one ("0" of 1234 is "1234").
//                Not supported: ';' sections and 'E' exponents (copied as text).
// A standard letter this does not know (and "D" on a double) falls back to the shortest round-trip text.
std::string Format(double value, std::string_view format);

namespace detail {
std::string FormatInteger(uint64_t magnitude, bool negative, std::string_view format);
}

// Integers format exactly and add "D" / "D<n>" (at least n digits, "-0042"); the other formats work as
// above.
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string Format(T value, std::string_view format) {
  if constexpr (std::signed_integral<T>) {
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return detail::FormatInteger(magnitude, negative, format);
  } else {
    return detail::FormatInteger(value, false, format);
  }
}

// Math.Round(value, decimals, MidpointRounding.ToEven / AwayFromZero), the same arithmetic: the value is
// multiplied by 10^decimals in double, rounded to an integer and divided back. So the product decides:
// RoundAwayFromZero(1.005, 2) is 1 (1.005 * 100 is 100.49999999999999), RoundHalfToEven(2.675, 2) is 2.68
// (2.675 * 100 rounds to exactly 267.5). decimals is clamped to 0..15; |value| >= 1e16, NaN and infinities
// pass through.
double RoundHalfToEven(double value, int decimals);
double RoundAwayFromZero(double value, int decimals);

// Shortest text that reads back to the same value, as .NET Core 3.0+ prints float/double ("R"):
// plain digits while the decimal exponent fits (up to 9 integer digits for float, 17 for double, and
// down to 0.0001), otherwise "1E+20", "1.5E-05". 0.1f is "0.1"; -0.0 is "-0".
std::string FormatFloat(float value);
std::string FormatDouble(double value);

// Invariant-culture parsing: optional surrounding white space (space, \t..\r) and one leading '+'/'-'.
// TryParseInt takes decimal digits only; TryParseDouble also a '.' fraction and an 'e'/'E' exponent, and
// the words "NaN", "Infinity", "∞". No group separators. Empty text, garbage, and values that overflow
// (int64, or beyond double's range) fail and leave `out` unchanged; a double too small to represent reads
// as zero.
bool TryParseInt(std::string_view text, int64_t& out);
bool TryParseDouble(std::string_view text, double& out);

}  // namespace text

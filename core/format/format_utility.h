#pragma once
// Money and number texts. Both money forms put the sign before the prefix ("-$5.00") and give
// the empty text for NaN. Numbers are written in the invariant culture of platform/text ('.'
// decimal point, ',' groups); the thousands-separator form groups with blanks instead.
#include <cstdint>
#include <string>
#include <string_view>

namespace Extensions {

class FormatUtility {
 public:
  enum class TimeFormat { HMS = 0, MS = 1, S = 2 };

  // sign + prefix + |value| as "N2" with blank groups: 1234567.891 and "$" give "$1 234 567.89".
  static std::string FormatWithThousandsSeparator(double value, std::string_view prefix);
  static std::string FormatWithThousandsSeparator(float value, std::string_view prefix);
  static std::string FormatWithThousandsSeparator(int64_t value, std::string_view prefix);

  // From one million up to below 1e27: the value in its thousands power cut (not rounded) to two
  // decimals, written with `format` and followed by M, B, T, P, E, Z or Y (1.234567e6, "N2", "$"
  // give "$1.23M"); other values are written whole with `format`. When the written number reaches
  // the next power (999,999.999 with "N2" writes 1,000,000.00; 999.99M with "N0" writes 1,000M)
  // the written value moves to the next suffix's rule ("$1.00M", "$1B"). Infinities are written
  // whole ("$∞").
  static std::string FormatWithMetricSuffix(double value, std::string_view format, std::string_view prefix);
  static std::string FormatWithMetricSuffix(float value, std::string_view format, std::string_view prefix);
  // With the format "N0".
  static std::string FormatWithMetricSuffix(int64_t value, std::string_view prefix);

  // "{0:00}:{1:00}:{2:00}" of the total hours, minutes and seconds (HMS), "{0:00}:{1:00}" of the
  // minutes and seconds (MS), "{0:00}" of the seconds (S). Any other value logs an error naming
  // "format" and gives the empty text.
  static std::string FormatToTime(int64_t seconds, TimeFormat format);
  // An ordinal: 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st...; 0 and below stay bare ("0").
  static std::string PlaceNumber(int64_t number);
};

}  // namespace Extensions

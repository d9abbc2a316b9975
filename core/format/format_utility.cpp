#include "core/format/format_utility.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/format/string_format.h"
#include "platform/engine/log.h"
#include "platform/text/number_format.h"

namespace Extensions {
namespace {

constexpr std::string_view kSuffixes = "KMBTPEZY";  // the thousands powers 1 to 8
constexpr int kFirstSuffixPower = 2;                // suffixes start at one million
constexpr int kLastSuffixPower = 8;
constexpr double kFirstSuffixValue = 1e6;
constexpr double kLastSuffixLimit = 1e27;

std::string Sign(double value) { return value < 0 ? "-" : ""; }

// The number a formatted text shows, read back without its group separators; -1 when the format
// wrote something that is not a plain number.
double ShownValue(std::string_view shown) {
  std::string digits;
  std::copy_if(shown.begin(), shown.end(), std::back_inserter(digits), [](char c) { return c != ','; });
  double value = -1;
  return text::TryParseDouble(digits, value) ? value : -1;
}

// The largest two-decimal number not above x, so that 4.35 (stored as 4.34999...) stays 4.35.
double CutToHundredths(double x) {
  double cut = std::floor(x * 100);
  if ((cut + 1) / 100 <= x) cut += 1;
  return cut / 100;
}

// `scaled` units of the thousands power `power`, with its suffix. When the written number reaches
// 1000 ("1,000M"), it is written in the next power instead ("1B"); past "Y" it is written whole.
std::string Suffixed(double scaled, int power, std::string_view format) {
  const std::string shown = text::Format(CutToHundredths(scaled), format);
  const double written = ShownValue(shown);
  if (written < 1000) return shown + kSuffixes[static_cast<size_t>(power - 1)];
  if (power == kLastSuffixPower) return text::Format(written * std::pow(1000.0, power), format);
  return Suffixed(written / 1000, power + 1, format);
}

// |value| as written, for a finite or infinite magnitude b >= 0.
std::string Magnitude(double b, std::string_view format) {
  if (b >= kFirstSuffixValue && b < kLastSuffixLimit) {
    // b is finite here, so the power is 2..9 before the clamp; log10 may land on the wrong side
    // of a power of 1000, which the two corrections put right.
    int power =
        std::clamp(static_cast<int>(std::floor(std::log10(b) / 3)), kFirstSuffixPower, kLastSuffixPower);
    if (power < kLastSuffixPower && b / std::pow(1000.0, power) >= 1000) ++power;
    if (power > kFirstSuffixPower && b / std::pow(1000.0, power) < 1) --power;
    return Suffixed(b / std::pow(1000.0, power), power, format);
  }
  const std::string shown = text::Format(b, format);
  // Rounded up into the millions (999,999.999 written as 1,000,000.00): the suffix rule takes over.
  const double written = ShownValue(shown);
  if (b < kFirstSuffixValue && written >= kFirstSuffixValue)
    return Suffixed(written / kFirstSuffixValue, kFirstSuffixPower, format);
  return shown;
}

}  // namespace

std::string FormatUtility::FormatWithThousandsSeparator(double value, std::string_view prefix) {
  if (std::isnan(value)) return "";
  std::string digits = text::Format(std::fabs(value), "N2");
  std::replace(digits.begin(), digits.end(), ',', ' ');
  return Sign(value) + std::string(prefix) + digits;
}

std::string FormatUtility::FormatWithThousandsSeparator(float value, std::string_view prefix) {
  return FormatWithThousandsSeparator(static_cast<double>(value), prefix);
}

std::string FormatUtility::FormatWithThousandsSeparator(int64_t value, std::string_view prefix) {
  return FormatWithThousandsSeparator(static_cast<double>(value), prefix);
}

std::string FormatUtility::FormatWithMetricSuffix(double value, std::string_view format,
                                                  std::string_view prefix) {
  if (std::isnan(value)) return "";
  return Sign(value) + std::string(prefix) + Magnitude(std::fabs(value), format);
}

std::string FormatUtility::FormatWithMetricSuffix(float value, std::string_view format,
                                                  std::string_view prefix) {
  return FormatWithMetricSuffix(static_cast<double>(value), format, prefix);
}

std::string FormatUtility::FormatWithMetricSuffix(int64_t value, std::string_view prefix) {
  return FormatWithMetricSuffix(static_cast<double>(value), "N0", prefix);
}

std::string FormatUtility::FormatToTime(int64_t seconds, TimeFormat format) {
  switch (format) {
    case TimeFormat::HMS:
      return StringFormat("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    case TimeFormat::MS: return StringFormat("{0:00}:{1:00}", seconds / 60 % 60, seconds % 60);
    case TimeFormat::S: return StringFormat("{0:00}", seconds % 60);
  }
  engine::Log::Error("FormatToTime: the value of the argument 'format' is not a TimeFormat.");
  return "";
}

std::string FormatUtility::PlaceNumber(int64_t number) {
  const std::string digits = std::to_string(number);
  if (number <= 0) return digits;
  const int64_t lastTwo = number % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return digits + "th";
  switch (number % 10) {
    case 1: return digits + "st";
    case 2: return digits + "nd";
    case 3: return digits + "rd";
    default: return digits + "th";
  }
}

}  // namespace Extensions

#include "platform/text/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text/format_literal.h"

namespace text {
namespace {

// value = 0.d1d2d3... × 10^point, digits without leading or trailing zeros; no digits is zero. Working on
// the decimal digits keeps every rounding exact.
struct Decimal {
  std::string digits;
  int point = 0;
  bool negative = false;
  bool IsZero() const { return digits.empty(); }
};

void Normalize(Decimal& d) {
  const size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  d.digits.erase(0, lead);
  d.point -= static_cast<int>(lead);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Decimals after the point in the exact expansion of a finite double: v = mantissa × 2^e has -e of them
// once trailing zero bits are dropped.
int ExactDecimals(double v) {
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    mantissa |= uint64_t{1} << 52;
    e = biased - 1075;
  }
  if (mantissa == 0) return 0;
  e += std::countr_zero(mantissa);
  return e >= 0 ? 0 : -e;
}

Decimal ExactDecimal(double v) {
  Decimal d;
  d.negative = std::signbit(v);
  // The longest exact expansion is a subnormal's "0." and 1074 decimals; the largest integer has 309 digits.
  std::array<char, 1100> buf;
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::fixed,
                               ExactDecimals(v));
  const std::string_view s(buf.data(), static_cast<size_t>(r.ptr - buf.data()));
  const size_t dot = s.find('.');
  d.point = static_cast<int>(dot == std::string_view::npos ? s.size() : dot);
  for (const char c : s) {
    if (c != '.') d.digits.push_back(c);
  }
  Normalize(d);
  return d;
}

Decimal IntegerDecimal(uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  d.point = static_cast<int>(d.digits.size());
  Normalize(d);
  return d;
}

// The shortest digits that read back to the same value.
template <typename T>
Decimal ShortestDecimal(T v) {
  Decimal d;
  d.negative = std::signbit(v);
  if (v == 0) return d;
  std::array<char, 64> buf;
  const auto r =
      std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific);
  const std::string_view s(buf.data(), static_cast<size_t>(r.ptr - buf.data()));
  const size_t e = s.find('e');
  for (const char c : s.substr(0, e)) {
    if (c != '.') d.digits.push_back(c);
  }
  int exponent = 0;
  const std::string_view exp = s.substr(e + 1);
  std::from_chars(exp.data() + (exp[0] == '+' ? 1 : 0), exp.data() + exp.size(), exponent);
  d.point = exponent + 1;
  Normalize(d);
  return d;
}

// Keeps the first `keep` digits; the next digit decides, >= '5' rounds the magnitude up (away from zero).
void RoundAt(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  Normalize(d);
}

// Digit at position i counted from the first significant one; zeros outside the stored digits.
char DigitAt(const Decimal& d, int i) {
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
}

// "N" and "F": the caller has rounded to `decimals`.
std::string FormatFixed(const Decimal& d, int decimals, bool grouped) {
  std::string out;
  if (d.negative && !d.IsZero()) out.push_back('-');
  if (d.point > 0) {
    for (int i = 0; i < d.point; ++i) {
      if (grouped && i > 0 && (d.point - i) % 3 == 0) out.push_back(',');
      out.push_back(DigitAt(d, i));
    }
  } else {
    out.push_back('0');
  }
  if (decimals > 0) {
    out.push_back('.');
    for (int j = 0; j < decimals; ++j) out.push_back(DigitAt(d, d.point + j));
  }
  return out;
}

// "G"/"R": plain digits while the point lies within maxDigits and not below 0.0001, else d.dddE+XX.
std::string FormatGeneral(const Decimal& d, int maxDigits, char expChar) {
  std::string out;
  if (d.negative) out.push_back('-');
  const bool scientific = d.point > maxDigits || d.point < -3;
  const int intDigits = scientific ? 1 : d.point;
  const int size = static_cast<int>(d.digits.size());
  if (intDigits > 0) {
    for (int i = 0; i < intDigits; ++i) out.push_back(DigitAt(d, i));
  } else {
    out.push_back('0');
  }
  if (intDigits < size) {
    out.push_back('.');
    for (int i = intDigits; i < size; ++i) out.push_back(DigitAt(d, i));  // from -n: n zeros first
  }
  if (scientific) {
    const int exponent = d.point - 1;
    out.push_back(expChar);
    out.push_back(exponent < 0 ? '-' : '+');
    const std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) out.push_back('0');
    out += e;
  }
  return out;
}

// Custom format layout, one pass over the pattern as .NET reads it.
struct CustomLayout {
  int digitCount = 0;   // '0' and '#' placeholders
  int decimalPos = -1;  // placeholders before the first '.'
  int firstZero = -1;   // index of the first '0' placeholder
  int lastZero = 0;     // index after the last '0' placeholder
  bool grouped = false;
  int scaleAdjust = 0;  // powers of ten added by '%' and removed by scaling commas
};

CustomLayout ReadLayout(std::string_view format) {
  CustomLayout l;
  int thousandPos = -1;
  int thousandCount = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    switch (format[i]) {
      case '#':
        ++l.digitCount;
        break;
      case '0':
        if (l.firstZero < 0) l.firstZero = l.digitCount;
        l.lastZero = ++l.digitCount;
        break;
      case '.':
        if (l.decimalPos < 0) l.decimalPos = l.digitCount;
        break;
      case ',':
        // A comma run right before the point scales; any earlier comma after a placeholder groups.
        if (l.digitCount > 0 && l.decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == l.digitCount) {
              ++thousandCount;
              break;
            }
            l.grouped = true;
          }
          thousandPos = l.digitCount;
          thousandCount = 1;
        }
        break;
      case '%':
        l.scaleAdjust += 2;
        break;
      case '\'':
      case '"':
      case '\\':
        detail::QuotedLiteral(format, i);
        break;
      default:
        break;
    }
  }
  if (l.decimalPos < 0) l.decimalPos = l.digitCount;
  if (thousandPos >= 0) {
    if (thousandPos == l.decimalPos) {
      l.scaleAdjust -= 3 * thousandCount;
    } else {
      l.grouped = true;
    }
  }
  return l;
}

std::string FormatCustom(Decimal d, std::string_view format) {
  const CustomLayout l = ReadLayout(format);
  if (!d.IsZero()) d.point += l.scaleAdjust;
  const int fracPlaces = l.digitCount - l.decimalPos;
  RoundAt(d, d.point + fracPlaces);

  // Integer digits, padded to the mandatory '0' places; extra ones go in front of the first placeholder.
  std::string intDigits;
  for (int i = 0; i < d.point; ++i) intDigits.push_back(DigitAt(d, i));
  const int minInt = l.firstZero >= 0 && l.firstZero < l.decimalPos ? l.decimalPos - l.firstZero : 0;
  if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
  std::string fracDigits;
  for (int j = 0; j < fracPlaces; ++j) fracDigits.push_back(DigitAt(d, d.point + j));
  const size_t minFrac = l.lastZero > l.decimalPos ? static_cast<size_t>(l.lastZero - l.decimalPos) : 0;
  while (fracDigits.size() > minFrac && fracDigits.back() == '0') fracDigits.pop_back();

  std::string out;
  if (d.negative && !d.IsZero()) out.push_back('-');
  const int intLen = static_cast<int>(intDigits.size());
  int next = 0;  // next integer digit to write
  const auto writeIntDigitsUpTo = [&](int end) {
    for (; next < end; ++next) {
      out.push_back(intDigits[static_cast<size_t>(next)]);
      const int remaining = intLen - 1 - next;
      if (l.grouped && remaining > 0 && remaining % 3 == 0) out.push_back(',');
    }
  };
  int placeholder = 0;
  bool pointWritten = false;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    switch (c) {
      case '#':
      case '0':
        if (placeholder < l.decimalPos) {
          // Integer placeholder k stands for digit intLen - decimalPos + k; earlier digits come out first.
          writeIntDigitsUpTo(intLen - l.decimalPos + placeholder + 1);
        } else {
          writeIntDigitsUpTo(intLen);
          const size_t j = static_cast<size_t>(placeholder - l.decimalPos);
          if (j < fracDigits.size()) out.push_back(fracDigits[j]);
        }
        ++placeholder;
        break;
      case '.':
        writeIntDigitsUpTo(intLen);
        if (!pointWritten && placeholder == l.decimalPos && !fracDigits.empty()) out.push_back('.');
        pointWritten = true;
        break;
      case ',':
        break;
      case '\'':
      case '"':
      case '\\':
        out += detail::QuotedLiteral(format, i);
        break;
      default:
        out.push_back(c);
        break;
    }
  }
  return out;
}

// A standard format is one ASCII letter and an optional precision of up to two digits.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
  if (format.empty() || format.size() > 3) return false;
  const char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (const char p : format.substr(1)) {
      if (p < '0' || p > '9') return false;
      precision = precision * 10 + (p - '0');
    }
  }
  letter = c;
  return true;
}

// Shared by doubles and integers; `shortest` is the text "G"/"R" and unknown letters fall back to.
std::string FormatDecimal(Decimal d, std::string_view format, bool isInteger, const std::string& shortest) {
  char letter = 0;
  int precision = -1;
  if (!ParseStandard(format, letter, precision)) {
    if (format.empty()) return shortest;
    return FormatCustom(std::move(d), format);
  }
  switch (letter) {
    case 'N':
    case 'n':
    case 'F':
    case 'f': {
      const int decimals = precision < 0 ? 2 : precision;
      RoundAt(d, d.point + decimals);
      return FormatFixed(d, decimals, letter == 'N' || letter == 'n');
    }
    case 'G':
    case 'g':
      if (precision <= 0) return shortest;
      RoundAt(d, precision);
      return FormatGeneral(d, precision, letter == 'G' ? 'E' : 'e');
    case 'D':
    case 'd':
      if (isInteger) {
        std::string out = d.negative ? "-" : "";
        const std::string digits = FormatFixed(Decimal{d.digits, d.point, false}, 0, false);
        if (static_cast<int>(digits.size()) < precision) out.append(precision - digits.size(), '0');
        return out + digits;
      }
      return shortest;
    default:
      return shortest;
  }
}

double RoundScaled(double value, int decimals, bool awayFromZero) {
  static constexpr std::array<double, 16> kPow10 = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
  const double scale = kPow10[static_cast<size_t>(std::clamp(decimals, 0, 15))];
  double scaled = value * scale;
  if (awayFromZero) {
    double whole = 0;
    const double fraction = std::modf(scaled, &whole);
    if (std::fabs(fraction) >= 0.5) whole += std::copysign(1.0, fraction);
    scaled = whole;
  } else {
    scaled = std::nearbyint(scaled);
  }
  return scaled / scale;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-∞" : "∞";
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

// Removes one leading sign; returns whether it was '-'.
bool TakeSign(std::string_view& s) {
  if (s.empty() || (s[0] != '+' && s[0] != '-')) return false;
  const bool negative = s[0] == '-';
  s.remove_prefix(1);
  return negative;
}

}  // namespace

namespace detail {
std::string FormatInteger(uint64_t magnitude, bool negative, std::string_view format) {
  Decimal d = IntegerDecimal(magnitude, negative);
  const std::string plain = FormatFixed(d, 0, false);
  return FormatDecimal(std::move(d), format, true, plain);
}
}  // namespace detail

std::string Format(double value, std::string_view format) {
  if (!std::isfinite(value)) return NonFinite(value);
  return FormatDecimal(ExactDecimal(value), format, false, FormatDouble(value));
}

double RoundHalfToEven(double value, int decimals) { return RoundScaled(value, decimals, false); }
double RoundAwayFromZero(double value, int decimals) { return RoundScaled(value, decimals, true); }

std::string FormatFloat(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  const Decimal d = ShortestDecimal(value);
  return FormatGeneral(d, std::max(9, static_cast<int>(d.digits.size())), 'E');
}

std::string FormatDouble(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  const Decimal d = ShortestDecimal(value);
  return FormatGeneral(d, std::max(17, static_cast<int>(d.digits.size())), 'E');
}

bool TryParseInt(std::string_view text, int64_t& out) {
  std::string_view s = Trim(text);
  const bool negative = TakeSign(s);
  if (s.empty()) return false;
  uint64_t magnitude = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return false;
  out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

bool TryParseDouble(std::string_view text, double& out) {
  std::string_view s = Trim(text);
  const bool negative = TakeSign(s);
  const double sign = negative ? -1.0 : 1.0;
  if (s == "NaN") {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (s == "Infinity" || s == "∞") {
    out = sign * std::numeric_limits<double>::infinity();
    return true;
  }
  // digits [. digits] [e [sign] digits], at least one mantissa digit; from_chars alone would also take
  // "inf", "nan" and hex forms.
  size_t i = 0;
  size_t mantissaDigits = 0;
  int magnitude = 0;  // decimal exponent of the leading non-zero digit, to tell overflow from underflow
  bool seenNonZero = false;
  bool inFraction = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '.' && !inFraction) {
      inFraction = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    ++mantissaDigits;
    if (c != '0') seenNonZero = true;
    if (!inFraction && seenNonZero) ++magnitude;
    if (inFraction && !seenNonZero) --magnitude;
  }
  if (mantissaDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::string_view e = s.substr(i + 1);
    const bool negativeExp = TakeSign(e);
    if (e.empty() || e.find_first_not_of("0123456789") != std::string_view::npos) return false;
    int exponent = 0;
    for (const char c : e) exponent = std::min(exponent * 10 + (c - '0'), 100000);
    magnitude += negativeExp ? -exponent : exponent;
  } else if (i != s.size()) {
    return false;
  }
  double value = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    if (seenNonZero && magnitude > 0) return false;
    value = 0;
  } else if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
    return false;
  }
  out = sign * value;
  return true;
}

}  // namespace text

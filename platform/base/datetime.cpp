/*
 * Converts instants to and from ISO 8601 text. Writing goes through the calendar fields of
 * ToCivil. Reading checks the fixed 19-character date and time first, then an optional fraction,
 * then an optional zone, and gives nullopt as soon as a part doesn't fit.
 */
#include "platform/base/datetime.h"

#include <cstdio>

namespace base {

std::string DateTime::ToIso8601() const {
  const Civil c = ToCivil();
  char buf[96];  // roomy enough that no year value can truncate
  if (c.microsecond == 0) {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
  } else {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%06dZ", c.year, c.month, c.day, c.hour,
                  c.minute, c.second, c.microsecond);
  }
  return buf;
}

namespace {
// Reads exactly n digits at pos. Text that ends early, a sign or a space gives false, and out is
// written only on success.
bool Digits(std::string_view s, size_t pos, size_t n, int& out) {
  if (pos + n > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < n; ++i) {
    const char ch = s[pos + i];
    if (ch < '0' || ch > '9') return false;
    v = v * 10 + (ch - '0');
  }
  out = v;
  return true;
}
}  // namespace

std::optional<DateTime> DateTime::ParseIso8601(std::string_view s) {
  int y, mo, d, h, mi, sec;
  // The length is tested before the first direct index, s[4], and || stops at the first failure,
  // so short text is never read past its end.
  if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
      !Digits(s, 8, 2, d) || (s[10] != 'T' && s[10] != ' ') || !Digits(s, 11, 2, h) || s[13] != ':' ||
      !Digits(s, 14, 2, mi) || s[16] != ':' || !Digits(s, 17, 2, sec))
    return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 59) return std::nullopt;
  size_t pos = 19;
  int micro = 0;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    int scale = 100000, digits = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
      // The first digit counts 100000 microseconds, so ".5" gives 500000. A seventh digit is
      // accepted but dropped: ".1234567" gives 123456.
      if (digits < 6) micro += (s[pos] - '0') * scale;
      scale /= 10;
      ++digits;
      ++pos;
    }
    if (digits == 0 || digits > 7) return std::nullopt;
  }
  int64_t offsetMinutes = 0;
  if (pos < s.size()) {
    if (s[pos] == 'Z' && pos + 1 == s.size()) {
      ++pos;
    } else if ((s[pos] == '+' || s[pos] == '-') && pos + 6 == s.size() && s[pos + 3] == ':') {
      int oh, om;
      if (!Digits(s, pos + 1, 2, oh) || !Digits(s, pos + 4, 2, om)) return std::nullopt;
      // The offset is how far local time runs ahead of UTC, so it is subtracted below: 12:00 at
      // +02:00 becomes 10:00 UTC.
      offsetMinutes = (oh * 60 + om) * (s[pos] == '+' ? 1 : -1);
      pos = s.size();
    } else {
      return std::nullopt;
    }
  }
  return FromCivil(y, mo, d, h, mi, sec, micro) - TimeSpan::FromMinutes(static_cast<double>(offsetMinutes));
}

}  // namespace base

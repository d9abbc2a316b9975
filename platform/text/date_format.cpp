/*
 * Formats and parses date texts by walking a pattern in runs of equal letters, and derives ISO
 * weeks and local time shifts. Both directions first expand a one-letter standard pattern. Parsing
 * has two stages: the first collects fields from the text, the second checks them against each
 * other and writes the result only when all agree. The zone shifts go through the C library's
 * process-wide time zone state.
 */
#include "platform/text/date_format.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/text/format_literal.h"

namespace text {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Sunday comes first because DayOfWeek() counts from 0 for Sunday; the index is used directly for
// both printing and parsing.
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr int64_t kUsPerDay = 86'400'000'000LL;

// .NET's one-letter standard patterns, as the invariant culture spells them out.
constexpr std::pair<char, std::string_view> kStandardPatterns[] = {
    {'d', "MM/dd/yyyy"},
    {'D', "dddd, dd MMMM yyyy"},
    {'f', "dddd, dd MMMM yyyy HH:mm"},
    {'F', "dddd, dd MMMM yyyy HH:mm:ss"},
    {'g', "MM/dd/yyyy HH:mm"},
    {'G', "MM/dd/yyyy HH:mm:ss"},
    {'m', "MMMM dd"},
    {'M', "MMMM dd"},
    {'r', "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"},
    {'R', "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"},
    {'s', "yyyy'-'MM'-'dd'T'HH':'mm':'ss"},
    {'t', "HH:mm"},
    {'T', "HH:mm:ss"},
    {'u', "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"},
    {'y', "yyyy MMMM"},
    {'Y', "yyyy MMMM"},
};

// Only a pattern of exactly one character is looked up, so "d" means the whole short date and not
// the day number. An unlisted single character stays as it is and is read as a custom pattern. The
// result is a view, either of the table or of the caller's text.
std::string_view ExpandStandard(std::string_view pattern) {
  if (pattern.size() != 1) return pattern;
  for (const auto& [letter, expanded] : kStandardPatterns) {
    if (letter == pattern[0]) return expanded;
  }
  return pattern;
}

// Needs i inside the pattern; the result is at least 1, which keeps the callers' `i += n - 1` from
// going backwards.
size_t RepeatCount(std::string_view pattern, size_t i) {
  size_t n = 1;
  while (i + n < pattern.size() && pattern[i + n] == pattern[i]) ++n;
  return n;
}

// Pads but never cuts: 5 with two digits gives "05", 2024 with two gives "2024". Expects a value
// that is not negative, since the zeros go before whatever to_string returns.
void AppendNumber(std::string& out, int64_t value, size_t minDigits) {
  const std::string digits = std::to_string(value);
  if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be known to be 1 to 12, because it indexes the table.
int DaysInMonth(int y, int m) {
  static constexpr std::array<int, 12> kLength = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kLength[static_cast<size_t>(m - 1)];
}

// Reads the parse fields one token at a time; every field starts unset (-1).
class DateParser {
 public:
  // Keeps a view, so the text must outlive the parser. Fields and position are not reset between
  // calls, so one parser serves one parse.
  explicit DateParser(std::string_view s) : s_(s) {}

  bool Parse(std::string_view pattern) {
    for (size_t i = 0; i < pattern.size(); ++i) {
      const char c = pattern[i];
      const size_t n = RepeatCount(pattern, i);
      bool ok = true;
      switch (c) {
        case 'y': {
          int y = 0;
          // A lone y takes one or two digits, a longer run exactly as many as it has letters.
          ok = Digits(n == 1 ? 1 : n, n == 1 ? 2 : n, y);
          if (ok && n <= 2) y += y < 50 ? 2000 : 1900;  // .NET's two-digit year window ends at 2049
          ok = ok && Set(year_, y);
          break;
        }
        case 'M': {
          int m = 0;
          ok = n <= 2 ? Digits(n, 2, m) : Name(kMonths, n == 3, m);
          // Names give an index from 0, digits a month from 1: "March" is index 2 and becomes 3.
          ok = ok && Set(month_, n <= 2 ? m : m + 1);
          break;
        }
        case 'd': {
          int d = 0;
          // Up to two letters read the day of the month, more read a weekday name, which is kept
          // apart and only checked in Build.
          ok = n <= 2 ? Digits(n, 2, d) && Set(day_, d) : Name(kDays, n == 3, d) && Set(dayOfWeek_, d);
          break;
        }
        case 'H':
        case 'h':
        case 'm':
        case 's': {
          int& field = c == 'H' ? hour_ : c == 'h' ? hour12_ : c == 'm' ? minute_ : second_;
          int v = 0;
          ok = Digits(n == 1 ? 1 : 2, 2, v) && Set(field, v);
          break;
        }
        case 'f': {
          int digits = 0;
          ok = n <= 7 && Digits(n, n, digits);
          // Scales the digits to microseconds: "123" for fff becomes 123000, and "1234567" for
          // fffffff becomes 123456.
          for (size_t k = n; k < 6; ++k) digits *= 10;
          for (size_t k = 6; k < n; ++k) digits /= 10;  // finer than a microsecond is dropped
          ok = ok && Set(microsecond_, digits);
          break;
        }
        case 't':
          ok = Designator(n == 1);
          break;
        case '\'':
        case '"':
        case '\\':
          if (!Expect(detail::QuotedLiteral(pattern, i))) return false;
          continue;
        default:
          if (!Expect(pattern.substr(i, 1))) return false;
          // Skips the run advance below, so a repeated separator such as "--" is matched one
          // character per pass.
          continue;
      }
      if (!ok) return false;
      i += n - 1;
    }
    // Text left over after the pattern ends is a failure.
    return pos_ == s_.size();
  }

  bool Build(base::DateTime& out) const {
    const int y = year_ < 0 ? 1 : year_;
    const int mo = month_ < 0 ? 1 : month_;
    const int d = day_ < 0 ? 1 : day_;
    int h = hour_ < 0 ? 0 : hour_;
    if (hour12_ >= 0) {
      if (hour12_ < 1 || hour12_ > 12) return false;
      // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12, 3 PM
      // is 15. Without a designator the hour stands as read.
      const int from12 = pm_ < 0 ? hour12_ : hour12_ % 12 + (pm_ == 1 ? 12 : 0);
      if (hour_ >= 0 && hour_ != from12) return false;
      h = from12;
    } else if (pm_ >= 0 && hour_ >= 0 && (hour_ >= 12) != (pm_ == 1)) {
      // A 24-hour value must agree with the designator: 09 with PM fails.
      return false;
    }
    // The month is tested before DaysInMonth uses it. Unset minutes and seconds are still -1 here;
    // they pass the upper bounds and become 0 below.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || minute_ > 59 ||
        second_ > 59) {
      return false;
    }
    const base::DateTime t = base::DateTime::FromCivil(y, mo, d, h, std::max(minute_, 0),
                                                       std::max(second_, 0), std::max(microsecond_, 0));
    // The weekday never selects a date, it can only contradict the one built from the other
    // fields.
    if (dayOfWeek_ >= 0 && t.DayOfWeek() != dayOfWeek_) return false;
    out = t;
    return true;
  }

 private:
  static bool Set(int& field, int value) {
    if (field >= 0 && field != value) return false;  // a field given twice must agree
    field = value;
    return true;
  }

  // Greedy, without backtracking: the pattern "Md" reads "123" as 12 and 3, but fails on "12"
  // because M takes both digits.
  bool Digits(size_t minCount, size_t maxCount, int& value) {
    if (maxCount > 9) return false;  // no field is that long, and an int holds nine digits
    size_t count = 0;
    value = 0;
    while (count < maxCount && pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
      value = value * 10 + (s_[pos_++] - '0');
      ++count;
    }
    return count >= minCount;
  }

  static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
      if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
  }

  // Matches a name (its first three letters when abbreviated), case-insensitively; index into names.
  template <size_t N>
  bool Name(const std::array<std::string_view, N>& names, bool abbreviated, int& index) {
    // No full name or abbreviation in a table is the start of another, so the first match is the
    // only one.
    for (size_t k = 0; k < N; ++k) {
      const std::string_view name = abbreviated ? names[k].substr(0, 3) : names[k];
      if (EqualsIgnoreCase(s_.substr(pos_, name.size()), name)) {
        pos_ += name.size();
        index = static_cast<int>(k);
        return true;
      }
    }
    return false;
  }

  bool Designator(bool oneLetter) {
    for (const int pm : {0, 1}) {
      const std::string_view mark = std::string_view(pm ? "PM" : "AM").substr(0, oneLetter ? 1 : 2);
      if (EqualsIgnoreCase(s_.substr(pos_, mark.size()), mark)) {
        pos_ += mark.size();
        return Set(pm_, pm);
      }
    }
    return false;
  }

  // The position moves only past text that matched, so it never exceeds the length and substr
  // can't throw.
  bool Expect(std::string_view literal) {
    if (s_.substr(pos_, literal.size()) != literal) return false;
    pos_ += literal.size();
    return true;
  }

  std::string_view s_;
  size_t pos_ = 0;
  // Unset is -1 because 0 is a real value for hours, minutes and the AM designator.
  int year_ = -1, month_ = -1, day_ = -1, dayOfWeek_ = -1;
  int hour_ = -1, hour12_ = -1, pm_ = -1, minute_ = -1, second_ = -1, microsecond_ = -1;
};

}  // namespace

std::string FormatDate(base::DateTime t, std::string_view pattern) {
  pattern = ExpandStandard(pattern);
  const base::DateTime::Civil c = t.ToCivil();
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    const size_t n = RepeatCount(pattern, i);
    switch (ch) {
      case 'y':
        // For 2005, y gives "5", yy "05" and yyyy "2005".
        AppendNumber(out, n <= 2 ? c.year % 100 : c.year, n);
        break;
      case 'M':
        if (n <= 2) {
          AppendNumber(out, c.month, n);
        } else {
          out += kMonths[static_cast<size_t>(c.month - 1)].substr(0, n == 3 ? 3 : std::string_view::npos);
        }
        break;
      case 'd':
        if (n <= 2) {
          AppendNumber(out, c.day, n);
        } else {
          out += kDays[static_cast<size_t>(t.DayOfWeek())].substr(0, n == 3 ? 3 : std::string_view::npos);
        }
        break;
      case 'H':
        AppendNumber(out, c.hour, std::min<size_t>(n, 2));
        break;
      case 'h':
        // Hours 0 and 12 both show as 12, and 13 as 1.
        AppendNumber(out, c.hour % 12 == 0 ? 12 : c.hour % 12, std::min<size_t>(n, 2));
        break;
      case 'm':
        AppendNumber(out, c.minute, std::min<size_t>(n, 2));
        break;
      case 's':
        AppendNumber(out, c.second, std::min<size_t>(n, 2));
        break;
      case 'f': {
        std::string fraction;
        // Padding comes before the cut so that leading zeros survive: 45000 microseconds become
        // "0450000", and fff prints "045".
        AppendNumber(fraction, c.microsecond * 10LL, 7);  // .NET's seven tick digits
        out += fraction.substr(0, std::min<size_t>(n, 7));
        break;
      }
      case 't':
        out += std::string_view(c.hour < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2);
        break;
      case '\'':
      case '"':
      case '\\':
        out += detail::QuotedLiteral(pattern, i);
        continue;
      default:
        out.push_back(ch);
        continue;
    }
    i += n - 1;
  }
  return out;
}

// Build runs only after the whole text matched, and `out` is assigned only once every check has
// passed.
bool TryParseDate(std::string_view s, std::string_view pattern, base::DateTime& out) {
  DateParser parser(s);
  return parser.Parse(ExpandStandard(pattern)) && parser.Build(out);
}

IsoWeek GetIsoWeek(base::DateTime t) {
  const int dow = t.DayOfWeek();
  const int isoDay = dow == 0 ? 7 : dow;
  // The Thursday of the same Monday-to-Sunday week names the week's year.
  const base::DateTime thursday = t.Date() + base::TimeSpan::FromMicroseconds((4 - isoDay) * kUsPerDay);
  const int year = thursday.ToCivil().year;
  // Counts from 0, hence the +1 below. For Sunday 2021-01-03 the Thursday is 2020-12-31, day 365,
  // and 365 / 7 + 1 is week 53 of 2020.
  const int64_t dayOfYear = (thursday - base::DateTime::FromCivil(year, 1, 1)).Microseconds() / kUsPerDay;
  return IsoWeek{year, static_cast<int>(dayOfYear / 7 + 1)};
}

std::string IsoWeekId(base::DateTime t) {
  const IsoWeek w = GetIsoWeek(t);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-W%02d", w.year, w.week);
  return buf;
}

base::DateTime ToLocal(base::DateTime utc) {
  // localtime_r is not required to look at TZ itself, so a changed zone would otherwise go
  // unnoticed.
  tzset();
  const time_t seconds = static_cast<time_t>(utc.UnixSeconds());
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return utc;
  // The offset is added to the original value, which keeps its fraction of a second; at one hour
  // east of UTC, 12:00 becomes 13:00.
  return utc + base::TimeSpan::FromMicroseconds(static_cast<int64_t>(local.tm_gmtoff) * 1'000'000LL);
}

base::DateTime ToUtc(base::DateTime local) {
  tzset();
  const base::DateTime::Civil c = local.ToCivil();
  std::tm tm{};
  tm.tm_year = c.year - 1900;
  tm.tm_mon = c.month - 1;
  tm.tm_mday = c.day;
  tm.tm_hour = c.hour;
  tm.tm_min = c.minute;
  tm.tm_sec = c.second;
  tm.tm_isdst = -1;  // let the zone rules decide whether daylight saving applies
  // mktime returns -1 both on failure and for the last second before 1970, so errno is cleared
  // first to tell them apart.
  errno = 0;
  const time_t seconds = mktime(&tm);
  if (seconds == static_cast<time_t>(-1) && errno != 0) return local;
  // std::tm holds whole seconds only, so the microseconds are added back here.
  return base::DateTime::FromUnixSeconds(static_cast<int64_t>(seconds)) +
         base::TimeSpan::FromMicroseconds(c.microsecond);
}

}  // namespace text

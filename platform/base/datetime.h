#pragma once
// Calendar time and durations as the game uses them: UTC instants with microsecond
// resolution, and signed spans. Plain values, cheap to copy; no time zone state.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromMicroseconds(int64_t us) { return TimeSpan(us); }
  static constexpr TimeSpan FromMilliseconds(double ms) { return TimeSpan(Round(ms * 1e3)); }
  static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(Round(s * 1e6)); }
  static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
  static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
  static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
  static constexpr TimeSpan Zero() { return TimeSpan(); }

  constexpr int64_t Microseconds() const { return us_; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(us_) / 1e3; }
  constexpr double TotalSeconds() const { return static_cast<double>(us_) / 1e6; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
  constexpr double TotalDays() const { return TotalSeconds() / 86400.0; }
  // Whole components, as a clock face shows them (sign follows the span).
  constexpr int64_t Days() const { return us_ / 86'400'000'000LL; }
  constexpr int Hours() const { return static_cast<int>((us_ / 3'600'000'000LL) % 24); }
  constexpr int Minutes() const { return static_cast<int>((us_ / 60'000'000LL) % 60); }
  constexpr int Seconds() const { return static_cast<int>((us_ / 1'000'000LL) % 60); }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(us_ + o.us_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(us_ - o.us_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-us_); }
  constexpr TimeSpan& operator+=(TimeSpan o) { us_ += o.us_; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan o) { us_ -= o.us_; return *this; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(int64_t us) : us_(us) {}
  static constexpr int64_t Round(double v) {
    if (!(v == v)) return 0;  // NaN
    if (v >= 9.2e18) return INT64_MAX;
    if (v <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(v < 0 ? v - 0.5 : v + 0.5);
  }
  int64_t us_ = 0;
};

// A UTC instant. The default value is the zero date (0001-01-01T00:00:00Z), which the
// structured serializer treats as "unset".
class DateTime {
 public:
  constexpr DateTime() = default;
  static constexpr DateTime FromUnixMicroseconds(int64_t us) { return DateTime(us); }
  static constexpr DateTime FromUnixSeconds(int64_t s) { return DateTime(s * 1'000'000LL); }
  static constexpr DateTime FromUnixMilliseconds(int64_t ms) { return DateTime(ms * 1'000LL); }
  static DateTime FromSystem(std::chrono::system_clock::time_point tp) {
    return DateTime(std::chrono::duration_cast<std::chrono::microseconds>(tp.time_since_epoch()).count());
  }
  static constexpr DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0, int microsecond = 0) {
    const int64_t days = DaysFromCivil(year, month, day);
    return DateTime(((days * 24 + hour) * 60 + minute) * 60'000'000LL + second * 1'000'000LL + microsecond);
  }
  static constexpr DateTime MinValue() { return DateTime(kMinUs); }

  constexpr int64_t UnixMicroseconds() const { return us_; }
  constexpr int64_t UnixMilliseconds() const { return FloorDiv(us_, 1'000); }
  // Whole Unix seconds, the fraction dropped toward the past.
  constexpr int64_t UnixSeconds() const { return FloorDiv(us_, 1'000'000); }
  constexpr bool IsZero() const { return us_ == kMinUs; }

  struct Civil {
    int year, month, day, hour, minute, second, microsecond;
  };
  constexpr Civil ToCivil() const {
    const int64_t days = FloorDiv(us_, 86'400'000'000LL);
    int64_t rem = us_ - days * 86'400'000'000LL;
    Civil c{};
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rem / 3'600'000'000LL);
    rem %= 3'600'000'000LL;
    c.minute = static_cast<int>(rem / 60'000'000LL);
    rem %= 60'000'000LL;
    c.second = static_cast<int>(rem / 1'000'000LL);
    c.microsecond = static_cast<int>(rem % 1'000'000LL);
    return c;
  }
  // Day of the week, 0 = Sunday.
  constexpr int DayOfWeek() const {
    const int64_t days = FloorDiv(us_, 86'400'000'000LL);
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  }
  constexpr DateTime Date() const { return DateTime(FloorDiv(us_, 86'400'000'000LL) * 86'400'000'000LL); }

  constexpr DateTime operator+(TimeSpan s) const { return DateTime(us_ + s.Microseconds()); }
  constexpr DateTime operator-(TimeSpan s) const { return DateTime(us_ - s.Microseconds()); }
  constexpr TimeSpan operator-(DateTime o) const { return TimeSpan::FromMicroseconds(us_ - o.us_); }
  constexpr DateTime& operator+=(TimeSpan s) { us_ += s.Microseconds(); return *this; }
  constexpr auto operator<=>(const DateTime&) const = default;

  // "2024-03-05T07:08:09.123456Z"; the fraction is written only when non-zero.
  std::string ToIso8601() const;
  // Accepts "YYYY-MM-DDTHH:MM:SS[.f{1,7}][Z|+HH:MM|-HH:MM]"; a time without zone is read as UTC.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  static constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
  }
  static constexpr void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
  }

 private:
  constexpr explicit DateTime(int64_t us) : us_(us) {}
  static constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
  static constexpr int64_t kMinUs = -62'135'596'800'000'000LL;  // 0001-01-01T00:00:00Z
  int64_t us_ = kMinUs;
};

}  // namespace base

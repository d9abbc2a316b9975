#pragma once
// Calendar time and durations as the game uses them: UTC instants with microsecond
// resolution, and signed spans. Plain values, cheap to copy; no time zone state.
//
// Instants stay within the years 1 to 9999 and spans within 64-bit microseconds: a time read
// from a file or summed past either end stops at that end instead of wrapping round.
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

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(Add(us_, o.us_)); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(Subtract(us_, o.us_)); }
  constexpr TimeSpan operator-() const { return TimeSpan(Subtract(0, us_)); }
  constexpr TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
  constexpr TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // a + b and a - b, held at the ends of int64_t.
  static constexpr int64_t Add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT64_MAX : INT64_MIN;
  }
  static constexpr int64_t Subtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? INT64_MAX : INT64_MIN;
  }
  // a * b, held at the ends of int64_t.
  static constexpr int64_t Multiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
  }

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
  static constexpr DateTime FromUnixSeconds(int64_t s) { return DateTime(TimeSpan::Multiply(s, 1'000'000LL)); }
  static constexpr DateTime FromUnixMilliseconds(int64_t ms) { return DateTime(TimeSpan::Multiply(ms, 1'000LL)); }
  static DateTime FromSystem(std::chrono::system_clock::time_point tp) {
    return DateTime(std::chrono::duration_cast<std::chrono::microseconds>(tp.time_since_epoch()).count());
  }
  // Years outside 1 to 9999 give the nearest end of that range.
  static constexpr DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0, int microsecond = 0) {
    if (year < 1) return MinValue();
    if (year > 9999) return MaxValue();
    const int64_t days = DaysFromCivil(year, month, day);
    return DateTime(((days * 24 + hour) * 60 + minute) * 60'000'000LL + second * 1'000'000LL + microsecond);
  }
  static constexpr DateTime MinValue() { return DateTime(kMinUs); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxUs); }
  // Whether Unix seconds name an instant within the years 1 to 9999, as a saved time must.
  static constexpr bool HoldsUnixSeconds(int64_t s) { return s >= kMinUs / 1'000'000 && s <= kMaxUs / 1'000'000; }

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

  constexpr DateTime operator+(TimeSpan s) const { return DateTime(TimeSpan::Add(us_, s.Microseconds())); }
  constexpr DateTime operator-(TimeSpan s) const { return DateTime(TimeSpan::Subtract(us_, s.Microseconds())); }
  // Both instants lie within the years 1 to 9999, so their difference always fits.
  constexpr TimeSpan operator-(DateTime o) const { return TimeSpan::FromMicroseconds(us_ - o.us_); }
  constexpr DateTime& operator+=(TimeSpan s) { return *this = *this + s; }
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
  constexpr explicit DateTime(int64_t us) : us_(us < kMinUs ? kMinUs : us > kMaxUs ? kMaxUs : us) {}
  static constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
  static constexpr int64_t kMinUs = -62'135'596'800'000'000LL;  // 0001-01-01T00:00:00Z
  static constexpr int64_t kMaxUs = 253'402'300'799'999'999LL;   // 9999-12-31T23:59:59.999999Z
  int64_t us_ = kMinUs;
};

}  // namespace base

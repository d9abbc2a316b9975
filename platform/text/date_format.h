#pragma once
// Date texts in the invariant culture, on base::DateTime (a UTC instant whose civil fields are shown as
// they are: convert with ToLocal first to show a local time).
#include <string>
#include <string_view>

#include "platform/base/datetime.h"

namespace text {

// .NET custom date patterns:
//   yyyy (4+ digits), yy (2 digits), y;  M, MM, MMM "Mar", MMMM "March";  d, dd, ddd "Tue", dddd "Tuesday";
//   H, HH (0-23);  h, hh (1-12);  t "P", tt "PM";  m, mm;  s, ss;  f..ffffff fraction digits (truncated).
// '...' and "..." are literal text, \c is a literal c, every other character is copied ("-", ".", ":", "T").
std::string FormatDate(base::DateTime t, std::string_view pattern);

// Exact parse like DateTime.TryParseExact(s, pattern, InvariantCulture, None): yyyy 4 digits, yy 2 digits
// (00-49 is 20xx, 50-99 is 19xx), MM/dd/HH/hh/mm/ss 2 digits, M/d/H/h/m/s 1 or 2, tt "AM"/"PM", literals
// must match, no extra text or white space. Impossible dates and times (Feb 30, 24:00) fail and leave `out`
// unchanged; fields the pattern lacks take 0001-01-01 00:00:00.
bool TryParseDate(std::string_view s, std::string_view pattern, base::DateTime& out);

// ISO 8601 week: weeks start on Monday and week 1 holds the year's first Thursday, so 2021-01-03 is in
// 2020-W53 and 2024-12-30 in 2025-W01.
struct IsoWeek {
  int year;
  int week;
  bool operator==(const IsoWeek&) const = default;
};
IsoWeek GetIsoWeek(base::DateTime t);
// "2024-W09".
std::string IsoWeekId(base::DateTime t);

// Shifts between UTC and the process's local time zone (the TZ variable, else the system's), re-read on
// every call. ToLocal returns the instant whose civil fields are the local wall clock; ToUtc is the inverse.
// A local time that the clock skips or repeats at a daylight-saving change is resolved as mktime does.
base::DateTime ToLocal(base::DateTime utc);
base::DateTime ToUtc(base::DateTime local);

}  // namespace text

#pragma once
// The saved records of the clock and of sessions.
#include <cstdint>
#include <string_view>

#include "platform/base/datetime.h"
#include "platform/json/record.h"

namespace SaveWrappers {

// "TimeData": the last pause or quit, Unix seconds (UTC).
struct TimeData {
  int64_t TimeToExit = 0;
};
SERIAL_RECORD(TimeData, TimeToExit)
inline std::string_view RangeFault(const TimeData& data) {
  if (data.TimeToExit < 0) return "TimeToExit before 1970";
  return base::DateTime::HoldsUnixSeconds(data.TimeToExit) ? "" : "TimeToExit after the year 9999";
}

// "SessionData"
struct SessionData {
  int SessionNumber = 0;        // starts of the game, this one included
  int64_t FirstDayLaunch = 0;   // Unix seconds (UTC) of the first start
};
SERIAL_RECORD(SessionData, SessionNumber, FirstDayLaunch)
inline std::string_view RangeFault(const SessionData& data) {
  if (!base::DateTime::HoldsUnixSeconds(data.FirstDayLaunch)) return "FirstDayLaunch outside the years 1 to 9999";
  return data.SessionNumber < 0 ? "SessionNumber below 0" : "";
}

}  // namespace SaveWrappers

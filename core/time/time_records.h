#pragma once
// The saved records of the clock and of sessions.
#include <cstdint>

#include "platform/json/record.h"

namespace SaveWrappers {

// "TimeData": the last pause or quit, Unix seconds (UTC).
struct TimeData {
  int64_t TimeToExit = 0;
};
SERIAL_RECORD(TimeData, TimeToExit)

// "SessionData"
struct SessionData {
  int SessionNumber = 0;        // starts of the game, this one included
  int64_t FirstDayLaunch = 0;   // Unix seconds (UTC) of the first start
};
SERIAL_RECORD(SessionData, SessionNumber, FirstDayLaunch)

}  // namespace SaveWrappers

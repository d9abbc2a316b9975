#pragma once
// The saved online-income summary window ("OnlineIncomeWindowData"): the income earned while
// playing, summed per source until the window closes and is reported. The wallet creates, fills,
// saves and loads it; times are Unix seconds, since the plain-record writer stores no dates.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/money/money_movement.h"
#include "platform/base/datetime.h"
#include "platform/json/record.h"

namespace SaveWrappers {

struct OnlineIncomeWindowData {
  bool HasWindow = false;
  int64_t WindowStartUnix = 0;
  int64_t WindowEndUnix = 0;  // the planned end
  int64_t LastIncomeAccountedUntilUnix = 0;
  double OnlineSeconds = 0;  // seconds of play counted in the window
  std::vector<Services::MoneyMovementPart> Sources;  // one per aggregation key, in first-seen order
};
SERIAL_RECORD(OnlineIncomeWindowData, HasWindow, WindowStartUnix, WindowEndUnix, LastIncomeAccountedUntilUnix,
              OnlineSeconds, Sources)
// A time past the years the clock holds would stop the income being accounted for good.
inline std::string_view RangeFault(const OnlineIncomeWindowData& data) {
  for (const int64_t t : {data.WindowStartUnix, data.WindowEndUnix, data.LastIncomeAccountedUntilUnix})
    if (!base::DateTime::HoldsUnixSeconds(t)) return "a time outside the years 1 to 9999";
  return data.OnlineSeconds >= 0 ? "" : "OnlineSeconds below 0";
}

}  // namespace SaveWrappers

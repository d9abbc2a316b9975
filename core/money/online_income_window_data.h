#pragma once
// The saved online-income summary window ("OnlineIncomeWindowData"): the income earned while
// playing, summed per source until the window closes and is reported. The wallet creates, fills,
// saves and loads it; times are Unix seconds, since the plain-record writer stores no dates.
#include <cstdint>
#include <vector>

#include "core/money/money_movement.h"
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

}  // namespace SaveWrappers

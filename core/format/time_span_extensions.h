#pragma once
// Timer texts in the current language. Where the colons or the unit words go is up to each
// language's format text (the keys of LocalizationKeys::General::Timer); the code gives the
// numbers: whole total hours (days count as 24 hours each), then the minutes and the seconds
// of the clock face.
#include <string>

#include "platform/base/datetime.h"

namespace Extensions {

struct TimeSpanExtensions {
  // "General.Timer.HMS" with the hours, minutes and seconds.
  static std::string ToTimeFormat(base::TimeSpan span);
  // "General.Timer.HM" with the hours and minutes, or "General.Timer.H" with the hours when the
  // minutes are 0.
  static std::string ToTimeFormatShort(base::TimeSpan span);
  // "General.Timer.MS" with the minutes and seconds; hours are not shown.
  static std::string ToTimeMinSec(base::TimeSpan span);
  static std::string ToTimeFormatFromSeconds(float seconds);
  static std::string ToTimeFormatShortFromSeconds(float seconds);
};

}  // namespace Extensions

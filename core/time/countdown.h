#pragma once
// A paid change's timer as its owner saves it: a start and a duration. The remaining time is the
// duration less the time since the start, so a clock set back makes it longer rather than
// cancelling anything; the countdown has ended once nothing remains.
#include "platform/base/datetime.h"

namespace Services {

struct Countdown {
  base::DateTime Start = base::DateTime::MinValue();
  base::TimeSpan Duration;

  base::DateTime End() const { return Start + Duration; }
  base::TimeSpan Remaining(base::DateTime now) const { return Duration - (now - Start); }
  bool Ended(base::DateTime now) const { return Remaining(now) <= base::TimeSpan::Zero(); }
};

}  // namespace Services

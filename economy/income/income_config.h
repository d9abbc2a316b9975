#pragma once
// The configuration assets of the Income tab: the per-level tap table, the auto-clicker settings
// and the tap popup's flight. They are editor data, read from data/resources/Income/.
#include <vector>

#include "platform/json/record.h"

// One row of the tap table; row i (from 0) describes level i + 1.
struct IncomeLevelSettings {
  float ClickValue = 0;            // money per tap at this level
  float PriceToUpgrade = 0;        // price of the step from this level to the next
  float ClickValueAfterBoost = 0;  // money per tap at this level while the tap booster runs
};
SERIAL_RECORD(IncomeLevelSettings, ClickValue, PriceToUpgrade, ClickValueAfterBoost)

// The tap table; its row count is the maximum level.
struct ScriptableIncome {
  std::vector<IncomeLevelSettings> incomeLevels;
};
SERIAL_RECORD(ScriptableIncome, incomeLevels)

struct ScriptableAutoclick {
  float ClickPerSecond = 5;     // automatic taps per second
  float AutoclickDuration = 1;  // minutes; the stock a request of -1 seconds grants
  float AutoclickCost = 0;      // kept with the asset; nothing reads it
};
SERIAL_RECORD(ScriptableAutoclick, ClickPerSecond, AutoclickDuration, AutoclickCost)

struct ScriptablePopup {
  float Time = 0.8f;   // seconds of the flight
  float Alpha = 0;     // the label's opacity at the end of the flight
  float Scale = 1.5f;  // factor on the label's scale at the end of the flight
};
SERIAL_RECORD(ScriptablePopup, Time, Alpha, Scale)

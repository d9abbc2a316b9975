#pragma once
// The rate-us prompt's threshold ("Configs/RateUsConfig") and its save record ("RateUsData").
#include "platform/json/record.h"

namespace GameConfigs {

struct RateUsConfig {
  double MoneyNeededToTriggerPopup = 1'000'000;
  float Multiplier = 5;
};
SERIAL_RECORD(RateUsConfig, MoneyNeededToTriggerPopup, Multiplier)

}  // namespace GameConfigs

namespace SaveWrappers {

struct RateUsData {
  double Money = 0;  // the current threshold
  bool CanBeEnabled = true;
};
SERIAL_RECORD(RateUsData, Money, CanBeEnabled)

}  // namespace SaveWrappers

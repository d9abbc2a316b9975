#pragma once
// "FirstPurchaseTrackedData": whether the first purchase has been reported to attribution and
// analytics, so it is reported once per installation.
#include "platform/json/record.h"

namespace SaveWrappers {

struct FirstPurchaseTrackedData {
  bool IsFirstPurchaseTracked = false;
};
SERIAL_RECORD(FirstPurchaseTrackedData, IsFirstPurchaseTracked)

}  // namespace SaveWrappers

#pragma once
// The notification manager's save record ("NotificationData").
#include <string>

#include "platform/json/record.h"

namespace SaveWrappers {

struct NotificationData {
  std::string Date;  // "yyyy-MM-dd", the trusted date of the last permission request
};
SERIAL_RECORD(NotificationData, Date)

}  // namespace SaveWrappers

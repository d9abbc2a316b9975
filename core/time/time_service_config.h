#pragma once
// Where and how often the game asks for network time.
#include <string>

#include "platform/json/record.h"

namespace ServiceConfigs {

struct TimeServiceConfig {
  std::string Server = "pool.ntp.org";
  int Port = 123;
  int RealTimeRecieveTimeOutSeconds = 5;  // how long to wait for the answer
  int GetRealTimeTimeoutSeconds = 60;     // between attempts, until one answers
};
SERIAL_RECORD(TimeServiceConfig, Server, Port, RealTimeRecieveTimeOutSeconds, GetRealTimeTimeoutSeconds)

}  // namespace ServiceConfigs

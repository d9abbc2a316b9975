#pragma once
// The attribution service's app key, a configuration asset ("Configs/AttributionConfig") so the
// key lives in data rather than in code. The key is a credential: it is never logged.
#include <string>

#include "platform/json/record.h"

namespace ServiceConfigs {

struct AttributionConfig {
  static constexpr const char* ResourcePath = "Configs/AttributionConfig";

  std::string AndroidSdkKey;  // empty: attribution is not started
};
SERIAL_RECORD(AttributionConfig, AndroidSdkKey)

}  // namespace ServiceConfigs

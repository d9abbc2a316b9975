#pragma once
// The analytics sink that forwards every event to the analytics service.
#include <string>
#include <vector>

#include "core/analytics/analytic_events_service.h"
#include "platform/sdk/analytics/analytics.h"

namespace AnalyticEvents {

class AnalyticsSdkEventsService final : public AnalyticEventsService {
 public:
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const AnalyticParams& eventParams) override;

  // The service's parameter list for a table, in table order: null values are left out, text
  // stays text, integers become 64-bit integers, floats become doubles, booleans 1 and 0.
  static std::vector<sdk::Analytics::Parameter> ToSdkParameters(const AnalyticParams& eventParams);
};

}  // namespace AnalyticEvents

#pragma once
// The analytics sink every feature sends its events through.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace AnalyticEvents {

// A parameter value as features pass it; the sink converts it for the SDK. Enumeration values
// are passed by name, as text.
using AnalyticValue = std::variant<std::monostate, std::string, int32_t, int64_t, float, double, bool>;
// Parameters in the order they were added.
using AnalyticParams = std::vector<std::pair<std::string, AnalyticValue>>;

class AnalyticEventsService {
 public:
  virtual ~AnalyticEventsService() = default;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, const AnalyticParams& eventParams) = 0;
};

}  // namespace AnalyticEvents

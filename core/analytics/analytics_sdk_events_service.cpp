/*
 * Forwards events straight to the SDK's static logger, keeping no state or queue of its own. The
 * overload with parameters first runs the table through ToSdkParameters, which picks a conversion
 * by the type each variant holds.
 */
#include "core/analytics/analytics_sdk_events_service.h"

#include <type_traits>

namespace AnalyticEvents {

void AnalyticsSdkEventsService::LogEvent(const std::string& eventName) {
  sdk::Analytics::LogEvent(eventName);
}

void AnalyticsSdkEventsService::LogEvent(const std::string& eventName, const AnalyticParams& eventParams) {
  sdk::Analytics::LogEvent(eventName, ToSdkParameters(eventParams));
}

std::vector<sdk::Analytics::Parameter> AnalyticsSdkEventsService::ToSdkParameters(
    const AnalyticParams& eventParams) {
  std::vector<sdk::Analytics::Parameter> parameters;
  // An upper bound: null values add nothing, so the result may be shorter than the table.
  parameters.reserve(eventParams.size());
  for (const auto& [name, value] : eventParams) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // The branch is chosen at compile time for each alternative, and the return leaves only
          // the lambda, so the loop goes on to the next parameter.
          if constexpr (std::is_same_v<V, std::monostate>) {
            return;  // a null value is not sent
          } else if constexpr (std::is_same_v<V, std::string>) {
            parameters.push_back({name, v});
          } else if constexpr (std::is_same_v<V, bool>) {
            parameters.push_back({name, int64_t{v ? 1 : 0}});
          } else if constexpr (std::is_integral_v<V>) {
            parameters.push_back({name, static_cast<int64_t>(v)});
          } else {
            parameters.push_back({name, static_cast<double>(v)});
          }
        },
        value);
  }
  return parameters;
}

}  // namespace AnalyticEvents

/*
 * Builds one ordered JSON object per event, the name before the parameters, and hands it to a
 * single EventLogFile that is created at the first event.
 */
#include "platform/sdk/analytics/analytics.h"

#include <nlohmann/json.hpp>

#include "platform/sdk/analytics/event_log_file.h"

namespace sdk {
namespace {

EventLogFile& File() {
  static EventLogFile file(Analytics::FileName, Analytics::ProductName);
  return file;
}

}  // namespace

void Analytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void Analytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const Parameter& p : parameters) {
    // The visitor passes on the held type itself, so an int64_t 3 stays an integer.
    std::visit([&](const auto& v) { params[p.Name] = v; }, p.Value);
  }
  nlohmann::ordered_json line;
  line["name"] = std::string(name);
  line["params"] = std::move(params);
  File().Append(std::move(line));
}

}  // namespace sdk

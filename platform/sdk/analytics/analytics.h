#pragma once
// Stand-in for the analytics service: every event is appended as one JSON line to
// "analytics.jsonl" in the save folder:
//   {"name":"tab_clicked","params":{"tab_name":"Shop","session_number":3},"time":"2026-03-02T09:00:00Z"}
// Parameter values keep their kind (text, 64-bit integer, double). An unwritable save folder
// logs one warning and drops events; nothing throws. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

class Analytics {
 public:
  // The service's product name, for the lines that name it.
  static constexpr const char* ProductName = "Analytics";
  static constexpr const char* FileName = "analytics.jsonl";

  // The kinds of parameter value the service accepts.
  struct Parameter {
    std::string Name;
    std::variant<std::string, int64_t, double> Value;
  };

  static void LogEvent(std::string_view name);
  // Parameters in list order; a repeated name keeps its last value.
  static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
};

}  // namespace sdk

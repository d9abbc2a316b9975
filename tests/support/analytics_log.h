#pragma once
// The analytics stand-in's log ("analytics.jsonl" in the save folder), as tests read it.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

// The parameters of every logged event of that name, in the order they were logged.
inline std::vector<nlohmann::json> LoggedEvents(const std::filesystem::path& saveDir, const std::string& name) {
  std::vector<nlohmann::json> events;
  std::ifstream in(saveDir / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_discarded() && event.value("name", "") == name) events.push_back(event["params"]);
  }
  return events;
}

}  // namespace testsupport

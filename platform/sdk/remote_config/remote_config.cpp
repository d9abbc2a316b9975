/*
 * Serves configuration values as text that is converted when it is read. Fetch reads the server
 * file into a waiting set, Activate makes that set the active one, and GetValue looks in the
 * active values first, then in the defaults. Fetched values therefore stay invisible until
 * Activate has run. SetDefaults, Fetch and Activate do their work inside a task callback, so their
 * effect is not there yet when the call returns.
 */
#include "platform/sdk/remote_config/remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"

namespace sdk {
namespace {

using Values = std::map<std::string, std::string>;

struct State {
  Values defaults;
  std::optional<Values> fetched;      // fetched and not yet activated
  std::optional<double> lastFetchAt;  // monotonic seconds of the last successful fetch
  Values active;
};

State& Service() {
  static State state;
  return state;
}

std::string NumberText(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string DefaultText(const RemoteConfig::Default& d) {
  struct {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(double x) const { return NumberText(x); }
    std::string operator()(const std::string& s) const { return s; }
  } text;
  return std::visit(text, d);
}

std::string_view Trim(std::string_view s) {
  // The cast is needed because isspace is undefined for negative char values, which bytes above
  // 127 can be.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// The number text without surrounding white space and without one leading '+'.
std::string_view NumberBody(std::string_view s) {
  s = Trim(s);
  // from_chars doesn't accept a leading plus, so "+5" is reduced to "5". "+-5" keeps its plus and
  // is refused later instead of being read as -5.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  return s;
}

// The server file: the save folder's when it has one, else the game's own in its data folder;
// empty when there is neither folder.
std::filesystem::path ServerFile() {
  if (!engine::Engine::HasCurrent()) return {};
  std::filesystem::path chosen;
  for (const std::string& folder : {engine::Application::persistentDataPath(), engine::Application::dataPath()}) {
    if (folder.empty()) continue;
    // Set before the existence test, so when no folder has the file the last candidate is returned
    // and the failure message can name it.
    chosen = std::filesystem::path(folder) / RemoteConfig::FileName;
    std::error_code ec;
    if (std::filesystem::exists(chosen, ec)) break;
  }
  return chosen;
}

// The server's values, or the reason the file can't serve as one.
Outcome<Values> ReadServerFile() {
  const std::filesystem::path path = ServerFile();
  if (path.empty()) return Outcome<Values>::Failure("there is no folder to fetch remote_config.json from");
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return Outcome<Values>::Failure("the server file '" + path.string() + "' is missing or unreadable");
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded())
    return Outcome<Values>::Failure("the server file '" + path.string() + "' is not valid JSON");
  if (!doc.is_object())
    return Outcome<Values>::Failure("the server file '" + path.string() + "' is not a JSON object");
  Values values;
  for (const auto& [key, v] : doc.items()) {
    if (v.is_string()) {
      values[key] = v.get<std::string>();
    } else if (v.is_boolean()) {
      values[key] = v.get<bool>() ? "true" : "false";
    } else if (v.is_number_integer()) {
      // Large unsigned numbers need their own branch: 18446744073709551615 doesn't fit in int64_t
      // and would come out as a different number.
      values[key] =
          v.is_number_unsigned() ? std::to_string(v.get<uint64_t>()) : std::to_string(v.get<int64_t>());
    } else if (v.is_number_float()) {
      values[key] = NumberText(v.get<double>());
    } else {
      // A null, array or nested object fails the whole fetch, so a partly read set of values is
      // never returned.
      return Outcome<Values>::Failure("the value of \"" + key + "\" in '" + path.string() +
                                      "' is not text, a number or a boolean");
    }
  }
  return Outcome<Values>::Success(std::move(values));
}

}  // namespace

// ---- ConfigValue ------------------------------------------------------------------------------

void ConfigValue::Refuse(const char* type) const {
  throw ConfigValueError("The remote value \"" + text_ + "\" of \"" + key_ + "\" can't be read as " + type);
}

int64_t ConfigValue::AsLong() const {
  // A key with neither a remote nor a default value reads as 0 instead of throwing.
  if (source_ == ValueSource::StaticValue) return 0;
  const std::string_view s = NumberBody(text_);
  int64_t v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end pointer shows whether all the text was used: "12abc" and "12.5" both stop after 12 and
  // are refused. A number beyond 64 bits is refused through the error code.
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) Refuse("a whole number");
  return v;
}

double ConfigValue::AsDouble() const {
  if (source_ == ValueSource::StaticValue) return 0;
  const std::string_view s = NumberBody(text_);
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // Checked before the error code because an out-of-range number such as "1e999" is still consumed
  // to its end and must reach the next step, while "1e999x" is refused here.
  if (s.empty() || r.ptr != s.data() + s.size()) Refuse("a number");
  // A number beyond the range of a double ("1e999") reads as an infinity (or 0), as it parses.
  if (r.ec == std::errc::result_out_of_range) return std::strtod(std::string(s).c_str(), nullptr);
  if (r.ec != std::errc()) Refuse("a number");
  return v;
}

bool ConfigValue::AsBool() const {
  if (source_ == ValueSource::StaticValue) return false;
  // Upper and lower case are treated alike, but white space is not trimmed as it is for numbers:
  // "Yes" is true, " yes" is refused.
  std::string lower(text_);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* t : {"1", "true", "t", "yes", "y", "on"})
    if (lower == t) return true;
  for (const char* f : {"0", "false", "f", "no", "n", "off", ""})
    if (lower == f) return false;
  Refuse("a boolean");
}

// ---- RemoteConfig ----------------------------------------------------------------------------

Task<bool> RemoteConfig::SetDefaults(Defaults defaults) {
  return Task<bool>::Later(0, [defaults = std::move(defaults)] {
    // Built in full and then swapped in, so a second SetDefaults replaces the first set; keys that
    // only the first one had are gone.
    Values values;
    for (const auto& [key, d] : defaults) values[key] = DefaultText(d);
    Service().defaults = std::move(values);
    return Outcome<bool>::Success(true);
  });
}

Task<bool> RemoteConfig::Fetch(base::TimeSpan cacheExpiration) {
  return Task<bool>::Later(0, [cacheExpiration] {
    State& s = Service();
    // Read when the callback runs, which needs a running engine. With an expiry of 3600 seconds
    // and a fetch at 100, a call at 3699 keeps the earlier fetch and one at 3700 reads the file
    // again.
    const double now = engine::Engine::Current().clock().MonotonicSeconds();
    // Within the expiry the earlier fetch stands: nothing new to fetch or activate.
    if (s.lastFetchAt && now - *s.lastFetchAt < cacheExpiration.TotalSeconds())
      return Outcome<bool>::Success(true);
    Outcome<Values> read = ReadServerFile();
    // Returns before the state is touched: a failed fetch doesn't start a new expiry period, and
    // values already waiting or active remain.
    if (!read.error.empty()) return Outcome<bool>::Failure("Fetch failed: " + read.error);
    s.lastFetchAt = now;
    s.fetched = std::move(read.value);
    return Outcome<bool>::Success(true);
  });
}

Task<bool> RemoteConfig::Activate() {
  return Task<bool>::Later(0, [] {
    State& s = Service();
    // Having nothing new to activate is not an error: the task succeeds with the value false.
    if (!s.fetched) return Outcome<bool>::Success(false);
    // Replaces the whole active set, so a key missing from the new file falls back to its default.
    s.active = std::move(*s.fetched);
    // Moving out of an optional leaves it engaged; without the reset, the next Activate would
    // replace the active values with the moved-from map.
    s.fetched.reset();
    return Outcome<bool>::Success(true);
  });
}

ConfigValue RemoteConfig::GetValue(const std::string& key) {
  const State& s = Service();
  if (auto it = s.active.find(key); it != s.active.end()) return {key, it->second, ValueSource::RemoteValue};
  if (auto it = s.defaults.find(key); it != s.defaults.end())
    return {key, it->second, ValueSource::DefaultValue};
  return {key, "", ValueSource::StaticValue};
}

// Also clears the time of the last fetch, so the next Fetch reads the file whatever its expiry.
void RemoteConfig::Reset() { Service() = State{}; }

}  // namespace sdk

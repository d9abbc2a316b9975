#pragma once
// Stand-in for the remote-configuration service. The "server" answers with the file
// "remote_config.json": the save folder's when it holds one (a player's or a test's own answer),
// else the game's own in its data folder. One JSON object of key -> text, number or boolean.
//
//   defaults (SetDefaults) --Fetch--> fetched values --Activate--> active values
//
// GetValue returns the active (remote) value of a key, else its registered default, else the
// static value (empty text, 0, false), each with its source. Every call that would go to the
// server completes on a later frame through the frame loop, never inside the call. A missing
// file, a file that is not a JSON object, or a value that is not text, a number or a boolean
// makes the fetch fail with the reason as its error; the values already active stay. Values are
// kept as text, as the real service keeps them, and converted when read. Main thread only.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/sdk/remote_config/task.h"

namespace sdk {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

// Thrown by a ConfigValue that can't be read as the requested type.
class ConfigValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value as the service hands it out.
class ConfigValue {
 public:
  ConfigValue(std::string key, std::string text, ValueSource source)
      : key_(std::move(key)), text_(std::move(text)), source_(source) {}

  const std::string& AsString() const { return text_; }
  // A whole decimal number (surrounding white space allowed); throws ConfigValueError otherwise.
  int64_t AsLong() const;
  // A decimal number, "inf", "-inf" or "nan" (any case); throws ConfigValueError otherwise.
  double AsDouble() const;
  // "1", "true", "t", "yes", "y", "on" are true; "0", "false", "f", "no", "n", "off" and the
  // empty text are false (any case); anything else throws ConfigValueError.
  bool AsBool() const;
  // A static value reads as empty text, 0 and false.
  ValueSource Source() const { return source_; }

 private:
  [[noreturn]] void Refuse(const char* type) const;
  std::string key_;
  std::string text_;
  ValueSource source_;
};

class RemoteConfig {
 public:
  static constexpr const char* FileName = "remote_config.json";

  // A default as registered: kept as its text (true -> "true", 30 -> "30", 8.0 -> "8").
  using Default = std::variant<bool, int64_t, double, std::string>;
  using Defaults = std::vector<std::pair<std::string, Default>>;

  // Replaces every registered default (a key given twice keeps its last value).
  static Task<bool> SetDefaults(Defaults defaults);
  // Reads the server file (see above), unless a successful fetch happened less than `cacheExpiration` ago,
  // whose values are then kept; a zero expiry always reads the file.
  static Task<bool> Fetch(base::TimeSpan cacheExpiration);
  // Makes the last fetched values the active ones; true when there were fetched values not yet
  // activated.
  static Task<bool> Activate();

  static ConfigValue GetValue(const std::string& key);

 private:
  friend class App;
  static void Reset();
};

}  // namespace sdk

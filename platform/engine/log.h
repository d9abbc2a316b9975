#pragma once
// The engine log: information, warning and error lines to stderr and to a log file in the save
// folder. Tests attach a LogCapture to read what was logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/strformat.h"

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  template <class... A>
  static void InfoFormat(std::string_view f, const A&... a) { Info(base::StrFormat(f, a...)); }
  template <class... A>
  static void WarningFormat(std::string_view f, const A&... a) { Warning(base::StrFormat(f, a...)); }
  template <class... A>
  static void ErrorFormat(std::string_view f, const A&... a) { Error(base::StrFormat(f, a...)); }

  // Lines below this level are not written to stderr (the file and captures get everything).
  static void SetConsoleLevel(LogLevel level);
  // Opens (appending) the log file; an empty path closes it. Returns false when it can't be opened.
  static bool SetFile(const std::string& path);
  static bool ParseLevel(std::string_view name, LogLevel& out);
};

// Collects every line logged while it exists (nested captures each see all lines).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  // Index of the first line containing the fragment, or -1.
  int IndexOf(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

}  // namespace engine

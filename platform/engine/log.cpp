/*
 * Sends each message to up to three places: the console, an optional file and the live LogCapture
 * objects. They share one process-wide state, and only the console is filtered by level, so the
 * file and the captures also get what the console hides. Nothing here takes a lock, so calls from
 * several threads must be kept apart by the caller.
 */
#include "platform/engine/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine {
namespace {
struct LogState {
  LogLevel consoleLevel = LogLevel::Info;
  std::unique_ptr<std::ofstream> file;
  std::vector<LogCapture*> captures;
};
// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
  static LogState s;
  return s;
}
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    default: return "";
  }
}
}  // namespace

void Log::Info(std::string_view t) { Write(LogLevel::Info, t); }
void Log::Warning(std::string_view t) { Write(LogLevel::Warning, t); }
void Log::Error(std::string_view t) { Write(LogLevel::Error, t); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (level >= s.consoleLevel && level != LogLevel::None) {
    std::cerr << Prefix(level) << text << '\n';
  }
  if (s.file && *s.file) {
    *s.file << Prefix(level) << text << '\n';
    s.file->flush();  // a crash must not swallow the last lines
  }
  for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }

// Closes the current file before trying the new one, so a failed open leaves no log file at all.
// An empty path just turns file logging off and counts as success; an existing file is appended
// to.
bool Log::SetFile(const std::string& path) {
  LogState& s = State();
  s.file.reset();
  if (path.empty()) return true;
  auto f = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*f) return false;
  s.file = std::move(f);
  return true;
}

// Matches exact lower-case names; on an unknown name out keeps its value.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
  if (name == "info") out = LogLevel::Info;
  else if (name == "warning") out = LogLevel::Warning;
  else if (name == "error") out = LogLevel::Error;
  else if (name == "none") out = LogLevel::None;
  else return false;
  return true;
}

// Registers its own address, so a capture must stay in place until its destructor removes it.
LogCapture::LogCapture() { State().captures.push_back(this); }
LogCapture::~LogCapture() {
  auto& c = State().captures;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view f) const { return IndexOf(f) >= 0; }
bool LogCapture::Contains(LogLevel level, std::string_view f) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text.find(f) != std::string::npos; });
}
// Counts lines, not occurrences: a line holding the text twice adds 1.
size_t LogCapture::Count(std::string_view f) const {
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                           [&](const LogLine& l) { return l.text.find(f) != std::string::npos; }));
}
int LogCapture::IndexOf(std::string_view f) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].text.find(f) != std::string::npos) return static_cast<int>(i);
  return -1;
}

}  // namespace engine

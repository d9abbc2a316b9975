#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool fast = false;
  bool offline = false;
  std::string saveDir;  // empty: the default folder
  std::string dataDir;  // empty: the installed or in-tree data/
  std::optional<double> runSeconds;
  std::optional<int64_t> frames;
  uint64_t seed = 0;
  engine::LogLevel logLevel = engine::LogLevel::Info;
  std::string screenshot;
  std::string script;
};

// Parses argv; on a bad argument returns false with a message naming it.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string UsageText();
// The paths of the options that exist but are of the wrong kind (a folder for the script, a file
// for the save folder): the message naming the first, or empty. Missing paths are left to the
// game (a save folder is made; a missing script is reported when read).
std::string CheckPaths(const Options& o);
std::string DefaultSaveDir();
std::string DefaultDataDir(const std::string& argv0);

}  // namespace app

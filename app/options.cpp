/*
 * Turns the command line into an Options value in two passes that main runs in order: ParseOptions
 * reads the words alone, then CheckPaths looks on disk for paths of the wrong kind. The default
 * folders are worked out separately, and main asks for one only when its option was left empty.
 * Failures come back as text for the caller to print.
 */
#include "app/options.h"

#include <cstdlib>
#include <filesystem>

#include "platform/text/number_format.h"

namespace app {

std::string UsageText() {
  return "Usage: gildmoor [options]\n"
         "  --help                 show this text\n"
         "  --version              show the version\n"
         "  --headless             run without a window\n"
         "  --fast                 no frame pacing: every frame advances play time by a fixed step\n"
         "  --run-seconds S        stop after S seconds of play\n"
         "  --frames N             stop after N frames\n"
         "  --save-dir DIR         save folder (default $XDG_DATA_HOME/gildmoor or ~/.local/share/gildmoor)\n"
         "  --data-dir DIR         game data folder (default: the installed or in-tree data/)\n"
         "  --seed N               seed the random generator\n"
         "  --offline              report no internet connection\n"
         "  --log-level LEVEL      info, warning, error or none (console only; the log file gets all)\n"
         "  --screenshot FILE.png  play headless, save the last frame drawn offscreen as a PNG, then quit\n"
         "                         (after the first second of play unless a limit or a script is given)\n"
         "  --script FILE          play the actions in FILE headless\n";
}

// Options apply from left to right, so a repeated one keeps its last value. On failure, o still
// holds what the earlier words set.
bool ParseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next word as the option's value and moves i past it, so that the loop doesn't read
    // it as an option. The reference a still names the option itself, which keeps the message
    // right.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--fast") o.fast = true;
    else if (a == "--offline") o.offline = true;
    else if (a == "--save-dir") { if (!value(o.saveDir)) return false; }
    else if (a == "--data-dir") { if (!value(o.dataDir)) return false; }
    else if (a == "--screenshot") { if (!value(o.screenshot)) return false; }
    else if (a == "--script") { if (!value(o.script)) return false; }
    else if (a == "--run-seconds") {
      double d = 0;
      if (!value(v)) return false;
      // !(d >= 0) also turns away NaN, which a plain d < 0 would let through. Zero is a valid
      // limit: RunHeadless then stops before its first frame.
      if (!text::TryParseDouble(v, d) || !(d >= 0) || d > 1e9) {
        error = "--run-seconds needs a number of seconds, not '" + v + "'";
        return false;
      }
      o.runSeconds = d;
    } else if (a == "--frames") {
      int64_t n = 0;
      if (!value(v)) return false;
      if (!text::TryParseInt(v, n) || n < 0) {
        error = "--frames needs a whole number, not '" + v + "'";
        return false;
      }
      o.frames = n;
    } else if (a == "--seed") {
      int64_t n = 0;
      if (!value(v)) return false;
      if (!text::TryParseInt(v, n)) {
        error = "--seed needs a whole number, not '" + v + "'";
        return false;
      }
      // A negative seed is accepted and wraps modulo 2^64: -1 becomes 18446744073709551615.
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--log-level") {
      if (!value(v)) return false;
      if (!engine::Log::ParseLevel(v, o.logLevel)) {
        error = "--log-level is info, warning, error or none, not '" + v + "'";
        return false;
      }
    } else {
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  return true;
}

std::string CheckPaths(const Options& o) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // With ec, exists answers false on a disk error instead of throwing, so such a path passes here
  // just as a missing one does.
  if (!o.script.empty() && fs::exists(o.script, ec) && !fs::is_regular_file(o.script, ec))
    return "--script needs a script file, and '" + o.script + "' is not one";
  if (!o.saveDir.empty() && fs::exists(o.saveDir, ec) && !fs::is_directory(o.saveDir, ec))
    return "--save-dir needs a folder, and '" + o.saveDir + "' is not one";
  return "";
}

std::string DefaultSaveDir() {
  // A variable set to an empty string counts as unset. With neither variable, the folder is
  // relative to the working directory.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/gildmoor";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/gildmoor";
  return ".gildmoor";
}

std::string DefaultDataDir(const std::string& argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Symbolic links are resolved first, so a link to the program still leads to the data installed
  // beside the real file.
  const fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
  // Two levels up from the program: /usr/bin/gildmoor gives /usr/share/gildmoor/data.
  const fs::path installed = exe.parent_path().parent_path() / "share" / "gildmoor" / "data";
  if (!ec && fs::is_directory(installed, ec)) return installed.string();
  return std::string(GM_SOURCE_DIR) + "/data";
}

}  // namespace app

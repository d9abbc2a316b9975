// The game's entry point: parses the command line, then plays in a window or headless.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/options.h"
#include "app/script_runner.h"
#include "frontend/desktop_notifications.h"
#include "frontend/window.h"
#include "host/game_host.h"
#include "host/stop_signals.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"

namespace {

// A window needs a display unless SDL_VIDEODRIVER names the driver to use; without one SDL would
// fall back to a driver that plays on unseen.
bool HasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

// Plays until the limits of the command line, a quit, or a stop signal; paces frames to the
// target frame rate unless the clock is simulated.
void RunHeadless(host::GameHost& host, const app::Options& o) {
  const double step = host.Config().frameStep;
  double played = 0;
  int64_t frames = 0;
  engine::SystemClock wall;
  double last = wall.MonotonicSeconds();
  while (host.Running()) {
    if (o.runSeconds && played + 1e-9 >= *o.runSeconds) break;
    if (o.frames && frames >= *o.frames) break;
    double dt = step;
    if (!host.Config().simulatedClock) {
      const int fps = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
      const double target = 1.0 / fps;
      double now = wall.MonotonicSeconds();
      if (now - last < target) {
        std::this_thread::sleep_for(std::chrono::duration<double>(target - (now - last)));
        now = wall.MonotonicSeconds();
      }
      dt = now - last;
      last = now;
    }
    if (o.runSeconds) dt = std::min(dt, *o.runSeconds - played);
    host.Frame(dt);
    played += dt;
    ++frames;
  }
}

int RunScript(host::GameHost& host, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "gildmoor: can't read the script '" << path << "'\n";
    return 2;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<app::ScriptAction> actions;
  std::string error;
  if (!app::ParseScript(ss.str(), actions, error)) {
    std::cerr << "gildmoor: " << path << ": " << error << '\n';
    return 1;
  }
  app::ScriptRunner runner(host, std::cout, [&host](const std::string& file, std::string& error) {
    return frontend::RenderScreenshot(host, file, engine::Screen::width(), engine::Screen::height(), error);
  });
  if (!runner.Run(actions, error)) {
    std::cerr << "gildmoor: " << path << ": " << error << '\n';
    return 1;
  }
  return 0;
}

int Play(const host::HostConfig& config, const app::Options& o, bool window) {
  host::GameHost host(config);
  host.Boot();
  int rc = 0;
  if (window) {
    frontend::WindowOptions w;
    w.runSeconds = o.runSeconds;
    w.frames = o.frames;
    w.fast = o.fast;
    rc = frontend::RunWindow(host, w);
  } else {
    if (!o.script.empty()) rc = RunScript(host, o.script);
    else RunHeadless(host, o);
    if (rc == 0 && !o.screenshot.empty() && host.Running()) {
      std::string error;
      if (!frontend::RenderScreenshot(host, o.screenshot, engine::Screen::width(), engine::Screen::height(), error)) {
        std::cerr << "gildmoor: can't write the screenshot: " << error << '\n';
        rc = 1;
      }
    }
  }
  if (const int signal = host::StopSignal())
    engine::Log::Info(std::string("Stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM") + ": saving and quitting.");
  host.Quit();
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options o;
  std::string error;
  if (!app::ParseOptions(args, o, error)) {
    std::cerr << "gildmoor: " << error << "\n\n" << app::UsageText();
    return 2;
  }
  if (o.help) {
    std::cout << app::UsageText();
    return 0;
  }
  if (o.version) {
    std::cout << "gildmoor " << GM_VERSION << '\n';
    return 0;
  }
  // A script or a screenshot is played headless and drawn offscreen: neither needs a display.
  const bool window = !o.headless && o.script.empty() && o.screenshot.empty();
  // A screenshot with no other limit is taken once the first second of play has settled the screen.
  if (!o.screenshot.empty() && o.script.empty() && !o.runSeconds && !o.frames) o.runSeconds = 1;
  if (std::string bad = app::CheckPaths(o); !bad.empty()) {
    std::cerr << "gildmoor: " << bad << '\n';
    return 2;
  }
  if (window && !HasDisplay()) {
    std::cerr << "gildmoor: no display: set DISPLAY, or run with --headless\n";
    return 1;
  }
  frontend::KeepDBusFromLaunchingABus();
  engine::Log::SetConsoleLevel(o.logLevel);
  host::InstallStopSignals();

  host::HostConfig config;
  config.saveDir = o.saveDir.empty() ? app::DefaultSaveDir() : o.saveDir;
  config.dataDir = o.dataDir.empty() ? app::DefaultDataDir(argv[0]) : o.dataDir;
  config.seed = o.seed;
  config.offline = o.offline;
  // Scripts and --fast runs are deterministic: time moves only with the frames they play.
  // Their clock goes on from where the last such run on this save folder stopped, so that their
  // own saves never lie ahead of it.
  config.simulatedClock = config.resumeClock = o.fast || !o.script.empty();
  config.headless = !window;
  // Without its data the game can't start: say which file, and which data folder was used.
  const auto missingData = [&](const std::string& what) {
    std::cerr << "gildmoor: " << what << " (--data-dir " << config.dataDir << ")\n";
    return 1;
  };
  if (!std::filesystem::is_directory(std::filesystem::path(config.dataDir) / "resources"))
    return missingData("no game data in '" + config.dataDir + "'");
  try {
    return Play(config, o, window);
  } catch (const engine::MissingGameData& e) {
    return missingData(e.what());
  } catch (const std::exception& e) {
    std::cerr << "gildmoor: stopped by an error: " << e.what() << '\n';
    return 1;
  }
}

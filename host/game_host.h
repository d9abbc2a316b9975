#pragma once
// One running game: the engine, the project services and the scenes, booted on a save folder.
// The window, the headless runner, scripts and the test harness all drive the game through it,
// so every face of the game runs the same boot and the same frames.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/stop_signals.h"
#include "platform/base/datetime.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"

namespace di {
class ProjectContext;
}
namespace DIInstallers {
class ProjectInstaller;
}

namespace host {

// The file in the save folder where a resumed simulated clock notes the time it stopped at.
inline constexpr const char* kStoppedClockFile = "simulated_clock.txt";

struct HostConfig {
  std::string saveDir;
  std::string dataDir;
  uint64_t seed = 0;
  bool offline = false;
  bool headless = true;
  // Simulated time moves only when the host plays frames or advances the clock (tests, --fast);
  // otherwise the system clocks run, plus whatever AdvanceClock added.
  bool simulatedClock = true;
  std::optional<base::DateTime> startUtc;  // simulated clock start; default: the system time
  // A simulated clock goes on from where the last such run on this save folder stopped (so the
  // saves of a --fast run never lie ahead of the next one's clock), but never starts behind the
  // system time.
  bool resumeClock = false;
  double frameStep = 1.0 / 60.0;           // play time per simulated frame
  bool logToFile = true;                   // gildmoor.log in the save folder
  std::string systemLanguage;              // the device language; empty: read from the locale
  // Changes the project installer's editor values before it runs (tests point the time service
  // at a loopback server this way).
  std::function<void(DIInstallers::ProjectInstaller&)> configureProject;
};

class GameHost {
 public:
  explicit GameHost(HostConfig config);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Starts the game: a new engine and project services, then "BootScene".
  void Boot();
  // False once the game quit, asked to quit, or a stop signal came.
  bool Running() const {
    return engine_ && !engine_->HasQuit() && !engine_->QuitRequested() && !StopRequested();
  }

  // Plays frames until the boot scene has handed over to the main scene; false when that does
  // not happen within `maxSeconds` of play.
  bool PlayUntilMainScene(double maxSeconds = 60);
  bool IsInMainScene() const;

  // One frame of dt seconds; a simulated clock moves by dt first.
  void Frame(double dt);
  // Plays frames of frameStep until `seconds` of play have passed (simulated clock only).
  void Play(double seconds);
  void PlayFrames(int64_t frames);
  // Device and real clocks jump with no frames in between.
  void AdvanceClock(double seconds);
  void Pause();
  void Resume();
  // Quits the game (callbacks, saves, teardown) and frees the engine; a resumed clock notes
  // where it stopped.
  void Quit();
  // Quit if running, then boot again on the same save folder; the clock keeps its time.
  void Restart();

  engine::Engine& Engine() { return *engine_; }
  bool HasEngine() const { return engine_ != nullptr; }
  engine::AdvanceableClock& Clock() { return *clock_; }
  const HostConfig& Config() const { return config_; }
  // An object by hierarchy path, in the active scene first, then the other loaded scenes.
  engine::GameObject* Find(std::string_view path) const;

 private:
  HostConfig config_;
  std::unique_ptr<engine::AdvanceableClock> clock_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<di::ProjectContext> project_;
};

}  // namespace host

#pragma once
// The desktop face of the game: an SDL2 window that draws the UI tree through Dear ImGui and
// turns mouse, touch, keyboard and window events into engine and UI events. Also renders the
// UI offscreen into a PNG, with no display at all.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace host {
class GameHost;
}
namespace engine {
class Engine;
}

namespace frontend {

struct WindowOptions {
  std::optional<double> runSeconds;  // stop after this much play time
  std::optional<int64_t> frames;     // stop after this many frames
  bool fast = false;                 // every frame plays the host's fixed step, unpaced
  int width = 540;                   // initial window size in window units
  int height = 960;
};

// Plays the booted game in a window until the limits of the options are reached, the game quits,
// or the player closes the window. Closing the window quits the game (host.Quit()); otherwise the
// game is left running for the caller to quit. Returns 0, or 1 when no window could be opened
// (the reason is logged).
int RunWindow(host::GameHost& host, const WindowOptions& options);

// Draws the current UI tree of the booted game into a width × height PNG file with SDL's
// software renderer. Without a running window this needs no display: SDL's display-less
// ("dummy") video driver is used unless SDL_VIDEODRIVER names another. The engine's screen takes that size
// first, as a window of that size would give it. Returns false with a message on failure.
bool RenderScreenshot(host::GameHost& host, const std::string& path, int width, int height,
                      std::string& error);

// A hidden window's software renderer drawing the UI into an offscreen target, frame after
// frame, as RenderScreenshot does once (what measures the cost of drawing a screen).
class OffscreenView {
 public:
  OffscreenView();
  ~OffscreenView();
  OffscreenView(const OffscreenView&) = delete;
  OffscreenView& operator=(const OffscreenView&) = delete;

  // The engine's screen takes the size, and its UI is laid out for it. False with a message
  // when SDL or the fonts can't start.
  bool Start(engine::Engine& engine, int width, int height, std::string& error);
  // Draws the UI tree and finishes drawing it into the target.
  void Draw();
  bool Save(const std::string& path, std::string& error);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace frontend

#pragma once
// The five main screens and the one now in front.
#include <cstdint>

namespace Game::UI::Components {
class MenuViewer;
}

namespace Screens {

// The value of a screen is also the index of its canvas and of its tab button.
enum class MenuScreen : int32_t { Investments = 0, Businesses = 1, Income = 2, Items = 3, Profile = 4 };

inline constexpr int kMenuScreenCount = 5;

// The screen in front, for components that behave differently on it. It outlives the scene and
// is overwritten when the next main scene starts.
class CurrentScreenContext {
 public:
  CurrentScreenContext() = delete;

  static MenuScreen ActiveScreen() { return _activeScreen; }

 private:
  // Only the tab shell moves the front screen.
  friend class Game::UI::Components::MenuViewer;
  static void SetActiveScreen(MenuScreen screen) { _activeScreen = screen; }

  static inline MenuScreen _activeScreen = MenuScreen::Investments;
};

}  // namespace Screens

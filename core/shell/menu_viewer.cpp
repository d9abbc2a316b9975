#include "core/shell/menu_viewer.h"

#include <string>

#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "platform/engine/log.h"

namespace Game::UI::Components {

using Screens::MenuScreen;
using ScreenChangedArgs = SignalBusLogic::SignalArgs<MenuScreen, MenuScreen>;

void MenuViewer::Start() {
  SetMenuOrder(MenuScreen::Income);
  Screens::CurrentScreenContext::SetActiveScreen(MenuScreen::Income);
  previousScreen = MenuScreen::Income;
}

void MenuViewer::SelectMenu(int index) {
  if (index < 0 || index >= Screens::kMenuScreenCount) {
    engine::Log::Warning("[MenuViewer] No screen has the index " + std::to_string(index) + ".");
    return;
  }
  const auto screen = static_cast<MenuScreen>(index);
  SetMenuOrder(screen);
  Screens::CurrentScreenContext::SetActiveScreen(screen);
}

// Canvases keep their index as order, so the one raised above them all drops back into place
// at the next switch.
void MenuViewer::SetMenuOrder(MenuScreen screen) {
  const int front = static_cast<int>(screen);
  const int count = static_cast<int>(menuCanvases.size());
  for (int i = 0; i < count; ++i) {
    ui::Canvas* canvas = menuCanvases[static_cast<size_t>(i)];
    // The tabs behind the front one play on unseen: no layout, raycasts or drawing.
    if (canvas) canvas->covered = i != front;
    if (i == front) {
      if (canvas) canvas->sortingOrder = count;
      SignalBusLogic::SignalBus<ScreenChangedArgs>::Fire(SignalBusLogic::SignalNames::ACTIVE_SCREEN_CHANGED,
                                                         ScreenChangedArgs(previousScreen, screen));
      previousScreen = screen;
    } else if (canvas) {
      canvas->sortingOrder = i;
    }
  }
}

}  // namespace Game::UI::Components

#pragma once
// Switches the five main screens: the front one gets the highest canvas order. Each switch is
// recorded in CurrentScreenContext and announced by "ActiveScreenChanged" with the previous and
// the new screen. The game opens on the Income screen.
#include <vector>

#include "core/shell/menu_screen.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas.h"

namespace Game::UI::Components {

class MenuViewer : public engine::Behaviour {
 public:
  // One per screen, indexed by Screens::MenuScreen; set by the scene.
  std::vector<ui::Canvas*> menuCanvases;

  void Start() override;

  // The tab buttons' click: brings screen `index` to the front. A value that names no screen is
  // refused with a warning.
  void SelectMenu(int index);

 private:
  void SetMenuOrder(Screens::MenuScreen screen);

  Screens::MenuScreen previousScreen = Screens::MenuScreen::Investments;
};

}  // namespace Game::UI::Components

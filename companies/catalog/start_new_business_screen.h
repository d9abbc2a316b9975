#pragma once
// The business catalog: the grid of tiles the portfolio fills, and a back button that returns
// to the companies tab.
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"

namespace Screens {

class StartNewBusinessScreen : public engine::Behaviour {
 public:
  engine::Ref<ui::Button> _backButton;
  engine::Ref<engine::GameObject> _companiesScreen;

  void Awake() override;
  // Shows the companies tab and hides the catalog.
  void Back();
};

}  // namespace Screens

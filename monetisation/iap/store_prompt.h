#pragma once
// The store's own question while a purchase waits for the player, drawn as the top canvas of the
// scene as a real store's sheet would be: the product's title and price, Confirm and Cancel.
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace IAP {

class StorePrompt : public engine::Behaviour {
 public:
  // Set by the scene; `_panel` holds everything shown while the store asks.
  engine::GameObject* _panel = nullptr;
  ui::Text* _titleText = nullptr;
  ui::Text* _priceText = nullptr;
  ui::Button* _confirmButton = nullptr;
  ui::Button* _cancelButton = nullptr;

  void Awake() override;
  void Update() override;

 private:
  void Refresh();
  // What the texts show, so they are set only when the question or the language changes.
  std::string _shownProduct;
  std::string _shownLanguage;
};

}  // namespace IAP

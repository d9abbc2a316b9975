#pragma once
// What every possession card (a vehicle's, an island's) has: its picture, name and price texts,
// the view button that opens its dialog, its catalog id, and texts rebuilt when the language
// changes.
#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class PossessionCard : public engine::Behaviour {
 public:
  // Set by the card template.
  engine::Ref<ui::Image> _image;
  engine::Ref<ui::Text> _nameText;
  engine::Ref<ui::Text> _priceText;
  engine::Ref<ui::Button> _viewButton;

  int Id = 0;

  void Awake() override;
  void OnDestroy() override;
  virtual void UpdateLocalization() = 0;

 private:
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Items

#pragma once
// One star variant's button on a purchase screen: the variant's name and price.
#include "companies/business_config.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Screens {

class StarButton : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> _businessType;
  engine::Ref<ui::Text> _price;
  engine::Ref<ui::Button> _button;

  // The variant's localized name and price; only a store, factory or salon configuration with
  // two or three stars has variants, anything else leaves the button as it is.
  void Fill(const Companies::BusinessConfig* config, int variant);
};

}  // namespace Screens

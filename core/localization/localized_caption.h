#pragma once
// A fixed label: shows the localized text of its key on the Text of its object, and again after
// every language change.
#include <string>

#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace Game::Localization {

class LocalizedCaption : public engine::Behaviour {
 public:
  std::string _key;  // set in the scene

  void Awake() override;
  void OnDestroy() override;
  void Refresh();

 private:
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Game::Localization

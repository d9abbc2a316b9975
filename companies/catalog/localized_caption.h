#pragma once
// A fixed label of the catalog's screens: shows the localized text of its key on the Text of its
// object, and again after every language change.
#include <string>

#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace Screens {

class LocalizedCaption : public engine::Behaviour {
 public:
  std::string _key;  // set in the scene

  void Awake() override;
  void OnDestroy() override;
  void Refresh();

 private:
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Screens

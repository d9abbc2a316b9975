#include "assets/items/possession_card.h"

#include "platform/localization/localization.h"

namespace Items {

// A card under a hidden list wakes when first shown, so its texts may be of an earlier language:
// they are made again then, and follow the language from then on (it leaves the event in
// OnDestroy, which only an awake card gets).
void PossessionCard::Awake() {
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateLocalization(); });
  UpdateLocalization();
}

void PossessionCard::OnDestroy() {
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

}  // namespace Items

/*
 * Registers a language listener that captures this, so OnDestroy must remove it before the object
 * goes away.
 */
#include "core/localization/localized_caption.h"

#include "platform/localization/localization.h"
#include "platform/ui/text.h"

namespace Game::Localization {

void LocalizedCaption::Awake() {
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { Refresh(); });
  Refresh();
}

void LocalizedCaption::OnDestroy() {
  // Zero means that no listener is registered, as when Awake never ran.
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

void LocalizedCaption::Refresh() {
  if (auto* text = GetComponent<ui::Text>()) text->SetText(loc::GetText(_key));
}

}  // namespace Game::Localization

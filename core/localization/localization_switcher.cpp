/*
 * Routes both the start-up choice and the button presses through SetLocalization, which switches
 * the language, redraws the picker and saves. Construct must run before Start, because Start reads
 * the save service that it resolves. Pausing and quitting save the current id once more within a
 * durable scope.
 */
#include "core/localization/localization_switcher.h"

#include "core/localization/localization_data.h"
#include "core/localization/localization_helper.h"
#include "core/localization/localization_save.h"
#include "core/save/save_data_service.h"
#include "platform/engine/application.h"
#include "platform/localization/localization.h"

namespace Game::Localization {

void LocalizationSwitcher::Construct(di::Container& container) {
  // Without the service the choice is neither loaded nor saved: the device language decides.
  saveDataService = container.TryResolve<Services::SaveDataService>();
}

void LocalizationSwitcher::Start() {
  const auto saved = saveDataService ? Services::LoadLocalizationData(*saveDataService) : std::nullopt;
  // Going through SetLocalization means that starting also saves the id and closes the menu.
  SetLocalization(saved ? saved->LanguageID
                        : LocalizationHelper::GetIdByLanguage(engine::Application::systemLanguage()));
}

void LocalizationSwitcher::SetLocalization(int id) {
  currentLanguageID = id;
  loc::Localization::Current().SetCurrentLanguage(LocalizationHelper::GetLanguageById(id));
  // The index is the language id, so a null entry is skipped but still keeps its place.
  for (size_t i = 0; i < buttonIcons.size(); ++i)
    if (buttonIcons[i]) buttonIcons[i]->SetSprite(static_cast<int>(i) == id ? iconOn : iconOff);
  // This must follow SetCurrentLanguage, or the label would show the previous language's short
  // name.
  if (currentLanguage) currentLanguage->SetText(loc::GetText(kPickedLanguageShortKey));
  SaveChoice();
  if (menu) menu->SetActive(false);
}

void LocalizationSwitcher::OpenCloseMenu() {
  if (menu) menu->SetActive(!menu->activeSelf());
}

void LocalizationSwitcher::OnApplicationPause(bool paused) {
  if (!paused || !saveDataService) return;
  // The scope object has to be alive during the save, so it is declared first.
  Services::SaveDataService::DurableScope durable(*saveDataService);
  SaveChoice();
}

void LocalizationSwitcher::OnApplicationQuit() {
  if (!saveDataService) return;
  Services::SaveDataService::DurableScope durable(*saveDataService);
  SaveChoice();
}

void LocalizationSwitcher::SaveChoice() {
  if (saveDataService) Services::SaveLocalizationData(*saveDataService, currentLanguageID);
}

void LocalizationTest::SetEnglish() { loc::Localization::Current().SetCurrentLanguage("English"); }
void LocalizationTest::SetRussian() { loc::Localization::Current().SetCurrentLanguage("Russian"); }
void LocalizationTest::SetGerman() { loc::Localization::Current().SetCurrentLanguage("German"); }

}  // namespace Game::Localization

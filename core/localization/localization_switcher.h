#pragma once
// The main scene's language picker. When it starts, the saved choice decides the language (the
// device language when nothing was saved, and that id is saved at once, so a later change of the
// device language no longer changes the game's). Every choice is saved, and saved again when the
// application pauses or quits. It refreshes only its own buttons and label; the other texts
// follow the localization's LanguageChanged.
#include <string>
#include <vector>

#include "platform/di/di.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Services {
class SaveDataService;
}

namespace Game::Localization {

class LocalizationSwitcher : public engine::Behaviour, public di::IInjectable {
 public:
  static constexpr const char* kPickedLanguageShortKey = "General.Language.Picked.Short";

  // Set by the scene.
  engine::GameObject* menu = nullptr;
  std::vector<ui::Image*> buttonIcons;  // one per language button, in id order
  std::string iconOn;                   // sprite of the chosen language's button
  std::string iconOff;                  // sprite of the others
  ui::Text* currentLanguage = nullptr;  // the chosen language's short name

  void Construct(di::Container& container) override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The language buttons call this with their ids; an id outside 0 to 7 shows English.
  void SetLocalization(int id);
  void OpenCloseMenu();

  int CurrentLanguageID() const { return currentLanguageID; }

 private:
  void SaveChoice();

  Services::SaveDataService* saveDataService = nullptr;
  int currentLanguageID = 0;
};

// Debug buttons that switch the language directly, without saving the choice.
class LocalizationTest : public engine::Behaviour {
 public:
  void SetEnglish();
  void SetRussian();
  void SetGerman();
};

}  // namespace Game::Localization

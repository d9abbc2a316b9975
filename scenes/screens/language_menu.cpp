// The language picker of the Profile screen: a button with the chosen language, opening a menu of
// the eight languages.
#include "core/localization/localization_helper.h"
#include "core/localization/localization_switcher.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

void BuildLanguageMenu(MainSceneParts& parts) {
  engine::GameObject& profile = parts.menuCanvases[4]->gameObject();
  engine::GameObject& root = MakeRect(profile, "Language", {{0.5f, 1}, {-255, -260}, {490, 100}, {0.5f, 1}});
  // The switcher sits on the root rather than on the menu, so it stays active while the menu is
  // hidden and can open it again.
  auto& switcher = root.AddComponent<Game::Localization::LocalizationSwitcher>();

  ui::Button& open = MakeButton(root, "LanguageButton", {{0.5f, 0.5f}, {0, 0}, {490, 100}}, "", palette::PanelLight, 36);
  engine::GameObject& label = *open.gameObject().Find("Label");
  label.rectTransform()->StretchToParent(96, 16, 4, 4);  // clear of the icon
  // The button is made without a caption because the switcher writes the chosen language's name
  // into this label.
  switcher.currentLanguage = label.GetComponent<ui::Text>();
  MakeIcon(open.gameObject(), "Icon", {{0, 0.5f}, {50, 0}, {64, 64}}, palette::Gold, "Icons/Language");
  open.onClick.AddListener([s = engine::Ref(&switcher)] {
    if (s) s->OpenCloseMenu();
  });

  // Hangs 20 below the button, from its left edge. Eight steps of 120 plus 40 make 1000. The 8 is
  // written out here while the loop uses kLanguageCount, so the two have to change together.
  engine::GameObject& menu = MakeImage(root, "Menu", {{0, 0}, {0, -20}, {900, 8 * 120 + 40}, {0, 1}}, palette::Panel)
                                 .gameObject();
  switcher.menu = &menu;
  switcher.iconOn = "Sprites/UI/RadioOn";
  switcher.iconOff = "Sprites/UI/RadioOff";
  // The id is at once the row, the ending of the text key, the index in buttonIcons and the
  // argument of SetLocalization, so the order must agree in all of them.
  for (int id = 0; id < Game::Localization::LocalizationHelper::kLanguageCount; ++id) {
    const float y = -20.0f - 120.0f * static_cast<float>(id);
    // Each language is named in its own language, whichever is chosen.
    ui::Button& b = MakeCaptionButton(menu, "Language" + std::to_string(id),
                                      {{0.5f, 1}, {0, y}, {860, 110}, {0.5f, 1}},
                                      "General.Language.Native." + std::to_string(id), palette::PanelLight, 40);
    switcher.buttonIcons.push_back(
        &MakeImage(b.gameObject(), "Icon", {{0, 0.5f}, {60, 0}, {60, 60}}, palette::Gold, switcher.iconOff));
    // id is captured by value, so each button keeps its own number after the loop moves on.
    b.onClick.AddListener([s = engine::Ref(&switcher), id] {
      if (s) s->SetLocalization(id);
    });
  }
  // The menu starts closed; the button's OpenCloseMenu call opens it.
  menu.SetActive(false);
}

}  // namespace scenes

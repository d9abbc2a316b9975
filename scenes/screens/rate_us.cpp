// The rate-us prompt: five stars, the header and description that follow the choice, and the
// button that rates or closes.
#include <string>

#include "platform/engine/resources.h"
#include "progression/rate_us/rate_us_popup.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

// Builds the pieces from the outside in and stores each in a field of the component, which is what
// changes them later. The header, description and button label start as empty strings, because
// their wording depends on the choice.
void BuildRateUs(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "RateUsCanvas", kRateUsSortingOrder);
  // The component stays on the canvas, listening while the popup is hidden.
  auto& rateUs = canvas.gameObject().AddComponent<Popups::RateUsPopup>();
  rateUs._config = engine::Resources::Load<GameConfigs::RateUsConfig>("Configs/RateUsConfig");
  engine::GameObject& popup = MakeFill(canvas.gameObject(), "RateUsPopup");
  engine::GameObject& panel = MakePopupPanel(popup, {940, 900});
  rateUs._popup = &popup;
  rateUs._closeButton = &MakePopupCloseButton(panel);
  rateUs._topText = &MakeText(panel, "Header", {{0.5f, 1}, {0, -60}, {700, 100}, {0.5f, 1}}, "", 54, palette::Gold);
  rateUs._topText->bold = true;
  rateUs._bottomText = &MakeWrapped(panel, "Description", {{0.5f, 1}, {0, -190}, {820, 200}, {0.5f, 1}}, 40,
                                    palette::TextLight);
  rateUs._starOn = "Icons/Star";
  rateUs._starOff = "Icons/StarOff";
  engine::GameObject& stars = MakeRect(panel, "Stars", {{0.5f, 0.5f}, {0, -60}, {850, 150}});
  for (int i = 0; i < 5; ++i) {
    // Stars are centred on the third one: i = 0 sits at x = -340, i = 2 at 0 and i = 4 at 340. At
    // 150 wide they leave gaps of 20 and span 830 of the row's 850.
    ui::Button& star = MakeIconButton(stars, "Star" + std::to_string(i + 1),
                                      {{0.5f, 0.5f}, {(static_cast<float>(i) - 2) * 170, 0}, {150, 150}}, rateUs._starOff,
                                      palette::Panel);
    rateUs._starButtons.emplace_back(&star);
    // The lookup result is used unchecked, so the button must have a child named exactly "Icon".
    ui::Image* icon = star.gameObject().Find("Icon")->GetComponent<ui::Image>();
    icon->SetColor(palette::Gold);
    // Filled in the same pass as _starButtons, so one index means the same star in both lists.
    rateUs._stars.emplace_back(icon);
  }
  ui::Button& button = MakeButton(panel, "RateButton", {{0.5f, 0}, {0, 60}, {600, 140}, {0.5f, 0}}, "", palette::Green, 48);
  rateUs._button = &button;
  rateUs._buttonText = button.gameObject().Find("Label")->GetComponent<ui::Text>();
}

}  // namespace scenes

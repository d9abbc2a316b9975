#pragma once
// A speech bubble describing an owned specialist beside the button the player tapped: above a
// specialist card, to the right of a business screen's specialist button, or to the left of an
// investment's. The bubble is kept inside the popup area and its tail slides toward the button.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace ui {
class Button;
class Text;
}  // namespace ui
namespace IAP::Configs {
class IAPSpecialistsConfig;
}

namespace IAP::UI {

// Marks the scene's specialists group; it has no behaviour.
class Specialists : public engine::Behaviour {};

class SpecialistInfoPopup : public engine::Behaviour {
 public:
  enum class PopupMode : int { Card = 0, Business = 1, Investment = 2 };
  using ConfigPtr = std::shared_ptr<const Configs::IAPSpecialistsConfig>;

  // Set by the scene.
  engine::Ref<engine::GameObject> _visual;
  engine::Ref<engine::RectTransform> _popupAreaRect;
  engine::Ref<ui::Button> _closeAreaButton;
  engine::Ref<engine::RectTransform> _cardBubbleRect, _cardTailRect;
  engine::Ref<ui::Text> _cardDescriptionText;
  engine::Vector2 _cardOffset{0, 10};
  engine::Ref<engine::RectTransform> _businessBubbleRect, _businessTailRect;
  engine::Ref<ui::Text> _businessDescriptionText;
  engine::Vector2 _businessOffset{10, 0};
  engine::Ref<engine::RectTransform> _investmentBubbleRect, _investmentTailRect;
  engine::Ref<ui::Text> _investmentDescriptionText;
  engine::Vector2 _investmentOffset{-10, 0};

  void Awake() override;
  void OnDestroy() override;

  // Above a specialist card.
  void Open(ConfigPtr config, engine::RectTransform* anchor);
  // Beside a business screen's specialist button, with one more line (localized with the
  // arguments) under the description.
  void OpenForBusiness(ConfigPtr config, engine::RectTransform* anchor, const std::string& detailsLocalizationKey,
                       std::vector<std::string> detailsArguments);
  // Beside an investment's specialist button, likewise.
  void OpenForInvestment(ConfigPtr config, engine::RectTransform* anchor, const std::string& detailsLocalizationKey,
                         std::vector<std::string> detailsArguments);
  void Close();
  bool IsOpened() const;
  PopupMode CurrentMode() const { return _currentMode; }

 private:
  struct Bubble {
    engine::RectTransform* bubble;
    engine::RectTransform* tail;
    ui::Text* text;
    engine::Vector2 offset;
  };
  Bubble BubbleOf(PopupMode mode) const;
  void OpenInMode(PopupMode mode, ConfigPtr config, engine::RectTransform* anchor, const std::string& key,
                  std::vector<std::string> arguments);
  void ShowPopup(engine::RectTransform& anchor);
  void Place(const Bubble& bubble, engine::RectTransform& anchor) const;
  std::string InfoText() const;
  void SetBubblesActive(bool active);

  ConfigPtr _currentConfig;
  std::string _currentDetailsLocalizationKey;
  std::vector<std::string> _currentDetailsArguments;
  PopupMode _currentMode = PopupMode::Card;
  base::Event<>::Id _languageChangedId = 0;
};

}  // namespace IAP::UI

#pragma once
// Asks for a rating after a single money change (earned or spent) at least as large as the
// threshold. The highest star and the button open the store page and end the prompt for good;
// any other choice multiplies the threshold. Saved after each close or rating, and at pause and
// quit.
#include <memory>
#include <string>
#include <vector>

#include "core/signals/signal_bus.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progression/rate_us/rate_us_config.h"

namespace Services {
class SaveDataService;
}

namespace Popups {

class RateUsPopup : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  std::shared_ptr<const GameConfigs::RateUsConfig> _config;
  engine::Ref<engine::GameObject> _popup;  // what is shown and hidden
  engine::Ref<ui::Text> _topText, _bottomText, _buttonText;
  std::vector<engine::Ref<ui::Image>> _stars;
  std::vector<engine::Ref<ui::Button>> _starButtons;
  engine::Ref<ui::Button> _button, _closeButton;
  std::string _starOn, _starOff;

  void Construct(di::Container& container) override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void OpenPopUp();
  void OnStarClick(int star);
  void OnButtonClick();
  void RateUs();
  void ClosePopup();
  void SignalBus_ChangeCurrencyValue(double value);

  bool IsOpen() const;
  bool CanBeEnabled() const { return _canBeEnabled; }
  double MoneyNeeded() const { return _moneyNeeded; }

 private:
  void Save();
  void Hide();
  void SetTexts(const char* header, const char* description);

  Services::SaveDataService* _saveDataService = nullptr;
  bool _isMaxStars = false;
  bool _canBeEnabled = true;
  double _moneyNeeded = 0;
  bool _started = false;
  SignalBusLogic::SignalSubscription _subscription;
};

}  // namespace Popups

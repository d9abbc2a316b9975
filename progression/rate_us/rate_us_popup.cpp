/*
 * Watches every money change and opens a star prompt when one is large enough. Start settles the
 * threshold and the flag from the save or the config, then subscribes, wires the buttons and hides
 * the popup. A tapped star is remembered in _isMaxStars, and the button reads it to choose between
 * RateUs and ClosePopup. Both of those change the state first, then save it and hide the popup.
 */
#include "progression/rate_us/rate_us_popup.h"

#include <cmath>

#include "core/localization/localization_keys.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "progression/rate_us/rate_us_save.h"

namespace Popups {

using Keys = Game::Localization::LocalizationKeys::Popups::RateUsPopup;
using SignalBusLogic::SignalBus;
using SignalBusLogic::SignalNames::CHANGE_CURRENCY_VALUE;

void RateUsPopup::Construct(di::Container& container) {
  _saveDataService = container.TryResolve<Services::SaveDataService>();
}

void RateUsPopup::Start() {
  const GameConfigs::RateUsConfig config = _config ? *_config : GameConfigs::RateUsConfig{};
  _moneyNeeded = config.MoneyNeededToTriggerPopup;
  _canBeEnabled = true;
  if (_saveDataService)
    if (auto data = Services::LoadRateUsSettings(*_saveDataService)) {
      _moneyNeeded = data->Money;
      _canBeEnabled = data->CanBeEnabled;
    }
  // A threshold that is not a positive number would open the prompt on every change.
  if (!(_moneyNeeded > 0) || !std::isfinite(_moneyNeeded)) _moneyNeeded = config.MoneyNeededToTriggerPopup;
  // Subscribed only once the threshold is settled: a change heard earlier would be measured
  // against the initial 0.
  _subscription = SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
      CHANGE_CURRENCY_VALUE, [this](const Services::MoneyMovementArgs& args) { SignalBus_ChangeCurrencyValue(args.Value); });
  for (size_t i = 0; i < _starButtons.size(); ++i)
    if (_starButtons[i]) _starButtons[i]->onClick.AddListener([this, i] { OnStarClick(static_cast<int>(i)); });
  if (_button) _button->onClick.AddListener([this] { OnButtonClick(); });
  if (_closeButton) _closeButton->onClick.AddListener([this] { ClosePopup(); });
  _started = true;
  Hide();
}

void RateUsPopup::SignalBus_ChangeCurrencyValue(double value) {
  if (_canBeEnabled && std::abs(value) >= _moneyNeeded) OpenPopUp();
}

bool RateUsPopup::IsOpen() const { return _popup && _popup->activeSelf(); }

void RateUsPopup::SetTexts(const char* header, const char* description) {
  if (_topText) _topText->SetText(loc::GetText(header));
  if (_bottomText) _bottomText->SetText(loc::GetText(description));
  if (_buttonText) _buttonText->SetText(loc::GetText(Keys::Rate));
}

void RateUsPopup::OpenPopUp() {
  if (_popup) _popup->SetActive(true);
  SetTexts(Keys::Header1, Keys::Description1);
  for (const auto& star : _stars)
    if (star) star->SetSprite(_starOff);
  // Forgets the last choice, so the button closes the prompt until the highest star is tapped
  // again.
  _isMaxStars = false;
}

void RateUsPopup::OnStarClick(int star) {
  for (size_t i = 0; i < _stars.size(); ++i)
    if (_stars[i]) _stars[i]->SetSprite(static_cast<int>(i) <= star ? _starOn : _starOff);
  // Indexes start at 0: with five stars, index 4 is the maximum, while index 2 lights three stars
  // and leaves this false.
  _isMaxStars = star == static_cast<int>(_stars.size()) - 1;
  if (_isMaxStars)
    SetTexts(Keys::Header3, Keys::Description3);
  else
    SetTexts(Keys::Header2, Keys::Description2);
}

void RateUsPopup::OnButtonClick() {
  if (_isMaxStars)
    RateUs();
  else
    ClosePopup();
}

void RateUsPopup::RateUs() {
  // Cleared before Save so that the record carries it.
  _canBeEnabled = false;
  engine::Application::OpenURL("market://details?id=" + std::string(engine::Application::identifier()));
  Save();
  Hide();
}

void RateUsPopup::ClosePopup() {
  const float multiplier = _config ? _config->Multiplier : GameConfigs::RateUsConfig{}.Multiplier;
  // With the default config, the first close raises 1,000,000 to 5,000,000 and the next one to
  // 25,000,000.
  _moneyNeeded *= multiplier;
  Save();
  Hide();
}

void RateUsPopup::Hide() {
  if (_popup) _popup->SetActive(false);
}

void RateUsPopup::Save() {
  // Before Start the fields hold their initial values, and a pause then would write a threshold of
  // 0 over the saved one.
  if (_saveDataService && _started) Services::SaveRateUsSettings(*_saveDataService, _moneyNeeded, _canBeEnabled);
}

void RateUsPopup::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void RateUsPopup::OnApplicationQuit() { Save(); }

// The handler captures this, so the subscription must end with the object.
void RateUsPopup::OnDestroy() { _subscription.Reset(); }

}  // namespace Popups

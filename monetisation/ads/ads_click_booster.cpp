/*
 * Runs a timed boost of the tap income. OnAdComplete starts it, Update drains the time frame by
 * frame, and EndBoost puts the classic tap value back; the offer and the running view swap places
 * at both ends. The two button components below hold no timer and just follow signals. The
 * handlers capture `this`, so the subscriptions are dropped in OnDestroy.
 */
#include "monetisation/ads/ads_click_booster.h"

#include <cmath>

#include "core/format/format_utility.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/signals/signal_names.h"
#include "economy/income/income.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/engine/engine.h"
#include "platform/localization/localization.h"

namespace Ads {

using namespace SignalBusLogic;

namespace {
void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void AdsClickBooster::Construct(di::Container& container) {
  // Either may stay null: without the controller RewardedOfferable is false, and without the
  // config BoostDuration falls back to the local default.
  _adsController = container.TryResolve<AdsController>();
  _adsRemoteConfig = container.TryResolve<Services::AdsRemoteConfig>();
}

float AdsClickBooster::BoostDuration() const {
  const float remote =
      _adsRemoteConfig && _adsRemoteConfig->IsInitialized() ? _adsRemoteConfig->ClickBoostDuration() : 0;
  // Not above 0 or not finite would divide the bar's fill by nothing; the local value applies.
  return std::isfinite(remote) && remote > 0 ? remote : DefaultBoostSeconds;
}

bool AdsClickBooster::RewardedOfferable() const {
  return _adsController && _adsController->IsBoostTapAvailable() && _adsController->IsRewardReady();
}

void AdsClickBooster::Start() {
  RefreshDurationText();
  SetShown(_boosterOn, false);
  SetShown(_boosterOff, AdButtonsController::CheckInternetConnection() && RewardedOfferable());
  // The income announced its first level's value before this listened: the offer shows it from the start.
  if (_income) ShowBoostedValue(_income->ClickValueAfterBoost());
  _clickBoostValue = SignalBus<SignalArgs<float>>::SubscribeScoped(
      SignalNames::CHANGE_CLICK_BOOST_VALUE, [this](const SignalArgs<float>& a) { ShowBoostedValue(a.Value); });
  // A level reached during a boost sets the boosted value again; outside a boost the tap value is
  // left alone.
  _newLevel = SignalBus<SignalArgs<int>>::SubscribeScoped(SignalNames::NEW_LEVEL, [this](const SignalArgs<int>&) {
    if (_isBoostRunning && _income) _income->SetClickBoostValue();
  });
  _internetChanged = SignalBus<SignalArgs<bool>>::SubscribeScoped(
      SignalNames::INTERNET_CONNECTION_CHANGED, [this](const SignalArgs<bool>& a) {
        // This handler can show the offer but not hide it; an offline report leaves it as it was.
        if (!a.Value || _isBoostRunning || !RewardedOfferable()) return;
        SetShown(_boosterOff, true);
        RefreshDurationText();
      });
  _languageChangedId = loc::Localization::Current().LanguageChanged().Add([this] { RefreshDurationText(); });
}

void AdsClickBooster::OnDestroy() {
  _clickBoostValue.Reset();
  _newLevel.Reset();
  _internetChanged.Reset();
  loc::Localization::Current().LanguageChanged().Remove(_languageChangedId);
}

void AdsClickBooster::OnAdComplete() {
  SetShown(_boosterOn, true);
  SetShown(_boosterOff, false);
  _isBoostRunning = true;
  // The length is read once per boost and kept, so a config change midway cannot make the bar
  // jump: with 30 seconds, after 12 the fill is 18 / 30 = 0.6. Completing another ad during a
  // boost starts the full time again instead of adding to it.
  _timeLeft = _duration = BoostDuration();
  if (_income) _income->SetClickBoostValue();
}

void AdsClickBooster::Update() {
  if (!_isBoostRunning) return;
  _timeLeft -= engine::Time::DeltaTime();
  // Below 0 reads 0: the last frame overshoots.
  const float shown = std::max(0.0f, _timeLeft);
  if (_timerText)
    _timerText->SetText(std::to_string(static_cast<int>(std::lround(shown))) + " " +
                        loc::Localization::Current().GetText("Income.BoostButton.TimeLeft"));
  if (_fillImage) _fillImage->SetFillAmount(shown / _duration);
  // Checked after the text and bar are drawn, so the last frame of a boost shows 0 and an empty
  // bar.
  if (_timeLeft <= 0) EndBoost();
}

void AdsClickBooster::EndBoost() {
  _isBoostRunning = false;
  if (_income) _income->SetClassicClick();
  SetShown(_boosterOn, false);
  SetShown(_boosterOff, AdButtonsController::CheckInternetConnection());
  RefreshDurationText();
}

void AdsClickBooster::ShowBoostedValue(float value) {
  const std::string text = Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$") + " " +
                           loc::Localization::Current().GetText("Income.BoostButton.ProfitPerClick");
  if (_clickValueText) _clickValueText->SetText(text);
  if (_clickValueAdButtonText) _clickValueAdButtonText->SetText(text);
}

// The cast drops the fraction, so 45.9 seconds reads 45.
void AdsClickBooster::RefreshDurationText() {
  if (_boostDurationText)
    _boostDurationText->SetText(
        loc::Localization::Current().GetText("Income.BoostButton.Time", static_cast<int>(BoostDuration())));
}

void InternetConnectionBoosterButton::Awake() {
  _internetChanged = SignalBus<SignalArgs<bool>>::SubscribeScoped(
      SignalNames::INTERNET_CONNECTION_CHANGED, [this](const SignalArgs<bool>& a) {
        if (!BoostRunning() && IsAdLoaded) SetShown(_adsButton, true);
        if (!a.Value) {
          // Going offline forgets the loaded ad. A returning connection alone therefore does not
          // bring the button back; the next AD_LOADED outside a boost does.
          IsAdLoaded = false;
          SetShown(_adsButton, false);
        }
      });
  _adLoaded = SignalBus<EventArgs>::SubscribeScoped(SignalNames::AD_LOADED, [this](const EventArgs&) {
    if (BoostRunning() || !AdButtonsController::CheckInternetConnection()) return;
    SetShown(_adsButton, true);
    IsAdLoaded = true;
  });
  _adShowed = SignalBus<EventArgs>::SubscribeScoped(SignalNames::AD_SHOWED, [this](const EventArgs&) {
    SetShown(_adsButton, false);
    IsAdLoaded = false;
  });
}

void InternetConnectionBoosterButton::OnDestroy() {
  _internetChanged.Reset();
  _adLoaded.Reset();
  _adShowed.Reset();
}

// Nothing is set here directly: the button keeps its scene state until the first connectivity
// signal arrives.
void InternetConnectionButton::Awake() {
  _internetChanged = SignalBus<SignalArgs<bool>>::SubscribeScoped(
      SignalNames::INTERNET_CONNECTION_CHANGED, [this](const SignalArgs<bool>& a) { SetShown(_adsButton, a.Value); });
}

}  // namespace Ads

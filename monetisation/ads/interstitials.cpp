#include "monetisation/ads/interstitials.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/format/format_utility.h"
#include "core/money/money_movement.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "economy/portfolio_income.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/iap/shop/iap_shop_ui.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/localization/localization.h"

namespace Ads {

namespace {

// The crash-step scenario: the timed interstitial's reward popup shown with a reward, taken.
constexpr double kScenarioReward = 1000;

[[maybe_unused]] const bool kRegistered = Exchanges::ExchangeKinds::Register(
    {"interstitial_reward",
     [](Exchanges::ExchangeBed& bed) { bed.Scene.FindObjectOfType<InterstitialRewardPopup>(true)->Show(kScenarioReward); },
     [](Exchanges::ExchangeBed& bed) { bed.Scene.FindObjectOfType<InterstitialRewardPopup>(true)->Take(); },
     [](Exchanges::ExchangeBed& bed) {
       return std::vector<bool>{bed.Container.Resolve<PlayerWallet>().BalanceValue() >= kScenarioReward};
     }});

}  // namespace

using namespace SignalBusLogic;
using Log = engine::Log;

// ---- countdown popup

void InterstitialCountdownPopup::Awake() {
  MoveTo(_hidePoint);
  if (_countdownPopup) _countdownPopup->SetActive(false);
}

void InterstitialCountdownPopup::MoveTo(engine::Vector2 point) {
  if (_countdownPopup) _countdownPopup->rectTransform()->anchoredPosition = point;
}

void InterstitialCountdownPopup::SetText(int seconds) {
  if (_timerText) _timerText->SetText(loc::Localization::Current().GetText(TimerTextKey, seconds));
}

engine::Routine InterstitialCountdownPopup::Countdown(int seconds) {
  // A count below 0 reads as 0: the panel shows 1 and leaves at once.
  seconds = std::max(0, seconds);
  MoveTo(_hidePoint);
  SetText(seconds + 1);
  if (_countdownPopup) _countdownPopup->SetActive(true);
  MoveTo(_showPoint);
  co_await engine::WaitForSecondsRealtime{_showDuration};
  for (int i = seconds; i >= 1; --i) {
    SetText(i);
    co_await engine::WaitForSecondsRealtime{1};
  }
  MoveTo(_hidePoint);
  co_await engine::WaitForSecondsRealtime{_hideDuration};
  if (_countdownPopup) _countdownPopup->SetActive(false);
}

// ---- reward popup

void InterstitialRewardPopup::Construct(di::Container& container) {
  _exchanges = Exchanges::ExchangeRunner::From(container);
}

void InterstitialRewardPopup::Awake() {
  if (_takeButton) _takeButton->onClick.AddListener([this] { Take(); });
  if (_goToShopButton) _goToShopButton->onClick.AddListener([this] { GoToShop(); });
  if (_rewardPopup) _rewardPopup->SetActive(false);
}

void InterstitialRewardPopup::Show(double reward) {
  if (_rewardPopup) _rewardPopup->SetActive(true);
  _rewardAmount = reward;
  if (_rewardCountText)
    _rewardCountText->SetText(Extensions::FormatUtility::FormatWithMetricSuffix(reward, "N2", "$"));
}

void InterstitialRewardPopup::Take() {
  std::vector<Services::MoneyMovementArgs> money;
  if (_rewardAmount != 0) {
    Services::MoneyMovementPart part;
    part.Source = std::string(Services::MoneyMovementCatalog::SourceAdReward);
    part.SourceDetail1 = "interstitial_reward";
    part.SourceDetail2 = std::string(Services::MoneyMovementCatalog::TypeReward);
    part.SignedAmount = _rewardAmount;
    money.emplace_back(part, false);
  }
  _exchanges.Run({.Kind = "interstitial_reward",
                  .Money = std::move(money),
                  .Execute = [this] { _rewardAmount = 0; },
                  .After = [this] {
                    OnRewardGiven.Invoke();
                    if (_rewardPopup) _rewardPopup->SetActive(false);
                  }});
}

void InterstitialRewardPopup::GoToShop() {
  Take();
  if (IAP::UI::IAPShopUI* shop = _shopScreen.get()) shop->OpenAndScrollTo(shop->NoAdsContainer());
}

// ---- scheduler

void TimedInterstitialController::Construct(di::Container& container) {
  _adsController = container.TryResolve<AdsController>();
  _adsRemoteConfig = container.TryResolve<Services::AdsRemoteConfig>();
  _myCompanies = container.TryResolve<IPortfolioIncome>();
}

bool TimedInterstitialController::Classic() const {
  return !_adsRemoteConfig || _adsRemoteConfig->IsClassicInterstitialMode();
}

void TimedInterstitialController::Start() {
  if (_adsController) {
    _shownId = _adsController->OnTimedInterstitialShown().Add([this] {
      Log::Info("[Timed Interstitial] Interstitial shown");
      _isInterstitialShown = true;
    });
    _closedId = _adsController->OnTimedInterstitialClosed().Add([this] {
      Log::Info("[Timed Interstitial] Interstitial closed");
      if (!_isInterstitialShowing) return;
      _isInterstitialShowing = false;
      // Only an interstitial that was on screen earns the reward; a failed show starts over.
      if (_adsRemoteConfig && _adsRemoteConfig->IsRewardedTimedInterstitialMode() && _isInterstitialShown)
        GiveReward();
      else
        ResetCooldown();
      _isInterstitialShown = false;
    });
    _restartedId = _adsController->OnInterstitialIntervalRestarted().Add([this] {
      if (_isInitialized && !Classic()) ResetCooldown();
    });
  }
  if (_rewardPopup)
    _rewardGivenId = _rewardPopup->OnRewardGiven.Add([this] {
      _isRewardPopupOpened = false;
      _isRewardGiven = true;
      ResetCooldown();
    });
  if (_adsRemoteConfig) _configId = _adsRemoteConfig->OnConfigLoaded().Add([this] { Initialize(); });
  Initialize();
}

void TimedInterstitialController::OnDestroy() {
  if (_adsController) {
    _adsController->OnTimedInterstitialShown().Remove(_shownId);
    _adsController->OnTimedInterstitialClosed().Remove(_closedId);
    _adsController->OnInterstitialIntervalRestarted().Remove(_restartedId);
  }
  if (_adsRemoteConfig) _adsRemoteConfig->OnConfigLoaded().Remove(_configId);
  if (_rewardPopup) _rewardPopup->OnRewardGiven.Remove(_rewardGivenId);
}

void TimedInterstitialController::Initialize() {
  if (_isInitialized || Classic()) return;
  _nextInterstitialTime = engine::Time::GameTime() + static_cast<float>(_adsRemoteConfig->FirstTimedInterstitialInterval());
  _timedInterstitialRoutine = StartCoroutine(Poll());
  _timedInterstitialRewardPercent = _adsRemoteConfig->TimedInterstitialRewardPercent();
  _countdownSeconds = _adsRemoteConfig->InterstitialPopupCountdown();
  _isInitialized = true;
  Log::Info("[Timed Interstitial] Initialized");
}

engine::Routine TimedInterstitialController::Poll() {
  while (true) {
    co_await engine::WaitForSeconds{_checkInterval};
    if (CanStart()) _sequence = StartCoroutine(Sequence());
  }
}

bool TimedInterstitialController::CanStart() const {
  // The controller shows no interstitial before the tutorial's end: a countdown then would
  // announce an ad that never comes.
  return !Classic() && !_isCountdownRunning && !_isInterstitialShowing && !_isRewardPopupOpened && _hasFocus &&
         engine::Time::GameTime() >= _nextInterstitialTime && _adsController &&
         _adsController->IsTutorialFinished() && _adsController->IsInterstitialReady();
}

engine::Routine TimedInterstitialController::Sequence() {
  _isCountdownRunning = true;
  if (_countdownPopup) co_await _countdownPopup->Countdown(_countdownSeconds);
  _isCountdownRunning = false;
  if (!_adsController || !_adsController->IsInterstitialReady() || !_adsController->IsInterstitialSdkReady()) {
    ResetCooldown();
    co_return;
  }
  _isRewardGiven = false;
  _isInterstitialShowing = true;
  _isInterstitialShown = false;
  Log::Info("[Timed Interstitial] Showing interstitial");
  // A request the controller declines (the tutorial still runs) raises nothing: start over
  // rather than wait for a close that never comes.
  if (!_adsController->ShowTimedInterstitial()) {
    _isInterstitialShowing = false;
    ResetCooldown();
  }
}

void TimedInterstitialController::ResetCooldown() {
  const int interval = _adsRemoteConfig ? _adsRemoteConfig->InterstitialInterval() : 0;
  _nextInterstitialTime = engine::Time::GameTime() + static_cast<float>(interval);
  Log::Info("[Timed Interstitial] Cooldown reset. Next interstitial in " + std::to_string(interval) + " sec");
}

double TimedInterstitialController::RewardAmount(float incomePerHour, int percent) {
  return static_cast<double>(incomePerHour * static_cast<float>(percent)) / 100.0 + 3000.0;
}

void TimedInterstitialController::GiveReward() {
  if (_isRewardGiven) return;
  if (!_rewardPopup) {
    ResetCooldown();
    return;
  }
  _isRewardPopupOpened = true;
  _rewardPopup->Show(RewardAmount(_myCompanies ? _myCompanies->GetTotalIncomePerHour() : 0.0f,
                                  _timedInterstitialRewardPercent));
}

// ---- button trigger

void InterstitialButton::Construct(di::Container& container) { _adsController = container.TryResolve<AdsController>(); }

void InterstitialButton::Awake() {
  if (_button)
    _listener = _button->onClick.AddListener([this] {
      if (_hasFocus && _adsController) _adsController->TryShowButtonInterstitial(_placement);
    });
}

void InterstitialButton::OnDestroy() {
  if (_button && _listener) _button->onClick.RemoveListener(_listener);
}

void InterstitialAds::Awake() {
  _buttonInitialized = SignalBus<SignalArgs<ui::Button*>>::SubscribeScoped(
      SignalNames::INTERSTITIAL_AD_BUTTON_INITIALIZED, [this](const SignalArgs<ui::Button*>&) { ++_buttons; });
}

// ---- cooldown counter

void InterstitialCooldownManager::Construct(di::Container& container) {
  _saveDataService = container.TryResolve<Services::SaveDataService>();
}

void InterstitialCooldownManager::Update() {
  if (_settings) _elapsed = std::min(_settings->CooldownSeconds, _elapsed + engine::Time::UnscaledDeltaTime());
}

void InterstitialCooldownManager::OnApplicationPause(bool paused) {
  if (paused)
    Save();
  else
    Load();
}

void InterstitialCooldownManager::Load() {
  if (!_settings) {
    Log::Error("[InterstitialCooldownManager] Settings not assigned!");
    return;
  }
  float elapsed = 0;
  if (_saveDataService)
    if (auto data = _saveDataService->LoadData<InterstitialCooldownData>(FileName)) elapsed = data->ElapsedTime;
  _elapsed = std::isfinite(elapsed) ? std::clamp(elapsed, 0.0f, _settings->CooldownSeconds) : 0.0f;
}

void InterstitialCooldownManager::Save() {
  if (_saveDataService) _saveDataService->SaveData(InterstitialCooldownData{_elapsed}, FileName);
}

}  // namespace Ads

#pragma once
// Interstitials beyond the controller: the timed scheduler with its countdown and reward popups
// (remote "ads_interstitial_mode" 1 and 2), the per-button trigger, and two components kept as
// the scene has them though nothing drives them.
#include <string>

#include "core/signals/signal_bus.h"
#include "economy/exchange/exchange.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/json/record.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

class IPortfolioIncome;
namespace IAP::UI {
class IAPShopUI;
}
namespace Services {
class AdsRemoteConfig;
class SaveDataService;
}  // namespace Services

namespace Ads {

class AdsController;

// Slides in, counts down whole seconds of real time, slides out.
class InterstitialCountdownPopup : public engine::Behaviour {
 public:
  static constexpr const char* TimerTextKey = "Popup.InterstitialCountdownPopup.TimerText";

  // Set by the scene.
  engine::GameObject* _countdownPopup = nullptr;
  engine::Vector2 _showPoint{}, _hidePoint{};
  float _showDuration = 0.3f, _hideDuration = 0.3f;
  ui::Text* _timerText = nullptr;

  void Awake() override;
  // Runs the countdown; a count not above 0 shows 1 and leaves at once.
  engine::Routine Countdown(int seconds);

 private:
  void SetText(int seconds);
  void MoveTo(engine::Vector2 point);
};

// Offers the timed interstitial's money reward; the take pays it once.
class InterstitialRewardPopup : public engine::Behaviour, public di::IInjectable {
 public:
  engine::GameObject* _rewardPopup = nullptr;
  ui::Text* _rewardCountText = nullptr;
  ui::Button* _takeButton = nullptr;
  ui::Button* _goToShopButton = nullptr;
  engine::Ref<IAP::UI::IAPShopUI> _shopScreen;  // set once the shop is built

  void Construct(di::Container& container) override;
  void Awake() override;
  void Show(double reward);
  void Take();
  // Pays the reward as Take does, then opens the shop at No Ads: the popup, above every screen,
  // would hide the shop if it stayed.
  void GoToShop();
  bool IsOpen() const { return _rewardPopup && _rewardPopup->activeSelf(); }
  double RewardAmount() const { return _rewardAmount; }

  base::Event<> OnRewardGiven;

 private:
  Exchanges::ExchangeRunner _exchanges;
  double _rewardAmount = 0;
};

class TimedInterstitialController : public engine::Behaviour, public di::IInjectable {
 public:
  InterstitialCountdownPopup* _countdownPopup = nullptr;  // set by the scene
  InterstitialRewardPopup* _rewardPopup = nullptr;
  float _checkInterval = 5;

  void Construct(di::Container& container) override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override { _hasFocus = focused; }

  float NextInterstitialTime() const { return _nextInterstitialTime; }
  bool IsInitialized() const { return _isInitialized; }
  // The money the reward popup offers for the portfolio's hourly income.
  static double RewardAmount(float incomePerHour, int percent);

 private:
  void Initialize();
  engine::Routine Poll();
  engine::Routine Sequence();
  bool CanStart() const;
  void ResetCooldown();
  void GiveReward();
  bool Classic() const;

  AdsController* _adsController = nullptr;
  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;
  IPortfolioIncome* _myCompanies = nullptr;
  engine::Coroutine _timedInterstitialRoutine, _sequence;
  bool _isCountdownRunning = false, _isInterstitialShowing = false, _isRewardPopupOpened = false;
  bool _isRewardGiven = false, _isInitialized = false, _isInterstitialShown = false, _hasFocus = true;
  int _timedInterstitialRewardPercent = 0, _countdownSeconds = 0;
  float _nextInterstitialTime = 0;
  base::Event<>::Id _shownId = 0, _closedId = 0, _restartedId = 0, _configId = 0, _rewardGivenId = 0;
};

// A button that asks for an interstitial with its placement (classic mode only).
class InterstitialButton : public engine::Behaviour, public di::IInjectable {
 public:
  ui::Button* _button = nullptr;
  std::string _placement;

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override { _hasFocus = focused; }

 private:
  AdsController* _adsController = nullptr;
  int _listener = 0;
  bool _hasFocus = true;
};

// Collects buttons announced by "InterstitialAdButtonInitialized", which nothing fires.
class InterstitialAds : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override { _buttonInitialized.Reset(); }
  void OnButtonClicked() {}

 private:
  SignalBusLogic::SignalSubscription _buttonInitialized;
  int _buttons = 0;
};

struct InterstitialAdSettings {
  float CooldownSeconds = 90;
};

struct InterstitialCooldownData {
  float ElapsedTime = 0;
};
SERIAL_RECORD(InterstitialCooldownData, ElapsedTime)

// Counts unscaled time up to the cooldown and keeps it in "Interstitial_LastTime"; nothing asks it.
class InterstitialCooldownManager : public engine::Behaviour, public di::IInjectable {
 public:
  static constexpr const char* FileName = "Interstitial_LastTime";
  const InterstitialAdSettings* _settings = nullptr;  // set by the scene

  void Construct(di::Container& container) override;
  void Start() override { Load(); }
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Save(); }
  float ElapsedTime() const { return _elapsed; }

 private:
  void Load();
  void Save();
  Services::SaveDataService* _saveDataService = nullptr;
  float _elapsed = 0;
};

}  // namespace Ads

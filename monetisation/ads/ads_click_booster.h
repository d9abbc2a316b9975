#pragma once
// The tap booster of the Income tab: after a rewarded ad the tap pays the level's boosted value
// for "click_boost_duration" seconds of frame time, with a countdown and a draining bar; and the
// two components that show or hide ad buttons by connectivity.
#include "core/signals/signal_bus.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

class Income;
namespace Services {
class AdsRemoteConfig;
}

namespace Ads {

class AdsController;

class AdsClickBooster : public engine::Behaviour, public di::IInjectable {
 public:
  // Used when the remote value is unset, not above 0 or not finite.
  static constexpr float DefaultBoostSeconds = 30;

  // Set by the scene.
  ui::Image* _fillImage = nullptr;
  ui::Text* _timerText = nullptr;
  ui::Text* _clickValueText = nullptr;
  ui::Text* _clickValueAdButtonText = nullptr;
  engine::GameObject* _boosterOn = nullptr;
  engine::GameObject* _boosterOff = nullptr;
  ui::Text* _boostDurationText = nullptr;
  Income* _income = nullptr;

  void Construct(di::Container& container) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The reward of "click_booster".
  void OnAdComplete();
  bool IsBoostRunning() const { return _isBoostRunning; }
  float BoostDuration() const;
  float TimeLeft() const { return _timeLeft; }

 private:
  bool RewardedOfferable() const;
  void RefreshDurationText();
  // The boosted tap value on the offer and on the running view.
  void ShowBoostedValue(float value);
  void EndBoost();

  AdsController* _adsController = nullptr;
  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;
  bool _isBoostRunning = false;
  float _timeLeft = 0, _duration = 0;
  SignalBusLogic::SignalSubscription _clickBoostValue, _newLevel, _internetChanged;
  base::Event<>::Id _languageChangedId = 0;
};

// Hides the booster's ad button while the internet is unreachable.
class InternetConnectionBoosterButton : public engine::Behaviour {
 public:
  engine::GameObject* _adsButton = nullptr;
  AdsClickBooster* _adsClickBooster = nullptr;
  bool IsAdLoaded = false;

  void Awake() override;
  void OnDestroy() override;

 private:
  bool BoostRunning() const { return _adsClickBooster && _adsClickBooster->IsBoostRunning(); }
  SignalBusLogic::SignalSubscription _internetChanged, _adLoaded, _adShowed;
};

// Shows its ad button exactly while the connectivity poll reports the internet reachable.
class InternetConnectionButton : public engine::Behaviour {
 public:
  engine::GameObject* _adsButton = nullptr;

  void Awake() override;
  void OnDestroy() override { _internetChanged.Reset(); }

 private:
  SignalBusLogic::SignalSubscription _internetChanged;
};

}  // namespace Ads

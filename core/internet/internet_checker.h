#pragma once
// The internet gate. When the remote key "internet_connection_required" is on, the game must not
// be played offline: the gate then reads the device's reachability about once a second of real
// time and, while there is none, shows NoInternetPopup and reports itself blocked (the hourly
// payout pays nothing meanwhile). With the key off it never tests and never blocks. The remote
// value is taken once per scene, when the configuration has loaded; users poll IsBlocked().
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class AdsRemoteConfig;
}
class NoInternetPopup;

class InternetChecker : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  NoInternetPopup* _noInternetPopup = nullptr;
  float _checkInterval = 1.0f;  // real seconds between two tests

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  // True while the popup is up.
  bool IsBlocked() const { return _isBlocked; }
  // The popup's retry: once configured with the key on, reports the press and tests at once.
  void RequestCheck();

 private:
  void ApplyConfig();
  void CheckConnection();
  void SetBlocked(bool blocked);
  bool IsActiveGate() const { return _isConfigured && _featureEnabled; }

  // Without the remote configuration the gate is never configured, so it never blocks.
  Services::AdsRemoteConfig* _remoteConfig = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  engine::Ref<NoInternetPopup> _subscribedPopup;
  base::Event<>::Id _retryListener = 0;
  base::Event<>::Id _configListener = 0;

  bool _isBlocked = false;
  bool _featureEnabled = false;
  bool _isConfigured = false;
  bool _isPaused = false;
  // The engine reports focus only by its callbacks; a scene is loaded in the foreground.
  bool _hasFocus = true;
  bool _checkRequested = false;
  float _nextCheckTime = 0;
};

/*
 * Runs a small state machine: the loaded configuration switches the gate on or off, and while it
 * is on, Update tests the connection when the interval has passed or a test was requested. Timer,
 * retry button and configuration all end in CheckConnection, and SetBlocked alone changes the
 * blocked state and acts on the change.
 */
#include "core/internet/internet_checker.h"

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/internet/no_internet_popup.h"
#include "core/remote_config/ads_remote_config.h"
#include "platform/engine/application.h"
#include "platform/ui/event_system.h"

using AnalyticEvents::AnalyticEventNames;

void InternetChecker::Construct(di::Container& container) {
  _remoteConfig = container.TryResolve<Services::AdsRemoteConfig>();
  _analyticEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
}

void InternetChecker::Awake() {
  if (!_noInternetPopup) return;
  // Hidden here directly, because SetBlocked(false) returns early while the gate is still
  // unblocked.
  _noInternetPopup->SetVisible(false);
  _subscribedPopup = _noInternetPopup;
  _retryListener = _noInternetPopup->RetryRequested().Add([this] { RequestCheck(); });
}

void InternetChecker::Start() {
  if (!_remoteConfig) return;
  if (_remoteConfig->IsInitialized())
    ApplyConfig();
  else
    _configListener = _remoteConfig->OnConfigLoaded().Add([this] { ApplyConfig(); });
}

void InternetChecker::ApplyConfig() {
  // The listener id is 0 when Start applied an already loaded configuration; otherwise the
  // listener is removed so that a later load event does not apply the configuration again.
  if (_configListener) {
    _remoteConfig->OnConfigLoaded().Remove(_configListener);
    _configListener = 0;
  }
  _isConfigured = true;
  _featureEnabled = _remoteConfig->IsInternetConnectionRequired();
  if (_featureEnabled)
    CheckConnection();
  else
    SetBlocked(false);
}

void InternetChecker::Update() {
  if (!IsActiveGate() || _isPaused || !_hasFocus) return;
  if (_checkRequested || engine::Time::RealtimeSinceStartup() >= _nextCheckTime) CheckConnection();
}

void InternetChecker::CheckConnection() {
  _checkRequested = false;
  // Counted from this test, so a retry also postpones the timed one: tested at 12.4 with an
  // interval of 1, the next is due at 13.4.
  _nextCheckTime = engine::Time::RealtimeSinceStartup() + _checkInterval;
  // Only the device's reported state is read; no request goes out.
  SetBlocked(engine::Application::internetReachability() == engine::NetworkReachability::NotReachable);
}

void InternetChecker::SetBlocked(bool blocked) {
  // Repeated tests with the same result stop here, so one outage logs the popup event once, not
  // once per interval.
  if (blocked == _isBlocked) return;
  _isBlocked = blocked;
  if (!blocked) {
    if (_noInternetPopup) _noInternetPopup->SetVisible(false);
    return;
  }
  // A control left selected behind the popup would still take keyboard input.
  if (ui::EventSystem* events = ui::EventSystem::current()) events->SetSelectedGameObject(nullptr);
  if (_noInternetPopup) _noInternetPopup->SetVisible(true);
  if (_analyticEventsService) _analyticEventsService->LogEvent(AnalyticEventNames::NO_INTERNET_POPUP_SHOWN);
}

void InternetChecker::RequestCheck() {
  if (!IsActiveGate()) return;
  if (_analyticEventsService) _analyticEventsService->LogEvent(AnalyticEventNames::NO_INTERNET_RETRY_CLICKED);
  CheckConnection();
}

void InternetChecker::OnApplicationPause(bool paused) {
  _isPaused = paused;
  // Only a request is left for Update, which waits until the game is both unpaused and focused; a
  // pause and a focus callback together then cost one test.
  if (!paused && IsActiveGate()) _checkRequested = true;
}

void InternetChecker::OnApplicationFocus(bool focused) {
  _hasFocus = focused;
  if (focused && IsActiveGate()) _checkRequested = true;
}

void InternetChecker::OnDestroy() {
  // The listeners capture this object, so they must not outlive it.
  if (NoInternetPopup* popup = _subscribedPopup.get()) popup->RetryRequested().Remove(_retryListener);
  if (_remoteConfig && _configListener) _remoteConfig->OnConfigLoaded().Remove(_configListener);
}

/*
 * Ties the configuration load to the start-up sequence: StartInitialize listens for the end of the
 * load and starts it, and OnLoaded passes that event on as this module's own.
 */
#include "core/remote_config/remote_config_initializer.h"

#include "core/remote_config/ads_remote_config.h"
#include "platform/engine/log.h"

void RemoteConfigInitializer::Construct(di::Container& container) {
  _adsRemoteConfig = container.TryResolve<Services::AdsRemoteConfig>();
}

// The service outlives the boot scene: a listener left on it would outlive this module.
void RemoteConfigInitializer::OnDestroy() {
  if (_adsRemoteConfig && _loadedListener) _adsRemoteConfig->OnConfigLoaded().Remove(*_loadedListener);
  _loadedListener.reset();
}

bool RemoteConfigInitializer::IsInitialized() const {
  return !_adsRemoteConfig || _adsRemoteConfig->IsInitialized();
}

void RemoteConfigInitializer::StartInitialize() {
  if (!_adsRemoteConfig) {
    engine::Log::Warning(
        "[RemoteConfigInitializer] AdsRemoteConfig is not injected. Skipping remote config initialization.");
    _onInitialized.Invoke(*this);
    return;
  }
  // Added before Initialize, so that a load which ends at once is still heard; a repeated call
  // during the load adds no second listener.
  if (!_loadedListener) _loadedListener = _adsRemoteConfig->OnConfigLoaded().Add([this] { OnLoaded(); });
  _adsRemoteConfig->Initialize();
}

void RemoteConfigInitializer::OnLoaded() {
  if (_loadedListener) _adsRemoteConfig->OnConfigLoaded().Remove(*_loadedListener);
  _loadedListener.reset();
  _onInitialized.Invoke(*this);
}

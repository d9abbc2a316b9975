#pragma once
// Start-up module of the boot scene that runs the load of AdsRemoteConfig and reports done when
// the configuration has loaded, or at once when no AdsRemoteConfig was injected.
#include <optional>

#include "core/startup/initializer.h"
#include "platform/di/di.h"
#include "platform/engine/object.h"

namespace Services {
class AdsRemoteConfig;
}

class RemoteConfigInitializer : public engine::Behaviour, public di::IInjectable, public IInitializer {
 public:
  void Construct(di::Container& container) override;
  void OnDestroy() override;

  // True without a service, else once the service has loaded.
  bool IsInitialized() const override;
  base::Event<IInitializer&>& OnInitialized() override { return _onInitialized; }
  void StartInitialize() override;

 private:
  void OnLoaded();

  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;  // may be missing
  base::Event<IInitializer&> _onInitialized;
  std::optional<base::Event<>::Id> _loadedListener;
};

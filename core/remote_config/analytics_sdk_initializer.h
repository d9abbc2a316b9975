#pragma once
// Start-up module of the boot scene that brings up the analytics service family (analytics,
// remote configuration and crash reports share one application object and one prerequisite
// check). It reports done whatever the check finds. The first one created becomes Instance()
// and outlives the boot scene (it must sit on a root object); a later one removes its own
// object. AdsRemoteConfig waits for it, so the boot scene lists it before the
// remote-configuration module.
#include "core/startup/initializer.h"
#include "platform/engine/object.h"

class AnalyticsSdkInitializer : public engine::Behaviour, public IInitializer {
 public:
  // Set by the scene: announce analytics as available, and switch crash reports to treat
  // uncaught exceptions as fatal.
  bool _isAnalyticsEnabled = false;
  bool _isCrashReportingEnabled = false;

  // The one live module; null before the first is created and after it is destroyed.
  static AnalyticsSdkInitializer* Instance();

  void Awake() override;

  bool IsInitialized() const override { return _isInitialized; }
  base::Event<IInitializer&>& OnInitialized() override { return _onInitialized; }
  // Starts the start-up routine and returns.
  void StartInitialize() override;

 private:
  engine::Routine InitializeSdk();

  bool _isInitialized = false;
  base::Event<IInitializer&> _onInitialized;
  // The running start-up routine; kept, never waited for.
  engine::Coroutine _initializationTask;
};

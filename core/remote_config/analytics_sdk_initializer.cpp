/*
 * Brings up the application object that the analytics services share: Awake settles which module
 * is the live one, and StartInitialize runs the dependency check as a routine. A failed check or a
 * caught exception is only logged, so whoever waits for this module goes on and has to learn from
 * the application object whether the services can be used.
 */
#include "core/remote_config/analytics_sdk_initializer.h"

#include <exception>
#include <string>

#include "platform/base/strformat.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/remote_config/app.h"
#include "platform/sdk/remote_config/crash_reports.h"

namespace {

engine::Ref<AnalyticsSdkInitializer>& StoredInstance() {
  static engine::Ref<AnalyticsSdkInitializer> instance;
  return instance;
}

}  // namespace

AnalyticsSdkInitializer* AnalyticsSdkInitializer::Instance() { return StoredInstance().get(); }

void AnalyticsSdkInitializer::Awake() {
  // A duplicate leaves before it touches the stored reference, so the first module stays the live
  // one.
  if (AnalyticsSdkInitializer* live = Instance(); live && live != this) {
    engine::Destroy(&gameObject());
    return;
  }
  StoredInstance() = this;
  if (gameObject().parent())
    engine::Log::Warning("[" + std::string(sdk::App::ProductName) +
                         "] AnalyticsSdkInitializer is not on a root object and will not outlive its scene");
  engine::Engine::Current().Scenes().DontDestroyOnLoad(gameObject());
}

void AnalyticsSdkInitializer::StartInitialize() { _initializationTask = StartCoroutine(InitializeSdk()); }

engine::Routine AnalyticsSdkInitializer::InitializeSdk() {
  const std::string prefix = "[" + std::string(sdk::App::ProductName) + "] ";
  try {
    sdk::Task<sdk::DependencyStatus> check = sdk::App::CheckAndFixDependencies();
    co_await check;
    const sdk::DependencyStatus status = check.Result();
    if (status != sdk::DependencyStatus::Available) {
      engine::Log::Error(prefix + base::StrFormat("NOT READY: {0}", sdk::DependencyStatusName(status)));
    } else {
      sdk::App::DefaultInstance();  // creates the shared application object
      if (_isAnalyticsEnabled) engine::Log::Info(prefix + "Analytics is available");
      if (_isCrashReportingEnabled) {
        sdk::CrashReports::SetReportUncaughtExceptionsAsFatal(true);
        engine::Log::Info(prefix + "Crash reporting is available");
      }
      engine::Log::Info(prefix + "Initialized successfully");
    }
  } catch (const std::exception& e) {
    engine::Log::Error(prefix + "Init ERROR: " + e.what());
  }
  // Set after a failed check too, or AdsRemoteConfig would spend its full five seconds waiting;
  // set before the event so that listeners already see it.
  _isInitialized = true;
  _onInitialized.Invoke(*this);
}

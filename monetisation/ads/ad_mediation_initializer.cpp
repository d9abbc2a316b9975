#include "monetisation/ads/ad_mediation_initializer.h"

#include "core/analytics/attribution_tracker.h"
#include "platform/engine/log.h"
#include "platform/sdk/ads/ad_mediation.h"
#include "platform/sdk/attribution/attribution.h"

namespace Ads {

void AdMediationInitializer::StartInitialize() {
  if (_initStarted) return;
  _initStarted = true;
  if (!_managerAdObject) {
    engine::Log::Error("[" + std::string(sdk::AdMediation::ProductName) + "] Initialization failed: no manager object");
    Finish();
    return;
  }
  _initializedId = _managerAdObject->OnInitialized().Add([this] {
    StopListening();
    if (!_attributionAndroidKey.empty()) AnalyticEvents::AttributionTracker::Initialize(_attributionAndroidKey);
    Finish();
  });
  _failedId = _managerAdObject->OnInitializationFailed().Add([this](const std::string& error) {
    StopListening();
    engine::Log::Error("[" + std::string(sdk::AdMediation::ProductName) + "] Initialization failed: " + error);
    Finish();
  });
  sdk::MediationManagerBuilder builder = _managerAdObject->CreateBuilder();
  if (!_attributionAndroidKey.empty())
    builder.WithMediationExtras(std::string(sdk::Attribution::ProductName) + "_key", _attributionAndroidKey);
  builder.WithMediationExtras(DataProcessingExtra, "");
  builder.Build();
}

void AdMediationInitializer::StopListening() {
  if (!_managerAdObject) return;
  if (_initializedId) _managerAdObject->OnInitialized().Remove(_initializedId);
  if (_failedId) _managerAdObject->OnInitializationFailed().Remove(_failedId);
  _initializedId = _failedId = 0;
}

void AdMediationInitializer::Finish() {
  _isInitialized = true;
  _onInitialized.Invoke(*this);
}

}  // namespace Ads

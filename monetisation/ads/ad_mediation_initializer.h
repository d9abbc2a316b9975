#pragma once
// Start-up module of the boot scene that starts the ad-mediation service with its extras, then,
// on success, attribution. It reports done on success and failure alike.
#include <string>

#include "core/startup/initializer.h"
#include "platform/engine/object.h"

namespace sdk {
class MediationManagerObject;
}

namespace Ads {

class AdMediationInitializer : public engine::Behaviour, public IInitializer {
 public:
  // Set by the scene. The attribution keys are credentials: never logged.
  sdk::MediationManagerObject* _managerAdObject = nullptr;
  std::string _attributionAndroidKey;  // empty: no attribution extra, no attribution start
  std::string _attributionIosKey;      // read by nothing

  // The extra a network reads for its data-processing options; always sent, empty.
  static constexpr const char* DataProcessingExtra = "data_processing_options";

  bool IsInitialized() const override { return _isInitialized; }
  base::Event<IInitializer&>& OnInitialized() override { return _onInitialized; }
  // Once; a second call does nothing.
  void StartInitialize() override;
  void OnDestroy() override { StopListening(); }

 private:
  void StopListening();
  void Finish();

  bool _isInitialized = false;
  bool _initStarted = false;
  base::Event<IInitializer&> _onInitialized;
  base::Event<>::Id _initializedId = 0;
  base::Event<const std::string&>::Id _failedId = 0;
};

}  // namespace Ads

#include "progression/tutorial/tutorial_controller.h"

#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/wallet_save.h"

namespace Tutorial {

void TutorialController::Construct(di::Container& container) {
  _adsRemoteConfig = container.TryResolve<Services::AdsRemoteConfig>();
  _saveDataService = container.TryResolve<Services::SaveDataService>();
}

void TutorialController::Start() {
  if (!_adsRemoteConfig || !_adsRemoteConfig->IsTutorialEnabled()) {
    EnableAds();
    return;
  }
  if (!_saveDataService) return;
  if (auto data = SaveWrappers::LoadTutorialData(*_saveDataService)) {
    if (data->IsTutorialFinished) EnableAds();
  } else if (Services::LoadBalance(*_saveDataService)) {
    EnableAds();
  }
}

void TutorialController::SetTutorialStep(int step) {
  if (step > 50) {
    EnableAds();
    return;
  }
  _activeStep = step;
}

void TutorialController::EnableAds() {
  if (IsEnded()) return;
  _activeStep = EndedStep;
  SignalBusLogic::SignalBus<SignalBusLogic::EventArgs>::Fire(SignalBusLogic::SignalNames::TUTORIAL_ENDED);
}

}  // namespace Tutorial

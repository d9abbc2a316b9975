#pragma once
// The tutorial, as far as the end-of-tutorial switch: it ends at once when the remote switch is
// off, when the saved record says it is finished, or when there is no record but a saved
// balance (a player from before the tutorial). Ending fires "TutorialEnded", which lets the
// ads' banner and interstitials start. The steps themselves join with the tutorial screens.
#include "core/tutorial/tutorial_data.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace Services {
class AdsRemoteConfig;
class SaveDataService;
}  // namespace Services

namespace Tutorial {

class TutorialController : public engine::Behaviour, public di::IInjectable {
 public:
  static constexpr int EndedStep = 100;

  void Construct(di::Container& container) override;
  // After every creation step, so the ads hear the end of the tutorial.
  void Start() override;
  // The end-of-tutorial step: fires "TutorialEnded".
  void EnableAds();
  // Past the last step also ends it.
  void SetTutorialStep(int step);

  int ActiveStep() const { return _activeStep; }
  bool IsEnded() const { return _activeStep == EndedStep; }

 private:
  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  int _activeStep = 0;
};

}  // namespace Tutorial

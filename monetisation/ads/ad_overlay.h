#pragma once
// The full-screen ad on screen, drawn as the top canvas of the scene: a blocker over every
// other canvas, the ad's title, its countdown and the close button, which asks the mediation
// service to close the ad (refused while a non-rewarded ad still runs).
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Ads {

class AdOverlay : public engine::Behaviour {
 public:
  // Set by the scene; `_panel` holds everything shown while an ad is on screen.
  engine::GameObject* _panel = nullptr;
  ui::Text* _countdownText = nullptr;
  ui::Button* _closeButton = nullptr;

  static constexpr const char* CountdownKey = "Ads.Overlay.Countdown";
  static constexpr const char* FinishedKey = "Ads.Overlay.Finished";

  void Awake() override;
  void Update() override;

 private:
  void Refresh();
  int _shownSeconds = -1;
};

}  // namespace Ads

#pragma once
// The ad controller, as far as the screens ask it: whether a rewarded ad is ready (with a change
// event) and the interstitial on a tab change. Until the ad formats are built, no ad is ever
// ready and no interstitial shows.
#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace Ads {

class AdsController : public engine::Behaviour {
 public:
  bool IsRewardReady() const { return false; }
  // Raised with the new ready state whenever it changes.
  base::Event<bool>& OnRewardedReadyStateChanged() { return rewardedReadyStateChanged_; }
  void TryShowInterstitialForNavigation() {}

 private:
  base::Event<bool> rewardedReadyStateChanged_;
};

// What every ad button asks before it shows itself.
struct AdButtonsController {
  static bool CheckInternetConnection();
};

}  // namespace Ads

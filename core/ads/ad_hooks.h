#pragma once
// What the lower layers ask of the ad controller, which lives in a later layer: the ad
// controller implements these and the main scene binds it as them. Without a binding no ad is
// ever ready and no interstitial shows.
#include "platform/base/event.h"

namespace Ads {

// The interstitial the tab bar may show when the player changes tabs.
class INavigationInterstitial {
 public:
  virtual ~INavigationInterstitial() = default;
  virtual void TryShowInterstitialForNavigation() = 0;
};

// Whether a rewarded ad is ready to show.
class IRewardedAdReadiness {
 public:
  virtual ~IRewardedAdReadiness() = default;
  virtual bool IsRewardReady() const = 0;
  // Raised with the new ready state whenever it changes.
  virtual base::Event<bool>& OnRewardedReadyStateChanged() = 0;
};

// What every ad button asks before it shows itself.
struct AdButtonsController {
  static bool CheckInternetConnection();
};

}  // namespace Ads

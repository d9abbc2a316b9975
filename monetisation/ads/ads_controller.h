#pragma once
// The ad controller, as far as the screens ask it: whether a rewarded ad is ready (with a change
// event), the availability flags of the rewarded placements and the interstitial on a tab
// change. Until the ad formats are built, no ad is ever ready and no interstitial shows.
#include "core/remote_config/ab_configs.h"
#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace Ads {

class AdsController : public engine::Behaviour {
 public:
  // The controller owns the rewarded placements' flag set: it exists from the controller's creation.
  void Awake() override { ABConfigs::RewardAvailabilityConfig::Init(); }

  bool IsRewardReady() const { return false; }
  // Raised with the new ready state whenever it changes.
  base::Event<bool>& OnRewardedReadyStateChanged() { return _rewardedReadyStateChanged; }
  void TryShowInterstitialForNavigation() {}

  bool IsRewardAvailable() const { return Flag(&Rewards::isRewardAvailable); }
  bool IsBoostTapAvailable() const { return Flag(&Rewards::isBoostTapAvailable); }
  bool IsSkipUpgradeAvailable() const { return Flag(&Rewards::isSkipUpgradeAvailable); }
  bool IsProjectAccelerationAvailable() const { return Flag(&Rewards::isProjectAccelerationAvailable); }
  bool IsBoostBusinessIncomeAvailable() const { return Flag(&Rewards::isBoostBusinessIncomeAvailable); }
  bool IsSellFullPriseAvailable() const { return Flag(&Rewards::isSellFullPriseAvailable); }
  bool IsIncreaseBusinessCountAvailable() const { return Flag(&Rewards::isIncreaseBusinessCountAvailable); }

 private:
  using Rewards = ABConfigs::RewardAvailabilityConfig;
  static bool Flag(bool Rewards::*flag) { return ABConfigs::IsFlagOn(flag); }

  base::Event<bool> _rewardedReadyStateChanged;
};

// What every ad button asks before it shows itself.
struct AdButtonsController {
  static bool CheckInternetConnection();
};

}  // namespace Ads

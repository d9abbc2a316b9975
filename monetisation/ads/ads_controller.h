#pragma once
// The ad controller, as far as the screens ask it: whether a rewarded ad is ready (with a change
// event), the availability flags of the rewarded placements and the interstitial on a tab
// change. Until the ad formats are built, no ad is ever ready and no interstitial shows.
#include "core/ads/ad_hooks.h"
#include "core/remote_config/ab_configs.h"
#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace Ads {

class AdsController : public engine::Behaviour, public INavigationInterstitial, public IRewardedAdReadiness {
 public:
  // The controller owns the rewarded placements' flag set: it exists from the controller's creation.
  void Awake() override { ABConfigs::RewardAvailabilityConfig::Init(); }

  bool IsRewardReady() const override { return false; }
  base::Event<bool>& OnRewardedReadyStateChanged() override { return _rewardedReadyStateChanged; }
  void TryShowInterstitialForNavigation() override {}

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

}  // namespace Ads

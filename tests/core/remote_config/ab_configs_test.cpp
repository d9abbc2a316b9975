/*
 * Checks that every flag listed here reads as off until its config set is created and as on
 * afterwards. One template does the work for all the sets, taking the flags as member pointers.
 * The sets are global state that outlives each call, so the order of steps inside the template
 * matters.
 */
#include "core/remote_config/ab_configs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ABConfigs;

// Off while the set is absent, all on once its owner creates it, and still all on when a new
// owner replaces it.
template <class Config>
void ExpectOffUntilInitThenOn(const std::vector<bool Config::*>& flags) {
  // Holds only if nothing in the process has created this set yet. No step here removes it again,
  // so each config type can go through this function once per run.
  EXPECT_EQ(Config::Get(), nullptr);
  // IsFlagOn gets only the member pointer, finds the set through its class, and has to answer
  // false while that set is null.
  for (bool Config::*flag : flags) EXPECT_FALSE(IsFlagOn(flag));
  Config::Init();
  ASSERT_NE(Config::Get(), nullptr);
  for (bool Config::*flag : flags) EXPECT_TRUE(IsFlagOn(flag));
  Config::Init();
  for (bool Config::*flag : flags) EXPECT_TRUE(IsFlagOn(flag));
}

TEST(ABConfigsTest, EveryFlagReadsOffBeforeItsSetExistsAndOnAfterInit) {
  using R = RewardAvailabilityConfig;
  // The flags are listed by hand, so a new one is tested only once it is added here.
  ExpectOffUntilInitThenOn<R>({&R::isRewardAvailable, &R::isBoostTapAvailable, &R::isSkipUpgradeAvailable,
                               &R::isProjectAccelerationAvailable, &R::isBoostBusinessIncomeAvailable,
                               &R::isSellFullPriseAvailable, &R::isIncreaseBusinessCountAvailable});
  ExpectOffUntilInitThenOn<InterstitialAvailabilityConfig>(
      {&InterstitialAvailabilityConfig::isInterstitialAvailable});
  ExpectOffUntilInitThenOn<BannerAvailabilityConfig>({&BannerAvailabilityConfig::isBannerAvailable});
  using I = IAPAvailabilityConfig;
  ExpectOffUntilInitThenOn<I>({&I::isShopEnabled, &I::isAutoClickerAvailable, &I::isRewardAdSkipAvailable,
                               &I::isNoAdsAvailable, &I::isPermanentBonusAvailable,
                               &I::isBusinessSlotsAvailable, &I::isStarterPackAvailable,
                               &I::isSpecialOffersEnabled});
  ExpectOffUntilInitThenOn<StarterPackAvailabilityConfig>(
      {&StarterPackAvailabilityConfig::isStarterPackAvailable});
  ExpectOffUntilInitThenOn<MmaBusinessAvailabilityConfig>(
      {&MmaBusinessAvailabilityConfig::isMmaBusinessAvailable});
  ExpectOffUntilInitThenOn<DailyRewardAvailabilityConfig>(
      {&DailyRewardAvailabilityConfig::isDailyRewardAvailable});
}

}  // namespace

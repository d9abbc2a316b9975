#pragma once
// Static availability flag sets. The component that owns a feature creates its set, with every
// flag on, when that component is created (a new owner replaces the set with a fresh one);
// until then the set does not exist and every flag of it reads as off. No flag is switched off
// in code. Read a flag with IsFlagOn(&IAPAvailabilityConfig::isShopEnabled). Main thread only.
#include <memory>

namespace ABConfigs {

// True when the set exists and the flag is on.
template <class Config>
bool IsFlagOn(bool Config::*flag) {
  const Config* set = Config::Get();
  return set && set->*flag;
}

class RewardAvailabilityConfig {
 public:
  bool isRewardAvailable = true;
  bool isBoostTapAvailable = true;
  bool isSkipUpgradeAvailable = true;
  bool isProjectAccelerationAvailable = true;
  bool isBoostBusinessIncomeAvailable = true;
  bool isSellFullPriseAvailable = true;
  bool isIncreaseBusinessCountAvailable = true;

  static void Init() { rewardConfig = std::make_unique<RewardAvailabilityConfig>(); }
  // Null before Init().
  static const RewardAvailabilityConfig* Get() { return rewardConfig.get(); }

 private:
  static inline std::unique_ptr<RewardAvailabilityConfig> rewardConfig;
};

class InterstitialAvailabilityConfig {
 public:
  bool isInterstitialAvailable = true;

  static void Init() { interstitialConfig = std::make_unique<InterstitialAvailabilityConfig>(); }
  static const InterstitialAvailabilityConfig* Get() { return interstitialConfig.get(); }

 private:
  static inline std::unique_ptr<InterstitialAvailabilityConfig> interstitialConfig;
};

class BannerAvailabilityConfig {
 public:
  bool isBannerAvailable = true;

  static void Init() { bannerAvailabilityConfig = std::make_unique<BannerAvailabilityConfig>(); }
  static const BannerAvailabilityConfig* Get() { return bannerAvailabilityConfig.get(); }

 private:
  static inline std::unique_ptr<BannerAvailabilityConfig> bannerAvailabilityConfig;
};

class IAPAvailabilityConfig {
 public:
  bool isShopEnabled = true;
  bool isAutoClickerAvailable = true;
  bool isRewardAdSkipAvailable = true;
  bool isNoAdsAvailable = true;
  bool isPermanentBonusAvailable = true;
  bool isBusinessSlotsAvailable = true;
  bool isStarterPackAvailable = true;
  bool isSpecialOffersEnabled = true;

  static void Init() { iAPAvailabilityConfig = std::make_unique<IAPAvailabilityConfig>(); }
  static const IAPAvailabilityConfig* Get() { return iAPAvailabilityConfig.get(); }

 private:
  static inline std::unique_ptr<IAPAvailabilityConfig> iAPAvailabilityConfig;
};

class StarterPackAvailabilityConfig {
 public:
  bool isStarterPackAvailable = true;

  static void Init() { starterPackAvailabilityConfig = std::make_unique<StarterPackAvailabilityConfig>(); }
  static const StarterPackAvailabilityConfig* Get() { return starterPackAvailabilityConfig.get(); }

 private:
  static inline std::unique_ptr<StarterPackAvailabilityConfig> starterPackAvailabilityConfig;
};

class MmaBusinessAvailabilityConfig {
 public:
  bool isMmaBusinessAvailable = true;

  static void Init() { mmaBusinessAvailabilityConfig = std::make_unique<MmaBusinessAvailabilityConfig>(); }
  static const MmaBusinessAvailabilityConfig* Get() { return mmaBusinessAvailabilityConfig.get(); }

 private:
  static inline std::unique_ptr<MmaBusinessAvailabilityConfig> mmaBusinessAvailabilityConfig;
};

class DailyRewardAvailabilityConfig {
 public:
  bool isDailyRewardAvailable = true;

  static void Init() { dailyRewardAvailabilityConfig = std::make_unique<DailyRewardAvailabilityConfig>(); }
  static const DailyRewardAvailabilityConfig* Get() { return dailyRewardAvailabilityConfig.get(); }

 private:
  static inline std::unique_ptr<DailyRewardAvailabilityConfig> dailyRewardAvailabilityConfig;
};

}  // namespace ABConfigs

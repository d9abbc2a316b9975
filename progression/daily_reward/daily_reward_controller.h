#pragma once
// The daily gift calendar: one claim per trusted calendar day, walking through the authored
// entries one per claim (missed days skip none); after the last entry every claim pays the
// recurring money reward, which grows with the businesses' hourly income. A rewarded ad (or its
// ticket) adds a share of the hourly income. Claims follow network time only: before it is known
// the trusted clock is the device's, which the player can move.
#include <memory>
#include <optional>

#include "economy/exchange/exchange.h"
#include "platform/base/datetime.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "progression/daily_reward/daily_reward_config.h"

class IPortfolioIncome;
namespace Ads {
class IRewardedAdReadiness;
}
namespace Services {
class SaveDataService;
class TimeService;
}  // namespace Services

namespace DailyRewards {

class DailyRewardPopup;

class DailyRewardController : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  std::shared_ptr<const DailyRewardsConfig> _dailyRewardsConfig;
  std::shared_ptr<const DailyRewardReoccuringConfig> _dailyRewardReoccuringConfig;
  float _percentForReocurring = 0;  // of the hourly income, added to the recurring reward
  float _percentForAds = 0;         // of the hourly income, paid as the ad bonus
  engine::Ref<DailyRewardPopup> _dailyRewardPopup;
  engine::Ref<engine::GameObject> _exclamationMark;  // the button's badge

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The reward of the next claim (after a claim: the one just taken); null before the check.
  const DailyReward* CurrentDailyReward() const { return _currentDailyReward; }
  bool CanTakeReward() const { return _canTakeReward; }
  float MoneyReward() const { return _moneyReward; }
  float AdsReward() const { return _adsReward; }
  int ClaimedRewardsCount() const { return _saveData ? _saveData->LastClaimedDay : 0; }
  // No claim until the trusted clock has network time.
  bool IsWaitingForNetworkTime() const;
  const std::optional<SaveWrappers::DailyRewardsSaveData>& SaveData() const { return _saveData; }

  void ShowDailyRewardPopup();
  void TakeDailyReward(bool isAds);
  bool CheckAdAvailable() const;
  void RecalculateAdReward();
  // Test aids, unsaved, with availability checked again: the last claim a day earlier; or `days`
  // entries claimed, the last yesterday.
  void DebugRollBackDay();
  void DebugSetClaimedDays(int days);

 private:
  void LoadState();
  void CheckAvailability();
  void Save();
  base::DateTime Today() const;
  void HideBadge();
  // Today's claim (the ad bonus with it when `isAds`) as an exchange.
  Exchanges::Exchange ClaimExchange(bool isAds);

  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* _timeService = nullptr;
  IPortfolioIncome* _companies = nullptr;
  Ads::IRewardedAdReadiness* _adsController = nullptr;
  Exchanges::ExchangeRunner _exchanges;

  std::optional<SaveWrappers::DailyRewardsSaveData> _saveData;
  bool _isInitialized = false;
  const DailyReward* _currentDailyReward = nullptr;
  bool _canTakeReward = false;
  float _moneyReward = 0;
  float _adsReward = 0;
  base::Event<>::Id _timeLoadedListener = 0;
};

}  // namespace DailyRewards

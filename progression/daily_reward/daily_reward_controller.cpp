#include "progression/daily_reward/daily_reward_controller.h"

#include <string>

#include "core/ads/ad_hooks.h"
#include "core/money/money_movement.h"
#include "core/remote_config/ab_configs.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "economy/portfolio_income.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/log.h"
#include "platform/text/date_format.h"
#include "progression/daily_reward/daily_reward_popup.h"

namespace DailyRewards {

namespace SignalNames = SignalBusLogic::SignalNames;
using Services::MoneyMovementCatalog;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd";
constexpr const char* kAdSourceId = "ad_daily_reward";

std::optional<base::DateTime> ParseDate(const std::string& text) {
  base::DateTime date;
  if (!text::TryParseDate(text, kDateFormat, date)) return std::nullopt;
  return date;
}

std::string FormatDate(base::DateTime date) { return text::FormatDate(date, kDateFormat); }

void FireMoney(float amount, std::string_view sourceId) {
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      MoneyMovementCatalog::Immediate(amount, MoneyMovementCatalog::TypeReward, sourceId));
}

}  // namespace

void DailyRewardController::Construct(di::Container& c) {
  _saveDataService = c.TryResolve<Services::SaveDataService>();
  _timeService = c.TryResolve<Services::TimeService>();
  _companies = c.TryResolve<IPortfolioIncome>();
  _adsController = c.TryResolve<Ads::IRewardedAdReadiness>();
  _wallet = c.TryResolve<PlayerWallet>();
}

void DailyRewardController::Awake() { ABConfigs::DailyRewardAvailabilityConfig::Init(); }

void DailyRewardController::Start() {
  LoadState();
  CheckAvailability();
  // The one check of the launch waits for the trusted date when it is not known yet.
  if (_timeService && !_timeService->IsCurrentTimeLoaded())
    _timeLoadedListener = _timeService->CurrentTimeLoaded().Add([this] {
      LoadState();
      CheckAvailability();
      if (DailyRewardPopup* popup = _dailyRewardPopup.get()) popup->UpdateDailyRewardScreen();
    });
}

void DailyRewardController::OnDestroy() {
  if (_timeService && _timeLoadedListener != 0) _timeService->CurrentTimeLoaded().Remove(_timeLoadedListener);
  _timeLoadedListener = 0;
}

void DailyRewardController::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void DailyRewardController::OnApplicationQuit() { Save(); }

bool DailyRewardController::IsWaitingForNetworkTime() const {
  return !_timeService || !_timeService->IsCurrentTimeLoaded();
}

base::DateTime DailyRewardController::Today() const {
  return _timeService ? _timeService->CurrentTime().Date() : base::DateTime{};
}

void DailyRewardController::Save() {
  if (_isInitialized && _saveData && _saveDataService) Services::SaveDailyRewards(*_saveDataService, *_saveData);
}

void DailyRewardController::LoadState() {
  const base::DateTime yesterday = Today() - base::TimeSpan::FromHours(24);
  if (!_saveData && _saveDataService) _saveData = Services::LoadDailyRewards(*_saveDataService);
  if (!_saveData) {
    _saveData = SaveWrappers::DailyRewardsSaveData{0, FormatDate(yesterday)};
    _isInitialized = true;
    Save();
    return;
  }
  _isInitialized = true;
  // Corrections follow the trusted date only once it is network time.
  if (IsWaitingForNetworkTime()) return;
  const std::optional<base::DateTime> last = ParseDate(_saveData->LastClaimDate);
  if (!last) {
    engine::Log::Warning("[DailyRewardController] unreadable LastClaimDate '" + _saveData->LastClaimDate +
                         "', taken as the day before today");
  } else if (last->Date() <= Today()) {
    return;
  }
  _saveData->LastClaimDate = FormatDate(yesterday);
  Save();
}

void DailyRewardController::RecalculateAdReward() {
  if (_companies) _adsReward = _companies->GetTotalIncomePerHour() * _percentForAds / 100.0f;
}

void DailyRewardController::CheckAvailability() {
  if (!_saveData) return;
  _canTakeReward = true;
  RecalculateAdReward();
  const std::vector<DailyReward>* calendar = _dailyRewardsConfig ? &_dailyRewardsConfig->Rewards : nullptr;
  const int count = calendar ? static_cast<int>(calendar->size()) : 0;
  if (_saveData->LastClaimedDay < count) {
    if (_saveData->LastClaimedDay < 0) _saveData->LastClaimedDay = 0;
    _currentDailyReward = &(*calendar)[static_cast<size_t>(_saveData->LastClaimedDay)];
    _moneyReward = static_cast<float>(_currentDailyReward->AmountOfReward);
  } else if (_dailyRewardReoccuringConfig) {
    _currentDailyReward = &_dailyRewardReoccuringConfig->Reward;
    const float income = _companies ? _companies->GetTotalIncomePerHour() : 0.0f;
    _moneyReward = income * _percentForReocurring / 100.0f + static_cast<float>(_currentDailyReward->AmountOfReward);
  } else {
    _currentDailyReward = nullptr;
  }
  const std::optional<base::DateTime> last = ParseDate(_saveData->LastClaimDate);
  _canTakeReward = _currentDailyReward && last && !IsWaitingForNetworkTime() && last->Date() < Today();
  if (!_canTakeReward) HideBadge();
  else if (engine::GameObject* badge = _exclamationMark.get()) badge->SetActive(true);
}

void DailyRewardController::HideBadge() {
  if (engine::GameObject* badge = _exclamationMark.get()) badge->SetActive(false);
}

void DailyRewardController::ShowDailyRewardPopup() {
  if (DailyRewardPopup* popup = _dailyRewardPopup.get()) popup->OpenDailyRewardScreen();
}

bool DailyRewardController::CheckAdAvailable() const { return _adsController && _adsController->IsRewardReady(); }

void DailyRewardController::TakeDailyReward(bool isAds) {
  if (!_canTakeReward || !_currentDailyReward || !_saveData || IsWaitingForNetworkTime()) return;
  const DailyReward& reward = *_currentDailyReward;
  using Args = SignalArgs<DailyReward>;
  switch (reward.Type) {
    case RewardType::Tickets:
      SignalBus<Args>::Fire(SignalNames::DAILY_REWARD, Args(reward));
      SignalBus<SignalArgs<int>>::Fire(SignalNames::CHANGE_TICKETS_COUNT, SignalArgs<int>(reward.AmountOfReward));
      break;
    case RewardType::Money:
      FireMoney(static_cast<float>(reward.AmountOfReward), MoneyMovementCatalog::SourceDailyReward);
      break;
    case RewardType::AutoClicker:
      SignalBus<Args>::Fire(SignalNames::DAILY_REWARD, Args(reward));
      SignalBus<SignalArgs<int>>::Fire(SignalNames::IN_APP_AUTOCLICK_BOUGHT,
                                       SignalArgs<int>(reward.AmountOfReward * 60));
      break;
    case RewardType::LuxuryItem:
      SignalBus<Args>::Fire(SignalNames::DAILY_REWARD, Args(reward));
      break;
    case RewardType::Reocurring:
      FireMoney(_moneyReward, MoneyMovementCatalog::SourceDailyReward);
      break;
  }
  if (isAds) FireMoney(_adsReward, kAdSourceId);
  _saveData->LastClaimedDay += 1;
  _saveData->LastClaimDate = FormatDate(Today());
  // The claim and what it paid reach the disk together, so a kill can't grant the day twice.
  if (_saveDataService) {
    Services::SaveDataService::TogetherScope together(*_saveDataService);
    Save();
    if (_wallet) _wallet->Save();
  }
  _canTakeReward = false;
  if (DailyRewardPopup* popup = _dailyRewardPopup.get()) popup->UpdateDailyRewardScreen();
  HideBadge();
}

void DailyRewardController::DebugRollBackDay() {
  if (!_saveData) return;
  if (const std::optional<base::DateTime> last = ParseDate(_saveData->LastClaimDate))
    _saveData->LastClaimDate = FormatDate(*last - base::TimeSpan::FromHours(24));
  CheckAvailability();
}

}  // namespace DailyRewards

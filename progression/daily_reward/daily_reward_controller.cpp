/*
 * Decides whether today's gift can be claimed, which entry it is and what it pays, and carries out
 * the claim. LoadState must run before CheckAvailability, which turns the record into the current
 * reward, the amounts and the badge. A tap goes through TakeDailyReward to ClaimExchange, whose
 * callbacks check the state, advance the record, save it and refresh the popup. The check runs at
 * start and again when network time arrives, as no claim is open before that.
 */
#include "progression/daily_reward/daily_reward_controller.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/ads/ad_hooks.h"
#include "core/money/money_movement.h"
#include "core/remote_config/ab_configs.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "economy/income/auto_clicker.h"
#include "economy/portfolio_income.h"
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

// None for text that does not fit the format: LoadState replaces such a date, and
// CheckAvailability refuses the claim.
std::optional<base::DateTime> ParseDate(const std::string& text) {
  base::DateTime date;
  if (!text::TryParseDate(text, kDateFormat, date)) return std::nullopt;
  return date;
}

std::string FormatDate(base::DateTime date) { return text::FormatDate(date, kDateFormat); }

// The ad bonus passes its own source id, so its money is told apart from the entry's.
Services::MoneyMovementArgs RewardMoney(float amount,
                                        std::string_view sourceId = MoneyMovementCatalog::SourceDailyReward) {
  return MoneyMovementCatalog::Immediate(amount, MoneyMovementCatalog::TypeReward, sourceId);
}

// The crash-step scenarios of each entry type and of the ad bonus: the calendar set to the first
// entry of the type, claimed.
int FirstEntryOf(const DailyRewardController& controller, RewardType type) {
  const auto& rewards = controller._dailyRewardsConfig->Rewards;
  for (size_t i = 0; i < rewards.size(); ++i)
    if (rewards[i].Type == type) return static_cast<int>(i);
  // One past the last index: with seven entries this is 7, which CheckAvailability no longer finds
  // in the calendar, so it takes the recurring reward.
  return static_cast<int>(rewards.size());  // the recurring reward
}

// Searches the raw text of the file, so it matches only the compact spelling, without a space
// after the colon. A file that can't be opened reads as empty text and gives false.
bool HasRewardVehicle(Services::SaveDataService& save) {
  std::ifstream in(save.GetFilePath("VehicleData"));
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.find("\"IsRewardVehicle\":true") != std::string::npos;
}

// Each scenario has a setup, the claim and a check that returns one flag per part of the result.
// If the first entry of the type is at index 2, the setup stores 2 claimed days and the check
// expects 3 in the loaded record.
bool RegisterClaim(const char* kind, RewardType type, bool isAds) {
  const auto controllerIn = [](Exchanges::ExchangeBed& bed) -> DailyRewardController& {
    return *bed.Scene.FindObjectOfType<DailyRewardController>(true);
  };
  return Exchanges::ExchangeKinds::Register(
      {kind,
       [=](Exchanges::ExchangeBed& bed) {
         DailyRewardController& controller = controllerIn(bed);
         controller.DebugSetClaimedDays(FirstEntryOf(controller, type));
       },
       [=](Exchanges::ExchangeBed& bed) { controllerIn(bed).TakeDailyReward(isAds); },
       [=](Exchanges::ExchangeBed& bed) {
         DailyRewardController& controller = controllerIn(bed);
         auto& save = bed.Container.Resolve<Services::SaveDataService>();
         const auto record = Services::LoadDailyRewards(save);
         std::vector<bool> parts{record && record->LastClaimedDay == FirstEntryOf(controller, type) + 1};
         if (type == RewardType::AutoClicker)
           parts.push_back(bed.Scene.FindObjectOfType<AutoClicker>(true)->TimeLeft() > 0);
         if (type == RewardType::LuxuryItem) parts.push_back(HasRewardVehicle(save));
         return parts;
       }});
}

// Runs as a static initializer; the chain goes on to the next kind only while each registration
// returns true.
[[maybe_unused]] const bool kRegistered = RegisterClaim("daily_reward_money", RewardType::Money, false) &&
                                          RegisterClaim("daily_reward_tickets", RewardType::Tickets, false) &&
                                          RegisterClaim("daily_reward_autoclicker", RewardType::AutoClicker, false) &&
                                          RegisterClaim("daily_reward_luxury_car", RewardType::LuxuryItem, false) &&
                                          RegisterClaim("daily_reward_recurring", RewardType::Reocurring, false) &&
                                          RegisterClaim("daily_reward_ad_bonus", RewardType::Money, true);

}  // namespace

void DailyRewardController::Construct(di::Container& c) {
  _saveDataService = c.TryResolve<Services::SaveDataService>();
  _timeService = c.TryResolve<Services::TimeService>();
  _companies = c.TryResolve<IPortfolioIncome>();
  _adsController = c.TryResolve<Ads::IRewardedAdReadiness>();
  _exchanges = Exchanges::ExchangeRunner::From(c);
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
  // The listener captures this controller directly, so it must not outlive it.
  if (_timeService && _timeLoadedListener != 0) _timeService->CurrentTimeLoaded().Remove(_timeLoadedListener);
  _timeLoadedListener = 0;
}

void DailyRewardController::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void DailyRewardController::OnApplicationQuit() { Save(); }

// A missing time service counts as waiting too, which keeps claims closed.
bool DailyRewardController::IsWaitingForNetworkTime() const {
  return !_timeService || !_timeService->IsCurrentTimeLoaded();
}

base::DateTime DailyRewardController::Today() const {
  return _timeService ? _timeService->CurrentTime().Date() : base::DateTime{};
}

// A pause or quit that comes before LoadState writes nothing, so the stored record is left as it
// was.
void DailyRewardController::Save() {
  if (_isInitialized && _saveData && _saveDataService) Services::SaveDailyRewards(*_saveDataService, *_saveData);
}

// Runs again when network time arrives; the record already in memory is then kept and only its
// date is corrected. With no record at all, the player starts at 0 claims dated yesterday, so the
// first gift is open on the first day.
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
  // A date later than today would keep the gift closed until the clock caught up with it. If today
  // is the 10th and the record says the 12th, it becomes the 9th and the claim opens; the 10th or
  // earlier is left alone. The number of claimed days is not touched.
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

// An hourly income of 2000 at 50 percent gives 1000. Without the income source the last value
// stays.
void DailyRewardController::RecalculateAdReward() {
  if (_companies) _adsReward = _companies->GetTotalIncomePerHour() * _percentForAds / 100.0f;
}

void DailyRewardController::CheckAvailability() {
  if (!_saveData) return;
  _canTakeReward = true;
  RecalculateAdReward();
  const std::vector<DailyReward>* calendar = _dailyRewardsConfig ? &_dailyRewardsConfig->Rewards : nullptr;
  const int count = calendar ? static_cast<int>(calendar->size()) : 0;
  // With seven entries, 6 claimed days select index 6, the last one, and 7 or more fall through to
  // the recurring reward.
  if (_saveData->LastClaimedDay < count) {
    if (_saveData->LastClaimedDay < 0) _saveData->LastClaimedDay = 0;
    // Points into the config's own list, which has to stay unchanged while the controller and its
    // exchanges hold the pointer.
    _currentDailyReward = &(*calendar)[static_cast<size_t>(_saveData->LastClaimedDay)];
    _moneyReward = static_cast<float>(_currentDailyReward->AmountOfReward);
  } else if (_dailyRewardReoccuringConfig) {
    _currentDailyReward = &_dailyRewardReoccuringConfig->Reward;
    const float income = _companies ? _companies->GetTotalIncomePerHour() : 0.0f;
    // An income of 1000 at 50 percent with an authored amount of 200 pays 700. The sum is fixed
    // here, and ClaimExchange pays this same value.
    _moneyReward = income * _percentForReocurring / 100.0f + static_cast<float>(_currentDailyReward->AmountOfReward);
  } else {
    // Past the calendar without a recurring config there is nothing to give; the null closes the
    // claim and makes the popup skip its update.
    _currentDailyReward = nullptr;
  }
  const std::optional<base::DateTime> last = ParseDate(_saveData->LastClaimDate);
  // The comparison is strict: a claim dated today blocks until the date changes, while one from
  // yesterday or from weeks ago opens exactly one claim.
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

void DailyRewardController::TakeDailyReward(bool isAds) { _exchanges.Run(ClaimExchange(isAds)); }

// The entry and the amounts are taken when the exchange is built, while Query reads the state when
// it is called. Without a current reward the exchange has no Execute and pays nothing, and its
// Query refuses.
Exchanges::Exchange DailyRewardController::ClaimExchange(bool isAds) {
  using Exchanges::Verdict;
  // The claim record, the wallet and what the entry grants (the auto-clicker's time, the car)
  // reach the disk together, so a kill can't grant the day twice.
  Exchanges::Exchange exchange{
      .Kind = "daily_reward",
      .Query =
          [this] {
            // Asked first, because the availability flag is also false while the time is unknown
            // and would give the wrong reason for the refusal.
            if (IsWaitingForNetworkTime()) return Verdict::No(Exchanges::Refusal::State, "no network time");
            if (!_canTakeReward || !_currentDailyReward || !_saveData)
              return Verdict::No(Exchanges::Refusal::Limits, "today's reward is taken");
            return Verdict::Yes();
          },
      .Save = [this] { Save(); },
      .After =
          [this] {
            // The flag is cleared before the popup redraws, since the popup reads it to show the
            // reward as taken. The current reward stays on the entry just claimed, so the popup
            // can still describe it.
            _canTakeReward = false;
            if (DailyRewardPopup* popup = _dailyRewardPopup.get()) popup->UpdateDailyRewardScreen();
            HideBadge();
          }};
  const DailyReward* reward = _currentDailyReward;
  if (!reward) return exchange;
  if (reward->Type == RewardType::Tickets) exchange.Tickets = reward->AmountOfReward;
  if (reward->Type == RewardType::Money)
    exchange.Money.push_back(RewardMoney(static_cast<float>(reward->AmountOfReward)));
  if (reward->Type == RewardType::Reocurring) exchange.Money.push_back(RewardMoney(_moneyReward));
  // Added on top of the entry's own reward, whatever its type, with the amount last set by
  // RecalculateAdReward.
  if (isAds) exchange.Money.push_back(RewardMoney(_adsReward, kAdSourceId));
  exchange.Execute = [this, reward] {
    using Args = SignalArgs<DailyReward>;
    if (reward->Type == RewardType::Tickets || reward->Type == RewardType::AutoClicker ||
        reward->Type == RewardType::LuxuryItem)
      SignalBus<Args>::Fire(SignalNames::DAILY_REWARD, Args(*reward));
    // An amount of 5 is sent as 300.
    if (reward->Type == RewardType::AutoClicker)
      SignalBus<SignalArgs<int>>::Fire(SignalNames::IN_APP_AUTOCLICK_BOUGHT,
                                       SignalArgs<int>(reward->AmountOfReward * 60));
    // Only the record moves on here; the current reward changes at the next CheckAvailability. The
    // count and the date change together, so the saved record can't show a new day with an old
    // date.
    _saveData->LastClaimedDay += 1;
    _saveData->LastClaimDate = FormatDate(Today());
  };
  return exchange;
}

// Dating the last claim yesterday opens the claim at once, provided network time is known.
void DailyRewardController::DebugSetClaimedDays(int days) {
  if (!_saveData) return;
  _saveData->LastClaimedDay = days;
  _saveData->LastClaimDate = FormatDate(Today() - base::TimeSpan::FromHours(24));
  CheckAvailability();
}

// Counts back from the stored date, not from today: after a claim made today one call is enough to
// open the next. An unreadable date is left as it is.
void DailyRewardController::DebugRollBackDay() {
  if (!_saveData) return;
  if (const std::optional<base::DateTime> last = ParseDate(_saveData->LastClaimDate))
    _saveData->LastClaimDate = FormatDate(*last - base::TimeSpan::FromHours(24));
  CheckAvailability();
}

}  // namespace DailyRewards

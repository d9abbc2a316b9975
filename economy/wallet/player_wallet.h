#pragma once
// The one place where money and ad-skip tickets change. Every feature fires "ChangeCurrencyValue"
// (a money movement, or a plain amount from the debug cheats) and "ChangeTicketsCount", a payment
// through Spend, which fires it only when the balance covers the price; the wallet alone applies
// them, reports earned money to quests, sends the money analytics, tracks the total earnings
// (the sum of the running totals in EarningSources) and their milestones, fires
// "ChangeBalanceValue" and checks the balance trophies. It applies the crash-repeatable grants (offline income, quest rewards) once per
// transaction id, sums online income per source into a summary window reported as
// "income_summary", and remembers until when passive income has been paid.
//
// Besides the saves at pause, quit and after each grant, the balance files are written at most
// every ten seconds of play while the balance or tickets change, so a crash loses no more taps.
//
// Saving keeps one invariant: the "PlayerBalance" file is written before any window record that
// moves "paid until" forward, and the window record is written only once the balance covering
// that time is in its file; so a crash can lose a payout together with its mark, never the money
// alone.
//
// One component of the main scene, bound as the single instance of its type; main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/money/money_movement.h"
#include "core/money/online_income_window_data.h"
#include "core/signals/quest_reward.h"
#include "core/signals/signal_args.h"
#include "core/signals/signal_bus.h"
#include "economy/wallet/recent_transaction_ids.h"
#include "platform/base/datetime.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}
class EarningSources;
namespace Services {
class AdsRemoteConfig;
class SaveDataService;
class TimeService;
}  // namespace Services

// One earning milestone: a total-earnings value reported once when first reached.
struct LogEvent {
  explicit LogEvent(double value) : Value(value) {}
  bool IsTriggered = false;
  double Value;
};

class PlayerWallet : public engine::Behaviour, public di::IInjectable {
 public:
  static constexpr const char* OnlineIncomeWindowSaveKey = "OnlineIncomeWindowData";

  PlayerWallet();

  // Editor-set balance labels: each of the first shows the balance with a metric suffix, each of
  // the second the localized "Balance" and the same text, the main one the full amount.
  std::vector<engine::Ref<ui::Text>> _balanceTexts;
  std::vector<engine::Ref<ui::Text>> _balanceTextInLine;
  engine::Ref<ui::Text> _mainBalanceText;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  double BalanceValue() const { return _balanceValue; }
  int Tickets() const { return _tickets; }
  double TotalEarnings() const { return _totalEarnings; }
  // Until when passive income has been paid; none before the first payout.
  std::optional<base::DateTime> LastIncomeAccountedUntil() const;
  // Whether the balance covers the price. The wallet itself never refuses a change: payers go
  // through Spend.
  bool CheckCanBuy(double price) const { return price <= _balanceValue; }
  // The one way to pay: fires the payment (a movement whose Value is minus the price) on
  // "ChangeCurrencyValue" only when the balance covers the price; false, with nothing fired,
  // when it does not.
  bool Spend(const Services::MoneyMovementArgs& payment);
  // A payment through Spend, or a credit (Value above 0) fired as it is: the path the exchange
  // runner moves money by.
  bool Pay(const Services::MoneyMovementArgs& movement);
  // Adds (or, below 0, takes) ad-skip tickets on "ChangeTicketsCount".
  void ChangeTickets(int delta);
  // Moves a plain amount, with no movement and no analytics: the debug cheats' path.
  void PayPlain(double amount);

  // The quest reward of a transaction, paid once: money as a "reward" movement (not reported to
  // quests as earned money) and its tickets, then saved with the id, in the save of whatever
  // saves run with it (the quest's exchange).
  void ApplyQuestRewardOnce(const std::string& transactionId, const Quests::QuestReward& reward);
  // The offline income of a transaction, paid once as one offline movement, then saved. False
  // only for an empty id; true when it was paid now or before, so the caller can drop its pending
  // grant.
  bool ApplyOfflineIncomeOnce(const std::string& transactionId, std::vector<Services::MoneyMovementPart> movements,
                              base::DateTime periodFrom, base::DateTime periodTo, double multiplier,
                              std::optional<base::DateTime> incomePeriodFrom,
                              std::optional<base::DateTime> incomePeriodTo, bool offlineLimitEnabled,
                              bool offlineLimitApplied, double offlineLimitHours);
  bool IsOfflineIncomeTransactionApplied(const std::string& transactionId) const;
  const std::vector<std::string>& QuestRewardTransactionIds() const { return _questRewardTransactionIds.Ids(); }
  // Moves "paid until" forward (never back) and saves it.
  void MarkIncomeAccountedUntil(base::DateTime accountedUntil);
  // Writes "PlayerBalance", "TotalEarning" and "TotalEarningFlags"; false when the balance file
  // could not be written. A total earnings below the one saved is written only after a sale or
  // a reversal, the only changes that lower a running total.
  bool Save();
  // Writes the online-income window; the reason is only for the caller's readers.
  void FlushAccumulatedMoneyMovements(std::string_view reason);

 private:
  void SignalBus_ChangeCurrencyValue(const Services::MoneyMovementArgs& args);
  void SignalBus_ChangeCurrencyValuePlain(const SignalBusLogic::SignalArgs<double>& args);
  void SignalBus_ChangeTicketsCount(const SignalBusLogic::SignalArgs<int>& args);
  // Balance, quest report; the caller sends the analytics, then runs AfterChange.
  void ApplyAmount(double amount);
  void AfterChange();

  void LoadBalance();
  void LoadOnlineIncomeWindow();
  void RecomputeTotalEarnings();
  void CheckMilestone();
  void SendMilestoneAnalytics(double milestone) const;
  void CheckBalanceTrophies();
  void RefreshBalanceTexts();

  void SendImmediateAnalytics(const Services::MoneyMovementArgs& args) const;
  void SendOfflineIncomeAnalytics(const Services::MoneyMovementArgs& args);
  void AddOnlineIncome(const Services::MoneyMovementArgs& args);
  void CountOnlineTime();
  void CloseExpiredWindow();
  int64_t WindowLengthSeconds() const;
  // Saves the window record, first saving the balance when the record's "paid until" is later
  // than the one the balance file covers; skipped when that balance save fails.
  void SaveOnlineIncomeWindow();
  std::vector<bool> MilestoneFlags() const;

  // The running totals that the total earnings sum; none: the sum is 0.
  EarningSources* _earningSources = nullptr;

  Services::SaveDataService* _saveDataService = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  Services::TimeService* _timeService = nullptr;
  Services::AdsRemoteConfig* _remoteConfig = nullptr;

  double _balanceValue = 0;
  double _totalEarnings = 0;
  // What "TotalEarning" holds, and whether a sale or reversal since then may have lowered it.
  double _savedTotalEarnings = 0;
  bool _totalEarningsMayFall = false;
  // Set once every running total has loaded and the sum replaced the saved total.
  bool _isTotalEarningsSummed = false;
  // The balance or tickets changed since "PlayerBalance" was last written; play seconds since then.
  bool _isBalanceChanged = false;
  float _secondsSinceBalanceSave = 0;
  int _tickets = 0;
  std::vector<LogEvent> _logEventFlags;
  size_t _currentLog = 0;  // index of the lowest milestone not yet reached; the table's size: none
  bool _isApplyingQuestReward = false;
  bool _isInitialized = false;
  RecentTransactionIds _offlineIncomeTransactionIds;
  RecentTransactionIds _questRewardTransactionIds;

  SaveWrappers::OnlineIncomeWindowData _onlineIncomeWindow;
  bool _isOnlineIncomeWindowChanged = false;  // changed since it was last saved
  // The "paid until" that the balance file covers.
  int64_t _balanceSavedUntilUnix = 0;
  bool _isApplicationPaused = false;
  double _lastOnlineRealtime = 0;

  SignalBusLogic::SignalSubscription _currencySubscription;
  SignalBusLogic::SignalSubscription _plainCurrencySubscription;
  SignalBusLogic::SignalSubscription _ticketsSubscription;
  uint64_t _languageChangedListener = 0;
};

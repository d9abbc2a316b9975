/*
 * Keeps the player's balance and tickets, and changes them in signal handlers; spending, payments,
 * rewards and offline income also go through those signals. Every money change then recomputes the
 * total earnings, checks one milestone, announces the new balance, refreshes the labels and checks
 * the trophies. Online income is also gathered by source in a timed window, which is sent to
 * analytics as a summary when it expires. The window record also holds the time until which income
 * is paid, so the balance must reach its file before a later time does. Transaction ids saved with
 * the balance keep a reward or an offline grant from being credited twice.
 */
#include "economy/wallet/player_wallet.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/format/format_utility.h"
#include "core/localization/localization_keys.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "core/time/time_service.h"
#include "economy/wallet/earning_sources.h"
#include "economy/wallet/wallet_records.h"
#include "economy/wallet/wallet_save.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/sdk/analytics/analytics.h"
#include "platform/text/date_format.h"
#include "platform/text/number_format.h"

namespace {

using AnalyticEvents::AnalyticEventNames;
using AnalyticEvents::AnalyticParams;
using Services::MoneyMovementArgs;
using Services::MoneyMovementCatalog;
using Services::MoneyMovementPart;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// Ascending, since the milestone check walks the list from the front. The saved flags are matched
// to these values by position alone, so a value inserted in the middle would shift the flags of
// those after it.
constexpr double kMilestones[] = {1e5, 1e6, 5e6, 1e7, 5e7, 1e8, 5e8, 1e9, 1e10, 3e10, 5e10, 1e11, 1e12, 13e12};
// The milestones that also send an event of their own, "total_earning_{thousands}k".
constexpr double kSeparateEventMilestones[] = {1e5, 1e7, 1e9, 1e11, 13e12};

struct BalanceTrophy {
  bool (*reached)(double balance);
  TrophyType type;
};
// Checked independently: a balance of 2e12 meets the trillion, billion and million conditions in
// one pass.
constexpr BalanceTrophy kBalanceTrophies[] = {
    {[](double b) { return b >= 1e12; }, TrophyType::EarnTrillionDollars},
    {[](double b) { return b > 4.99e15; }, TrophyType::RichestInTheWorld},
    {[](double b) { return b >= 1e9; }, TrophyType::EarnBillionDollars},
    {[](double b) { return b >= 1e6; }, TrophyType::EarnMillionDollars},
};

// Between pauses the balance reaches its file at most this many seconds of play after it changed,
// so a crash loses no more taps than that.
constexpr float kBalanceSaveIntervalSeconds = 10;

constexpr int kDefaultWindowMinutes = Services::AdsRemoteConfig::DefaultOnlineIncomeSummaryWindowMinutes;

// Money in analytics: two decimals, halves away from zero.
double Rounded(double value) { return text::RoundAwayFromZero(value, 2); }

// Seconds in analytics: whole, halves to even, never below 0.
int64_t WholeSeconds(double seconds) {
  // Written as a negated comparison so that NaN also gives 0. The cap of 9.2e18 stays below the
  // int64_t maximum of about 9.22e18, which keeps the cast defined for huge or infinite input.
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(std::min(text::RoundHalfToEven(seconds, 0), 9.2e18));
}

// The Z is literal text in the pattern, so the time passed in must already be UTC.
std::string TimeText(base::DateTime time) { return text::FormatDate(time, "yyyy-MM-dd'T'HH:mm:ss'Z'"); }
std::string TimeText(int64_t unixSeconds) { return TimeText(base::DateTime::FromUnixSeconds(unixSeconds)); }

// The parameters "income_summary" and "offline_income" share, with the total that each sends.
AnalyticParams IncomeParameters(const MoneyMovementPart& part, double totalAmount) {
  AnalyticParams params{
      {AnalyticEventNames::MONEY_MOVEMENT_PARAM_SOURCE, MoneyMovementCatalog::ResolveSource(part)},
      {AnalyticEventNames::MONEY_MOVEMENT_PARAM_SOURCE_ID, MoneyMovementCatalog::ResolveSourceId(part)},
      {AnalyticEventNames::MONEY_MOVEMENT_PARAM_CURRENCY, part.Currency},
      {AnalyticEventNames::MONEY_MOVEMENT_PARAM_BASE_AMOUNT, Rounded(std::fabs(part.BaseAmount))},
      {AnalyticEventNames::MONEY_MOVEMENT_PARAM_BONUS_AMOUNT, Rounded(std::fabs(part.BonusAmount()))},
      {AnalyticEventNames::MONEY_MOVEMENT_PARAM_TOTAL_AMOUNT, Rounded(std::fabs(totalAmount))},
  };
  // Optional parameters: a bonus is sent only when it is finite and does not round to zero. A
  // bonus of 0.004 becomes 0.00 and is left out, while 0.006 is sent as 0.01.
  const std::pair<const char*, double> bonuses[] = {
      {AnalyticEventNames::MONEY_MOVEMENT_PARAM_SPECIALIST_BONUS, part.SpecialistBonus},
      {AnalyticEventNames::MONEY_MOVEMENT_PARAM_LOCAL_AD_BONUS, part.LocalAdBonus},
      {AnalyticEventNames::MONEY_MOVEMENT_PARAM_PERMANENT_BONUS, part.PermanentBonus},
      {AnalyticEventNames::MONEY_MOVEMENT_PARAM_COMPANIES_AD_BONUS, part.CompaniesAdBonus},
  };
  for (const auto& [name, bonus] : bonuses) {
    const double rounded = Rounded(std::fabs(bonus));
    if (std::isfinite(bonus) && rounded > 0) params.emplace_back(name, rounded);
  }
  return params;
}

// True for a missing, empty or all-whitespace text; the range from tab to carriage return also
// covers line feed, vertical tab and form feed.
bool IsBlank(const std::optional<std::string>& text) {
  return !text || std::all_of(text->begin(), text->end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// The analytics service's own calls may fail; a failed milestone event must not stop the change.
void LogSdkEvent(const std::string& name, const char* parameter, double value) {
  try {
    sdk::Analytics::LogEvent(name, {{parameter, value}});
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string(sdk::Analytics::ProductName) + " event error: " + e.what());
  }
}

}  // namespace

// The flags must exist before LoadBalance, which fills in their saved states by index but adds
// none.
PlayerWallet::PlayerWallet() {
  for (double value : kMilestones) _logEventFlags.emplace_back(value);
}

// The save and time services are required. The other three may be null, and their uses test for
// that.
void PlayerWallet::Construct(di::Container& c) {
  _saveDataService = &c.Resolve<Services::SaveDataService>();
  _timeService = &c.Resolve<Services::TimeService>();
  _analyticEventsService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _remoteConfig = c.TryResolve<Services::AdsRemoteConfig>();
  _earningSources = c.TryResolve<EarningSources>();
}

// The loads come before the steps that use them: an expired window can be closed only once it has
// been read, and the recomputed total must replace the loaded one, not be overwritten by it. The
// clock is set first, because closing the window also counts online time since that moment.
void PlayerWallet::Awake() {
  _lastOnlineRealtime = engine::Time::RealtimeSinceStartupAsDouble();
  _currencySubscription = SignalBus<MoneyMovementArgs>::SubscribeScoped(
      SignalNames::CHANGE_CURRENCY_VALUE, [this](const MoneyMovementArgs& a) { SignalBus_ChangeCurrencyValue(a); });
  _plainCurrencySubscription = SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_CURRENCY_VALUE_PLAIN,
      [this](const SignalArgs<double>& a) { SignalBus_ChangeCurrencyValuePlain(a); });
  _ticketsSubscription = SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::CHANGE_TICKETS_COUNT, [this](const SignalArgs<int>& a) { SignalBus_ChangeTicketsCount(a); });
  _languageChangedListener = loc::Localization::Current().LanguageChanged().Add([this] { RefreshBalanceTexts(); });
  LoadBalance();
  LoadOnlineIncomeWindow();
  CloseExpiredWindow();
  RecomputeTotalEarnings();
}

void PlayerWallet::Start() {
  RefreshBalanceTexts();
  // From here on, the periodic, pause and quit saves may run.
  _isInitialized = true;
}

void PlayerWallet::Update() {
  CloseExpiredWindow();
  // Some running totals load after the wallet's creation; the sum waits for the last of them.
  if (!_isTotalEarningsSummed) RecomputeTotalEarnings();
  _secondsSinceBalanceSave += engine::Time::DeltaTime();
  // Either change alone is enough to trigger the periodic save.
  if (_isInitialized && (_isBalanceChanged || _isOnlineIncomeWindowChanged) &&
      _secondsSinceBalanceSave >= kBalanceSaveIntervalSeconds) {
    // Resets the timer even when the write fails. The change flag then stays set, so the next
    // attempt comes after another interval and not in every frame.
    Save();
    if (_isOnlineIncomeWindowChanged) SaveOnlineIncomeWindow();
  }
}

void PlayerWallet::OnApplicationPause(bool paused) {
  if (!paused) {
    _isApplicationPaused = false;
    _lastOnlineRealtime = engine::Time::RealtimeSinceStartupAsDouble();  // the time away is not online time
    return;
  }
  // Must precede the paused flag, since counting adds nothing while that is set; the last stretch
  // before the pause would be lost.
  CountOnlineTime();
  _isApplicationPaused = true;
  if (!_isInitialized) return;
  Services::SaveDataService::DurableScope durable(*_saveDataService);
  Save();
  SaveOnlineIncomeWindow();
}

void PlayerWallet::OnApplicationQuit() {
  if (!_isInitialized) return;
  // Closes the last stretch of online time so that the window record written below includes it.
  // After a pause it adds nothing.
  CountOnlineTime();
  Services::SaveDataService::DurableScope durable(*_saveDataService);
  Save();
  SaveOnlineIncomeWindow();
}

void PlayerWallet::OnDestroy() {
  _currencySubscription.Reset();
  _plainCurrencySubscription.Reset();
  _ticketsSubscription.Reset();
  loc::Localization::Current().LanguageChanged().Remove(_languageChangedListener);
}

// A stored time below 1 means that no income has been marked paid yet.
std::optional<base::DateTime> PlayerWallet::LastIncomeAccountedUntil() const {
  if (_onlineIncomeWindow.LastIncomeAccountedUntilUnix < 1) return std::nullopt;
  return base::DateTime::FromUnixSeconds(_onlineIncomeWindow.LastIncomeAccountedUntilUnix);
}

// A repeated id returns before anything moves, so the caller may retry after an interruption
// without paying twice.
void PlayerWallet::ApplyQuestRewardOnce(const std::string& transactionId, const Quests::QuestReward& reward) {
  if (_questRewardTransactionIds.Contains(transactionId)) return;
  // Set while the reward's money moves, so that it is not reported to quests as earned money.
  struct ApplyingScope {
    bool& flag;
    explicit ApplyingScope(bool& f) : flag(f) { flag = true; }
    ~ApplyingScope() { flag = false; }
  } applying(_isApplyingQuestReward);
  // Remembered before anything moves: every balance file written from here carries the id.
  _questRewardTransactionIds.Remember(transactionId);
  SignalBus<MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      MoneyMovementCatalog::Immediate(reward.Money, MoneyMovementCatalog::TypeReward,
                                      MoneyMovementCatalog::Quest(transactionId), MoneyMovementCatalog::CurrencyMoney));
  ChangeTickets(reward.SkipAdTickets);
  Save();
}

// Returns true for an id that was already credited, because the caller's goal is met and it can
// clear its grant. Only an empty id is refused. Without a separate income period, the absence
// itself serves as one; with a capped absence, the two may differ.
bool PlayerWallet::ApplyOfflineIncomeOnce(const std::string& transactionId,
                                          std::vector<MoneyMovementPart> movements, base::DateTime periodFrom,
                                          base::DateTime periodTo, double multiplier,
                                          std::optional<base::DateTime> incomePeriodFrom,
                                          std::optional<base::DateTime> incomePeriodTo, bool offlineLimitEnabled,
                                          bool offlineLimitApplied, double offlineLimitHours) {
  if (transactionId.empty()) return false;
  if (_offlineIncomeTransactionIds.Contains(transactionId)) return true;
  // Remembered before the money moves: the movement itself saves the balance (before it marks the
  // time paid), and that file must carry the id together with the money.
  _offlineIncomeTransactionIds.Remember(transactionId);
  SignalBus<MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      MoneyMovementCatalog::Offline(std::move(movements), periodFrom, periodTo, incomePeriodFrom.value_or(periodFrom),
                                    incomePeriodTo.value_or(periodTo), offlineLimitEnabled, offlineLimitApplied,
                                    offlineLimitHours, multiplier));
  Save();
  return true;
}

bool PlayerWallet::IsOfflineIncomeTransactionApplied(const std::string& transactionId) const {
  return !transactionId.empty() && _offlineIncomeTransactionIds.Contains(transactionId);
}

// The mark only moves forward: an equal or earlier time is ignored, so a late call cannot reopen a
// period that was already paid.
void PlayerWallet::MarkIncomeAccountedUntil(base::DateTime accountedUntil) {
  const int64_t until = accountedUntil.UnixSeconds();
  if (until <= _onlineIncomeWindow.LastIncomeAccountedUntilUnix) return;
  _onlineIncomeWindow.LastIncomeAccountedUntilUnix = until;
  SaveOnlineIncomeWindow();
}

// Expects a negative value: a payment of -250 asks whether 250 can be afforded. On refusal nothing
// is fired, so balance and analytics stay untouched.
bool PlayerWallet::Spend(const MoneyMovementArgs& payment) {
  if (!CheckCanBuy(-payment.Value)) return false;
  SignalBus<MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE, payment);
  return true;
}

// Negative values go through the affordability check; zero and positive ones are applied without
// it and return true.
bool PlayerWallet::Pay(const MoneyMovementArgs& movement) {
  if (movement.Value < 0) return Spend(movement);
  SignalBus<MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE, movement);
  return true;
}

void PlayerWallet::PayPlain(double amount) {
  SignalBus<SignalArgs<double>>::Fire(SignalNames::CHANGE_CURRENCY_VALUE_PLAIN, SignalArgs<double>(amount));
}

void PlayerWallet::ChangeTickets(int delta) {
  SignalBus<SignalArgs<int>>::Fire(SignalNames::CHANGE_TICKETS_COUNT, SignalArgs<int>(delta));
}

bool PlayerWallet::Save() {
  // Balance, tickets and both id lists go into one save call, so the file that holds a credit also
  // holds the id that blocks its repetition.
  const bool saved = Services::SaveBalance(*_saveDataService, _balanceValue, _tickets,
                                           _offlineIncomeTransactionIds.Ids(), _questRewardTransactionIds.Ids());
  _secondsSinceBalanceSave = 0;
  if (saved) {
    // Notes the paid time that this balance file covers; SaveOnlineIncomeWindow compares against
    // it to decide whether the balance must be written first. Left unchanged on failure.
    _balanceSavedUntilUnix = _onlineIncomeWindow.LastIncomeAccountedUntilUnix;
    _isBalanceChanged = false;
  }
  // Keeps a lower total out of the file unless a sale or rollback has allowed it. With 5000 saved
  // and 4800 computed, the write is skipped; after a rollback it goes through, and the permission
  // is used up only if the write succeeds.
  if ((_totalEarnings >= _savedTotalEarnings || _totalEarningsMayFall) &&
      Services::SaveTotalEarning(*_saveDataService, _totalEarnings)) {
    _savedTotalEarnings = _totalEarnings;
    _totalEarningsMayFall = false;
  }
  Services::SaveTotalEarningFlags(*_saveDataService, MilestoneFlags());
  // Reports the balance write alone; a failed write of the total or of the flags does not show
  // here.
  return saved;
}

void PlayerWallet::FlushAccumulatedMoneyMovements(std::string_view /*reason*/) { SaveOnlineIncomeWindow(); }

void PlayerWallet::SignalBus_ChangeCurrencyValue(const MoneyMovementArgs& args) {
  // Set before anything else, since handling the change can itself lead to a save that needs the
  // permission.
  if (args.OperationType == MoneyMovementCatalog::TypeSale || args.OperationType == MoneyMovementCatalog::TypeRollback)
    _totalEarningsMayFall = true;
  // Applied before analytics, which report the balance after the change, and before the offline
  // branch, whose paid mark triggers a save that must contain this money.
  ApplyAmount(args.Value);
  switch (args.Mode) {
    case MoneyMovementCatalog::Mode::Immediate:
      SendImmediateAnalytics(args);
      break;
    case MoneyMovementCatalog::Mode::OnlineIncome:
      AddOnlineIncome(args);
      break;
    case MoneyMovementCatalog::Mode::OfflineIncome:
      SendOfflineIncomeAnalytics(args);
      break;
  }
  AfterChange();
}

// Carries a bare amount without parts, so it sends no movement event and adds nothing to the
// income window.
void PlayerWallet::SignalBus_ChangeCurrencyValuePlain(const SignalArgs<double>& args) {
  ApplyAmount(args.Value);
  AfterChange();
}

void PlayerWallet::SignalBus_ChangeTicketsCount(const SignalArgs<int>& args) {
  _tickets += args.Value;
  _isBalanceChanged = true;
  // Tickets are often paid for: saved at once, which inside an exchange joins its save.
  Save();
}

void PlayerWallet::ApplyAmount(double amount) {
  _balanceValue += amount;
  _isBalanceChanged = true;
  // Losses are not reported, and neither is a quest's own reward, which would otherwise count as
  // progress for earning quests.
  if (amount > 0 && !_isApplyingQuestReward) Quests::QuestEvents::ReportMoney(Quests::QuestActionType::EarnMoney, amount);
}

// The total is refreshed before the milestone check that reads it.
void PlayerWallet::AfterChange() {
  RecomputeTotalEarnings();
  CheckMilestone();
  SignalBus<SignalArgs<double>>::Fire(SignalNames::CHANGE_BALANCE_VALUE, SignalArgs<double>(_balanceValue));
  RefreshBalanceTexts();
  CheckBalanceTrophies();
}

void PlayerWallet::LoadBalance() {
  // Without a saved balance the members keep their initial values.
  if (const auto balance = Services::LoadBalance(*_saveDataService)) {
    _balanceValue = balance->Balance;
    _tickets = balance->Tickets;
    _offlineIncomeTransactionIds.Restore(balance->RecentOfflineIncomeTransactionIds,
                                         balance->LastOfflineIncomeTransactionId);
    _questRewardTransactionIds.Restore(balance->RecentQuestRewardTransactionIds,
                                       balance->LastQuestRewardTransactionId);
  }
  _totalEarnings = Services::LoadTotalEarning(*_saveDataService);
  _savedTotalEarnings = _totalEarnings;
  if (const auto flags = Services::LoadTotalEarningFlags(*_saveDataService)) {
    // Stops at the shorter of the two lists, so a file with fewer or more flags than there are
    // milestones still loads; milestones without a saved flag stay untriggered.
    for (size_t i = 0; i < _logEventFlags.size() && i < flags->Bools.size(); ++i)
      _logEventFlags[i].IsTriggered = flags->Bools[i];
  }
  // Points to the first milestone not yet reached, or past the end when all are done.
  _currentLog = 0;
  while (_currentLog < _logEventFlags.size() && _logEventFlags[_currentLog].IsTriggered) ++_currentLog;
}

void PlayerWallet::LoadOnlineIncomeWindow() {
  const auto window = _saveDataService->LoadData<SaveWrappers::OnlineIncomeWindowData>(OnlineIncomeWindowSaveKey);
  _onlineIncomeWindow = window.value_or(SaveWrappers::OnlineIncomeWindowData{});
  // Starts from the assumption that the balance file covers the loaded mark, which the write order
  // in SaveOnlineIncomeWindow provides.
  _balanceSavedUntilUnix = _onlineIncomeWindow.LastIncomeAccountedUntilUnix;
}

void PlayerWallet::RecomputeTotalEarnings() {
  // The running totals are single precision and summed so, in their fixed order. Until each has
  // loaded, the saved total stands: a sum of defaults would lower it.
  const std::optional<float> total = _earningSources ? _earningSources->Sum() : std::optional<float>(0.0f);
  if (!total) return;
  _totalEarnings = *total;
  _isTotalEarningsSummed = true;
}

void PlayerWallet::CheckMilestone() {
  // One milestone per change at most: a change past several reaches the next ones later.
  if (_currentLog >= _logEventFlags.size() || _totalEarnings < _logEventFlags[_currentLog].Value) return;
  // A total that jumps from 0 to 6e6 sends 1e5 now, 1e6 at the next change and 5e6 at the one
  // after. The flags are saved at once so that a restart does not send the event again.
  SendMilestoneAnalytics(_logEventFlags[_currentLog].Value);
  _logEventFlags[_currentLog].IsTriggered = true;
  Services::SaveTotalEarningFlags(*_saveDataService, MilestoneFlags());
  while (_currentLog < _logEventFlags.size() && _logEventFlags[_currentLog].IsTriggered) ++_currentLog;
}

void PlayerWallet::SendMilestoneAnalytics(double milestone) const {
  LogSdkEvent("total_earning", "earning_milestone", milestone);
  // Exact comparison of doubles works here because both lists use the same literals.
  if (std::find(std::begin(kSeparateEventMilestones), std::end(kSeparateEventMilestones), milestone) ==
      std::end(kSeparateEventMilestones))
    return;
  // The name counts thousands: 1e5 gives "total_earning_100k" and 1e7 gives
  // "total_earning_10000k". The value sent is the actual total, not the milestone.
  LogSdkEvent("total_earning_" + std::to_string(static_cast<int64_t>(milestone / 1000)) + "k", "sum", _totalEarnings);
}

void PlayerWallet::CheckBalanceTrophies() {
  for (const BalanceTrophy& trophy : kBalanceTrophies) {
    // A trophy already recorded in the save is skipped; until it is recorded, each further balance
    // change above the threshold fires the signal again.
    if (!trophy.reached(_balanceValue) || _saveDataService->IsTrophyReached(trophy.type)) continue;
    SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT, SignalArgs<TrophyType>(trophy.type));
  }
}

void PlayerWallet::RefreshBalanceTexts() {
  using Extensions::FormatUtility;
  const std::string metric = FormatUtility::FormatWithMetricSuffix(_balanceValue, "N2", "$");
  // A label that is unset or gone yields null and is skipped.
  for (const auto& label : _balanceTexts)
    if (ui::Text* text = label.get()) text->SetText(metric);
  if (!_balanceTextInLine.empty()) {
    const std::string inLine = loc::GetText(Game::Localization::LocalizationKeys::General::Text::Balance) + " " + metric;
    for (const auto& label : _balanceTextInLine)
      if (ui::Text* text = label.get()) text->SetText(inLine);
  }
  if (ui::Text* text = _mainBalanceText.get())
    text->SetText(FormatUtility::FormatWithThousandsSeparator(_balanceValue, "$"));
}

void PlayerWallet::SendImmediateAnalytics(const MoneyMovementArgs& args) const {
  if (!_analyticEventsService) return;
  // A missing or blank type is sent as the catalog's "other" type.
  const std::string type = IsBlank(args.OperationType) ? std::string(MoneyMovementCatalog::TypeOther) : *args.OperationType;
  for (const MoneyMovementPart& part : args.Movements) {
    if (part.IsZero()) continue;
    _analyticEventsService->LogEvent(
        AnalyticEventNames::MONEY_MOVEMENT,
        {
            {AnalyticEventNames::MONEY_MOVEMENT_PARAM_TYPE, type},
            {AnalyticEventNames::MONEY_MOVEMENT_PARAM_SOURCE, MoneyMovementCatalog::ResolveSource(part)},
            {AnalyticEventNames::MONEY_MOVEMENT_PARAM_SOURCE_ID, MoneyMovementCatalog::ResolveSourceId(part)},
            {AnalyticEventNames::MONEY_MOVEMENT_PARAM_CURRENCY, part.Currency},
            {AnalyticEventNames::MONEY_MOVEMENT_PARAM_AMOUNT, Rounded(part.SignedAmount)},
            {AnalyticEventNames::MONEY_MOVEMENT_PARAM_BALANCE_AFTER, Rounded(_balanceValue)},
        });
  }
}

void PlayerWallet::SendOfflineIncomeAnalytics(const MoneyMovementArgs& args) {
  // Without both ends of the period nothing is sent and no time is marked paid, though the money
  // has already been added.
  if (!args.PeriodFrom || !args.PeriodTo) return;
  const base::DateTime periodFrom = *args.PeriodFrom;
  const base::DateTime periodTo = *args.PeriodTo;
  if (_analyticEventsService) {
    const base::DateTime incomeFrom = args.IncomePeriodFrom.value_or(periodFrom);
    const base::DateTime incomeTo = args.IncomePeriodTo.value_or(periodTo);
    const int64_t offlineSeconds = WholeSeconds((periodTo - periodFrom).TotalSeconds());
    const int64_t incomeSeconds = WholeSeconds((incomeTo - incomeFrom).TotalSeconds());
    for (const MoneyMovementPart& part : args.Movements) {
      if (part.IsZero()) continue;
      // The multiplier affects only the total: a part of 200 at 1.5 is sent with a total of 300,
      // while its base and bonus amounts stay as they were and the multiplier goes along as its
      // own parameter.
      AnalyticParams params = IncomeParameters(part, std::fabs(part.SignedAmount) * args.Multiplier);
      params.insert(params.end(), {
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_MULTIPLIER, args.Multiplier},
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_PERIOD_FROM, TimeText(periodFrom)},
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_PERIOD_TO, TimeText(periodTo)},
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_OFFLINE_SECONDS, offlineSeconds},
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_INCOME_PERIOD_FROM, TimeText(incomeFrom)},
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_INCOME_PERIOD_TO, TimeText(incomeTo)},
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_INCOME_PERIOD_SECONDS, incomeSeconds},
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_OFFLINE_LIMIT_ENABLED, args.OfflineLimitEnabled},
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_OFFLINE_LIMIT_APPLIED, args.OfflineLimitApplied},
      });
      if (args.OfflineLimitEnabled)
        params.emplace_back(AnalyticEventNames::MONEY_MOVEMENT_PARAM_OFFLINE_LIMIT_HOURS, args.OfflineLimitHours);
      _analyticEventsService->LogEvent(AnalyticEventNames::OFFLINE_INCOME, params);
    }
  }
  // Outside the analytics check, because the period counts as paid even when no analytics service
  // is bound. Uses the end of the absence, not of the paid part, so hours cut by a cap are not
  // paid later.
  MarkIncomeAccountedUntil(periodTo);
}

void PlayerWallet::AddOnlineIncome(const MoneyMovementArgs& args) {
  // An expired window is closed first, so that this income starts a new one and does not land in a
  // summary whose period is over.
  CloseExpiredWindow();
  SaveWrappers::OnlineIncomeWindowData& window = _onlineIncomeWindow;
  if (!window.HasWindow) {
    window.HasWindow = true;
    window.WindowStartUnix = _timeService->CurrentTime().UnixSeconds();
    // The window opens with its first income and has a fixed end: 60 minutes give a start plus
    // 3600 seconds, however much income follows.
    window.WindowEndUnix = window.WindowStartUnix + WindowLengthSeconds();
    window.OnlineSeconds = 0;
    window.Sources.clear();
  }
  for (const MoneyMovementPart& part : args.Movements) {
    if (part.IsZero()) continue;
    // Parts with the same key are summed into one entry, so the summary sends one event per source
    // and not one per payout.
    const std::string key = part.GetAggregationKey();
    const auto source = std::find_if(window.Sources.begin(), window.Sources.end(),
                                     [&](const MoneyMovementPart& s) { return s.GetAggregationKey() == key; });
    if (source != window.Sources.end()) {
      source->Add(part);
    } else {
      window.Sources.push_back(part.Clone());
    }
  }
  // A payout that marks its period paid is saved at once, with the balance before it; the rest (a
  // tap's summary) waits for the balance's periodic save, so taps touch no file.
  if (args.PeriodTo) {
    // The larger time wins, so a payout with an earlier end cannot move the paid mark back.
    window.LastIncomeAccountedUntilUnix = std::max(window.LastIncomeAccountedUntilUnix, args.PeriodTo->UnixSeconds());
    SaveOnlineIncomeWindow();
  } else {
    _isOnlineIncomeWindowChanged = true;
  }
}

// Called before each pause, quit and window close. Time counts only while a window is open and the
// application is not paused, but the reference moves on regardless, so skipped stretches are not
// added later.
void PlayerWallet::CountOnlineTime() {
  // The last count is set when the wallet is created, so every stretch since then is measured,
  // also one that starts at real time 0.
  const double now = engine::Time::RealtimeSinceStartupAsDouble();
  if (!_isApplicationPaused && _onlineIncomeWindow.HasWindow)
    _onlineIncomeWindow.OnlineSeconds += std::max(0.0, now - _lastOnlineRealtime);
  _lastOnlineRealtime = now;
}

void PlayerWallet::CloseExpiredWindow() {
  CountOnlineTime();
  const SaveWrappers::OnlineIncomeWindowData& window = _onlineIncomeWindow;
  // The end is exclusive: at exactly WindowEndUnix the window closes. Network or device time
  // decides this, while the online seconds come from the engine's clock.
  if (!window.HasWindow || _timeService->CurrentTime().UnixSeconds() < window.WindowEndUnix) return;
  if (_analyticEventsService) {
    for (const MoneyMovementPart& source : window.Sources) {
      if (source.IsZero()) continue;
      AnalyticParams params = IncomeParameters(source, source.SignedAmount);
      params.insert(params.end(), {
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_PERIOD_FROM, TimeText(window.WindowStartUnix)},
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_PERIOD_TO, TimeText(window.WindowEndUnix)},
          {AnalyticEventNames::MONEY_MOVEMENT_PARAM_ONLINE_SECONDS, WholeSeconds(window.OnlineSeconds)},
      });
      _analyticEventsService->LogEvent(AnalyticEventNames::INCOME_SUMMARY, params);
    }
  }
  SaveWrappers::OnlineIncomeWindowData fresh;
  // The paid mark must outlive the window, and it is copied before the assignment below because
  // `window` refers to the very record being replaced.
  fresh.LastIncomeAccountedUntilUnix = window.LastIncomeAccountedUntilUnix;
  _onlineIncomeWindow = std::move(fresh);
  SaveOnlineIncomeWindow();
}

int64_t PlayerWallet::WindowLengthSeconds() const {
  // A configured value of 0 or less becomes one minute, so a window lasts at least 60 seconds.
  const int minutes = _remoteConfig ? _remoteConfig->OnlineIncomeSummaryWindowMinutes() : kDefaultWindowMinutes;
  return 60 * static_cast<int64_t>(std::max(1, minutes));
}

void PlayerWallet::SaveOnlineIncomeWindow() {
  // Declared outside the branch so that the durable scope, once opened, lasts through both writes.
  std::optional<Services::SaveDataService::DurableScope> durable;
  // With the balance saved up to 1000 and a mark of 1600, Save() runs first and raises the covered
  // time to 1600. If it fails, the old record stays on file and the period still counts as unpaid,
  // matching the old balance.
  if (_onlineIncomeWindow.LastIncomeAccountedUntilUnix > _balanceSavedUntilUnix) {
    // This record would mark income paid that the balance file may not hold yet: the balance goes
    // first, both durably, and without it the record waits for a later save.
    durable.emplace(*_saveDataService);
    if (!Save()) return;
  }
  // The change flag is cleared only on success, so a failed write is tried again by the periodic
  // save.
  if (_saveDataService->SaveData(_onlineIncomeWindow, OnlineIncomeWindowSaveKey)) _isOnlineIncomeWindowChanged = false;
}

// Same order as kMilestones, which loading relies on to match flags to values.
std::vector<bool> PlayerWallet::MilestoneFlags() const {
  std::vector<bool> flags;
  flags.reserve(_logEventFlags.size());
  for (const LogEvent& log : _logEventFlags) flags.push_back(log.IsTriggered);
  return flags;
}

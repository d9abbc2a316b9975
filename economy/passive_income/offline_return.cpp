// The offline return: the income of the time away, paid at once or, with the remote offline
// limit on, capped and kept as a pending grant that the player takes.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/time/time_records.h"
#include "core/time/time_save.h"
#include "core/time/time_service.h"
#include "economy/exchange/exchange.h"
#include "economy/passive_income/asset_income.h"
#include "economy/passive_income/income_parts.h"
#include "economy/passive_income/offline_income_popup.h"
#include "economy/passive_income/passive_income.h"
#include "economy/passive_income/pending_offline_income_data.h"
#include "economy/passive_income/pending_offline_income_save.h"
#include "economy/portfolio_income.h"
#include "economy/wallet/player_wallet.h"
#include "platform/base/strformat.h"
#include "platform/base/transaction_id.h"
#include "platform/engine/log.h"
#include "platform/text/number_format.h"

using base::DateTime;
using base::TimeSpan;
using SaveWrappers::PendingOfflineIncomeData;
using Services::MoneyMovementCatalog;
using Services::MoneyMovementPart;
using Services::SaveDataService;

namespace {

// The crash-step scenarios of the popup's take and of its ad bonus: a grant of two capped hours
// waiting, taken.
constexpr const char* kScenarioTransactionId = "0123456789abcdef0123456789abcdef";

// The times are built back from `now`: the absence began 5 h ago, the cap of 2 h pays its first
// part, so the paid span runs from now - 5 h to now - 3 h and the last 3 h stay unpaid. Sources is
// left unset here, so a take of this grant goes through EnsureSources in TakePendingIncome.
void SeedPendingGrant(Exchanges::ExchangeBed& bed) {
  auto& save = bed.Container.Resolve<SaveDataService>();
  const int64_t now = bed.Container.Resolve<Services::TimeService>().CurrentTime().UnixSeconds();
  PendingOfflineIncomeData grant;
  grant.HasPendingIncome = grant.RequiresPopup = grant.WasLimited = grant.OfflineLimitEnabled = true;
  grant.TransactionId = kScenarioTransactionId;
  grant.Income = 1000;
  grant.ActualOfflineHours = 5;
  grant.PaidOfflineHours = grant.OfflineLimitHours = 2;
  grant.FirstExitUnixTime = grant.IncomePeriodFromUnixTime = now - 5 * 3600;
  grant.ProcessedUntilUnixTime = now;
  grant.IncomePeriodToUnixTime = now - 3 * 3600;
  Services::SavePendingOfflineIncome(save, grant);
}

// The two facts that have to change together in a take: the saved record is cleared, and the
// wallet knows the transaction id. Both are true after a complete take; one true alone shows a
// take cut in half. A record that is absent altogether counts as not cleared.
std::vector<bool> GrantParts(Exchanges::ExchangeBed& bed) {
  const auto pending = Services::LoadPendingOfflineIncome(bed.Container.Resolve<SaveDataService>());
  return {pending && !pending->HasPendingIncome,
          bed.Container.Resolve<PlayerWallet>().IsOfflineIncomeTransactionApplied(kScenarioTransactionId)};
}

// Registration happens as a side effect of initializing this constant, before any call from the
// game. The two names have to equal the Kind strings that TakePendingIncome passes to the runner.
// Because of the &&, the second kind is registered only when the first registration returned true.
[[maybe_unused]] const bool kRegistered =
    Exchanges::ExchangeKinds::Register(
        {"offline_income_take", SeedPendingGrant,
         [](Exchanges::ExchangeBed& bed) { bed.Container.Resolve<PassiveIncome>().ClaimPendingOfflineIncome(); },
         GrantParts}) &&
    Exchanges::ExchangeKinds::Register(
        {"offline_income_ad_bonus", SeedPendingGrant,
         [](Exchanges::ExchangeBed& bed) {
           // 50 percent becomes a multiplier of 1.5, which is above 1 and so selects the ad-bonus
           // kind in TakePendingIncome.
           bed.Container.Resolve<PassiveIncome>().ClaimPendingOfflineIncomeWithBonus(50);
         },
         GrantParts});

// Tolerance for hour arithmetic: differences up to one second count as none, so rounding between
// hours and whole seconds can't leave a sliver of cap or mark a fully paid absence as limited.
constexpr double kOneSecondInHours = 1.0 / 3600.0;
constexpr double kOneMinuteInHours = 1.0 / 60.0;

DateTime FromUnix(int64_t seconds) { return DateTime::FromUnixSeconds(seconds); }

// Hours as whole minutes for analytics: halves away from zero, never below `floor`, and kept in
// range however large the hours.
int64_t WholeMinutes(double hours, int64_t floor) {
  const double minutes = text::RoundAwayFromZero(hours * 60, 0);
  // The negated comparison also sends a NaN to the floor, where a plain `minutes <= floor` would
  // let it through to the cast.
  if (!(minutes > static_cast<double>(floor))) return floor;
  // Converting a double beyond the int64_t range is undefined behaviour, so values from 9.2e18,
  // just under the type's maximum, are replaced before the cast.
  return minutes >= 9.2e18 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(minutes);
}

// A loaded record may be one that was already cleared, so presence alone is not enough. The other
// helpers and steps test this before they read a grant's fields.
bool HasIncome(const std::optional<PendingOfflineIncomeData>& pending) {
  return pending && pending->HasPendingIncome;
}

// The cap in force: the pending grant's own, else the remote one.
double LimitHours(const std::optional<PendingOfflineIncomeData>& pending, double remoteMaxHours) {
  // A grant keeps the cap it was started with, even if the remote value changes while it waits:
  // with 2 h in the record and 4 h remote, the result is 2. A record without a positive cap of its
  // own falls through to the remote value.
  if (HasIncome(pending) && pending->OfflineLimitEnabled && pending->OfflineLimitHours > 0)
    return pending->OfflineLimitHours;
  // A zero or negative remote cap is raised to one minute, so the limit is always positive.
  return std::max(kOneMinuteInHours, remoteMaxHours);
}

// What the grant may still be paid. With a cap of 2 h and 1.5 h paid, 0.5 h remain; with 2 h paid
// or more, nothing does. A negative paid value counts as zero and can't enlarge the cap.
double RemainingHours(const std::optional<PendingOfflineIncomeData>& pending, double limitHours) {
  double remaining = limitHours;
  if (HasIncome(pending)) remaining -= std::max(0.0, pending->PaidOfflineHours);
  return remaining <= kOneSecondInHours ? 0 : remaining;
}

}  // namespace

// Start and the resume both end here. The steps share one `pending`: it is loaded, dropped if
// already credited, taken if the limit is now off, extended by the new absence and finally shown.
// Each step relies on the state the previous one left, so their order matters.
void PassiveIncome::ProcessOfflineReturn() {
  const DateTime now = _timeService->CurrentTime();
  const int64_t second = now.UnixSeconds();
  // A start and a resume within the same second pay once.
  if (second == _lastProcessedOfflineReturnUnixTime) return;
  _lastProcessedOfflineReturnUnixTime = second;

  std::optional<PendingOfflineIncomeData> pending = Services::LoadPendingOfflineIncome(*_saveDataService);
  if (HasIncome(pending) && pending->ProcessedUntilUnixTime > 0) {
    // A time away never starts before the time the pending grant already covers.
    const std::optional<SaveWrappers::TimeData> timeData = Services::LoadTimeToExit(*_saveDataService);
    // This comes before the steps that may reset `pending`, since ProcessedUntilUnixTime is lost
    // with it. The saved time then still carries that bound into PayTimeAway, which reads it when
    // the wallet has no paid-until time.
    if (!timeData || timeData->TimeToExit < pending->ProcessedUntilUnixTime)
      Services::SaveTimeData(*_saveDataService, pending->ProcessedUntilUnixTime);
  }
  if (HasIncome(pending) && _playerWallet->IsOfflineIncomeTransactionApplied(pending->TransactionId)) {
    // Credited before a stop that came ahead of clearing it.
    Services::ClearPendingOfflineIncome(*_saveDataService);
    // From here on there is no grant, so the absence below starts a new one with a fresh id and
    // the full cap.
    pending.reset();
  }
  // Left from a time when the limit was on.
  if (!IsOfflineLimitEnabled()) TakePendingIncome(pending, 1);
  // Paying comes before showing, so that the popup gets the amount with this absence already
  // added.
  PayTimeAway(now, pending);
  ShowPendingIncome(pending);
}

// Chooses where the unpaid time starts and where the paid time ends, values that span, then either
// pays it at once or hands it to ProcessLimitedIncome. Away 5 h with a 2 h cap and nothing
// pending, paidEnd is exit + 2 h; with 1.5 h already in the grant it is exit + 0.5 h.
void PassiveIncome::PayTimeAway(DateTime now, std::optional<PendingOfflineIncomeData>& pending) {
  std::optional<SaveWrappers::TimeData> timeData = Services::LoadTimeToExit(*_saveDataService);
  if (!timeData) {  // the first start: nothing to pay
    if (_companies) _companies->SynchronizeMovieStudioTimers(now);
    return;
  }
  // The wallet's own paid-until time wins over the saved exit time, which is only the fallback.
  DateTime exitTime = _playerWallet->LastIncomeAccountedUntil().value_or(FromUnix(timeData->TimeToExit));
  // A stop between saving the pending grant and moving "paid until" must not pay that time again.
  if (HasIncome(pending)) exitTime = std::max(exitTime, FromUnix(pending->ProcessedUntilUnixTime));
  // The businesses' calculation receives this record, so it has to carry the start chosen above
  // and not the one loaded.
  timeData->TimeToExit = exitTime.UnixSeconds();
  // The clock stands before the time already paid. Nothing is paid and no saved time is moved
  // back, so the same hours can't be paid again once the clock catches up.
  if (exitTime > now) {
    if (_companies) _companies->SynchronizeMovieStudioTimers(now);
    return;
  }

  const bool limited = IsOfflineLimitEnabled();
  const double limitHours = limited ? LimitHours(pending, MaxOfflineIncomeHours()) : 0;
  DateTime paidEnd = now;
  if (limited) {
    const double awayHours = std::max(0.0, (now - exitTime).TotalHours());
    paidEnd = std::min(
        now, exitTime + TimeSpan::FromHours(std::min(awayHours, RemainingHours(pending, limitHours))));
  }
  const float hours = static_cast<float>(std::max(0.0, (paidEnd - exitTime).TotalHours()));

  float businesses = 0;
  if (_companies) {
    // This call has to come before the GetLastOffline... reads below and in CreateOfflineParts,
    // which return results of the latest calculation. The timers are then synchronized to `now`,
    // even if the cap ended the pay earlier.
    businesses = limited ? _companies->CalculateLimitedOfflineEarning(&*timeData, exitTime, paidEnd, now)
                         : _companies->CalculateOfflineEarning(&*timeData);
    _companies->SynchronizeMovieStudioTimers(now);
  }

  const Multipliers m = CurrentMultipliers();
  const float rent = RentPerHour() * hours;
  const float dividends = DividendsPerHour() * hours;
  // The running totals count the specialists' shares but not the card's.
  const float rentEarning = rent + rent * m.eng;
  const float dividendEarning = dividends + dividends * m.analyst;
  // With rent of 100 an hour, 2 hours, an engineer share of 0.5 and a card share of 1: rent is
  // 200, rentEarning 300 and rentTotal 500. The shares add up; they don't multiply each other.
  const float rentTotal = m.boost * rent + rentEarning;
  const float dividendTotal = m.boost * dividends + dividendEarning;
  // These totals grow when the time is processed, also in limited mode, and not when the player
  // takes the grant.
  if (_property) _property->AddEarning(rentEarning);
  if (_shares) _shares->AddDividendEarning(dividendEarning);

  const float baseIncome = _companies ? _companies->GetLastOfflineBaseIncome() : 0.0f;
  const float adBoost = _companies ? _companies->GetLastOfflineCompaniesIncomeAdBoostBonus() : 0.0f;
  // This sum is the amount to be paid; the parts built next are its breakdown and are reconciled
  // to it.
  const float expected = ((businesses + m.boost * baseIncome) + adBoost) + rentTotal + dividendTotal;
  const std::vector<MoneyMovementPart> parts = CreateOfflineParts(hours, exitTime, paidEnd, expected);
  JournalAssetIncome(exitTime, paidEnd, {rentTotal, rentEarning}, {dividendTotal, dividendEarning});

  if (limited) {
    ProcessLimitedIncome(expected, parts, exitTime, paidEnd, now, pending, limitHours);
    return;
  }
  // The id is made from the span itself, so a repeated attempt at the same span carries the same
  // id and the wallet can recognize it. If the wallet returns false, neither time mark moves and
  // the span stays due.
  const std::string transactionId =
      base::StrFormat("offline_{0}_{1}", exitTime.UnixSeconds(), now.UnixSeconds());
  if (_playerWallet->ApplyOfflineIncomeOnce(transactionId, parts, exitTime, now, 1, exitTime, now, false,
                                            false, 0)) {
    // Not synced: the next return starts from the time paid, which the wallet keeps durably.
    Services::SaveTimeData(*_saveDataService, now.UnixSeconds());
    // Also when the wallet had the grant already (a stop came between its balance and its mark):
    // that time is paid, and a later return must not pay it again under another id.
    _playerWallet->MarkIncomeAccountedUntil(now);
  }
  // Paid up to now: the next piece is one full period of income away.
  RestartPayoutWait();
}

// Needs the businesses' calculation for this same span to have run just before, as their parts
// come from its stored result. Rent and dividends are added from the hours.
std::vector<MoneyMovementPart> PassiveIncome::CreateOfflineParts(float hours, DateTime paidFrom,
                                                                 DateTime paidTo, double expected) const {
  std::vector<MoneyMovementPart> parts;
  if (_companies) parts = PassiveIncomeParts::NonZeroCopies(_companies->GetLastOfflineMoneyMovements());
  const double spanSeconds = (paidTo - paidFrom).TotalSeconds();
  const int64_t period = spanSeconds > 0 ? static_cast<int64_t>(std::nearbyint(spanSeconds)) : 0;
  AppendAssetParts(parts, hours, period);
  // The total was summed in float and the parts are computed separately in double, so the two may
  // differ slightly.
  PassiveIncomeParts::Reconcile(parts, expected, MoneyMovementCatalog::DetailIncomeOffline, period);
  return parts;
}

void PassiveIncome::JournalAssetIncome(DateTime from, DateTime to, AssetIncome rent, AssetIncome dividends) {
  if (!_piggyBankService || !_piggyBankService->IsNeedToAddRecords()) return;
  using namespace Services::PiggyBank;
  // Nothing credited means no record, for instance when the cap was used up and the paid span is
  // empty.
  if (rent.credited > 0)
    _piggyBankService->AddCompanyChange(
        std::make_shared<PropertyIncomeRecord>(from, to, rent.credited, rent.earning));
  if (dividends.credited > 0)
    _piggyBankService->AddCompanyChange(
        std::make_shared<SharesIncomeRecord>(from, to, dividends.credited, dividends.earning));
}

// Starts a grant or adds this absence to the waiting one, saves it, marks the time as paid, and
// takes the grant at once when no popup is due.
void PassiveIncome::ProcessLimitedIncome(double expected, const std::vector<MoneyMovementPart>& parts,
                                         DateTime exitTime, DateTime paidEnd, DateTime now,
                                         std::optional<PendingOfflineIncomeData>& pending,
                                         double limitHours) {
  const double actual = std::max(0.0, (now - exitTime).TotalHours());
  const double paid = std::max(0.0, (paidEnd - exitTime).TotalHours());
  const double delay = std::max(0.0, OfflineIncomePopupDelayHours());
  // Away 5 h and paid 2 h leaves 3 h unpaid, so the absence was limited; a gap of one second or
  // less is treated as rounding.
  const bool wasLimited = actual - paid > kOneSecondInHours;

  if (!HasIncome(pending)) {
    pending.emplace();
    PendingOfflineIncomeData& record = *pending;
    record.HasPendingIncome = true;
    record.WasLimited = wasLimited;
    // A grant extended by later absences keeps this id, so the wallet credits the accumulated sum
    // as one transaction.
    record.TransactionId = base::NewTransactionId();
    record.Income = expected;
    record.ActualOfflineHours = actual;
    record.PaidOfflineHours = std::min(limitHours, paid);
    record.FirstExitUnixTime = exitTime.UnixSeconds();
    // Set to the return, not to paidEnd: the hours beyond the cap are settled without pay and
    // don't come up again at the next return.
    record.ProcessedUntilUnixTime = now.UnixSeconds();
    record.IncomePeriodFromUnixTime = exitTime.UnixSeconds();
    record.IncomePeriodToUnixTime = paidEnd.UnixSeconds();
    record.OfflineLimitEnabled = true;
    record.OfflineLimitHours = limitHours;
    record.Sources = PassiveIncomeParts::NonZeroCopies(parts);
  } else {
    PendingOfflineIncomeData& record = *pending;
    // Runs before the new income and parts go in, so it works on the record as it was saved.
    record.EnsureSources();
    record.Income += expected;
    PassiveIncomeParts::MergeInto(record.Sources, parts);
    record.ActualOfflineHours += actual;
    record.PaidOfflineHours = std::min(limitHours, std::max(0.0, record.PaidOfflineHours) + paid);
    record.ProcessedUntilUnixTime = now.UnixSeconds();
    if (record.IncomePeriodFromUnixTime <= 0) record.IncomePeriodFromUnixTime = exitTime.UnixSeconds();
    // Paid hours from separate absences are laid end to end from the first start: 1.5 h and 0.5 h
    // from 10:00 give 10:00 to 12:00. The real spans are kept in PaidPeriods.
    record.IncomePeriodToUnixTime =
        (FromUnix(record.IncomePeriodFromUnixTime) + TimeSpan::FromHours(record.PaidOfflineHours))
            .UnixSeconds();
    record.OfflineLimitEnabled = true;
    if (record.OfflineLimitHours <= 0) record.OfflineLimitHours = limitHours;
    record.WasLimited = record.WasLimited || wasLimited;
  }
  PendingOfflineIncomeData& record = *pending;
  record.PaidPeriods.push_back({exitTime.UnixSeconds(), paidEnd.UnixSeconds()});
  // Once asked for, the popup stays asked for.
  record.RequiresPopup = record.RequiresPopup ||
                         (record.Income > 0 && (limitHours - record.PaidOfflineHours <= kOneSecondInHours ||
                                                record.ActualOfflineHours >= delay));
  {
    // The grant holds the money of the time now marked as paid: it reaches the disk first.
    SaveDataService::DurableScope durable(*_saveDataService);
    Services::SavePendingOfflineIncome(*_saveDataService, record);
  }
  // Moved only after the grant is on disk. In the reverse order, a stop in between would leave the
  // time marked as paid with no grant holding its money.
  Services::SaveTimeData(*_saveDataService, now.UnixSeconds());
  _playerWallet->MarkIncomeAccountedUntil(now);
  // The hours and the limited flag describe this absence alone, while the popup flag comes from
  // the whole accumulated grant.
  SendOfflineIncomeProcessed(actual, limitHours, wasLimited, record.RequiresPopup);
  // A short absence under the cap and the popup delay is credited here without asking. A grant
  // with no income goes the same way, so that it gets cleared.
  if (record.Income <= 0 || !record.RequiresPopup) TakePendingIncome(pending, 1);
  RestartPayoutWait();
}

void PassiveIncome::SendOfflineIncomeProcessed(double actualHours, double limitHours, bool wasLimited,
                                               bool popup) const {
  if (!_analyticEventsService) return;
  using AnalyticEvents::AnalyticEventNames;
  _analyticEventsService->LogEvent(
      AnalyticEventNames::OFFLINE_INCOME_PROCESSED,
      {
          {AnalyticEventNames::OFFLINE_INCOME_PARAM_ABSENCE_MINUTES, WholeMinutes(actualHours, 0)},
          {AnalyticEventNames::OFFLINE_INCOME_PARAM_LIMIT_MINUTES, WholeMinutes(limitHours, 1)},
          {AnalyticEventNames::OFFLINE_INCOME_PARAM_WAS_LIMITED, wasLimited},
          {AnalyticEventNames::OFFLINE_INCOME_PARAM_PAYOUT_MODE, std::string(popup ? "popup" : "auto")},
      });
}

void PassiveIncome::ShowPendingIncome(std::optional<PendingOfflineIncomeData>& pending) {
  if (!IsOfflineLimitEnabled() || !HasIncome(pending) || !pending->RequiresPopup) return;
  if (pending->Income <= 0) {
    TakePendingIncome(pending, 1);
    return;
  }
  OfflineIncomePopup* popup = _offlineIncomePopup.get();
  if (!popup) {
    // The grant stays saved, so a later return can still show it.
    engine::Log::Error("[OfflineIncome] OfflineIncomePopup is not assigned.");
    return;
  }
  popup->Show(*pending);
}

// Reads the saved record again instead of trusting the popup's copy, so a second click after a
// successful take finds nothing pending and returns false.
bool PassiveIncome::ClaimPendingOfflineIncome() {
  std::optional<PendingOfflineIncomeData> pending = Services::LoadPendingOfflineIncome(*_saveDataService);
  return TakePendingIncome(pending, 1);
}

bool PassiveIncome::ClaimPendingOfflineIncomeWithBonus(int bonusPercent) {
  std::optional<PendingOfflineIncomeData> pending = Services::LoadPendingOfflineIncome(*_saveDataService);
  // Dividing by 100.0 keeps the fraction: 50 gives 1.5, where integer division would give 1. A
  // negative percent counts as zero and makes this a plain take.
  return TakePendingIncome(pending, 1 + std::max(0, bonusPercent) / 100.0);
}

// Returns true only when the wallet reported the grant as paid, and then `pending` is empty.
// Otherwise the saved record isn't cleared and the grant can be tried again.
bool PassiveIncome::TakePendingIncome(std::optional<PendingOfflineIncomeData>& pending, double multiplier) {
  if (!HasIncome(pending)) return false;
  PendingOfflineIncomeData& record = *pending;
  record.EnsureSources();
  const DateTime periodFrom = FromUnix(record.FirstExitUnixTime);
  const DateTime periodTo = FromUnix(record.ProcessedUntilUnixTime);
  // Two spans go to the wallet: the whole absence and the part that was paid. A record without
  // stored income times falls back to the first exit plus the paid hours.
  const DateTime incomeFrom =
      record.IncomePeriodFromUnixTime > 0 ? FromUnix(record.IncomePeriodFromUnixTime) : periodFrom;
  const DateTime incomeTo = record.IncomePeriodToUnixTime > 0
                                ? FromUnix(record.IncomePeriodToUnixTime)
                                : incomeFrom + TimeSpan::FromHours(record.PaidOfflineHours);
  // The wallet pays the grant once per id; the balance with the id and the cleared grant reach
  // the disk together.
  bool paid = false;
  Exchanges::ExchangeRunner(_saveDataService, _playerWallet)
      .Run({.Kind = multiplier > 1 ? "offline_income_ad_bonus" : "offline_income_take",
            .Execute =
                [&] {
                  // The parts are passed at their base amounts with the multiplier beside them, so
                  // the record itself never holds the bonus.
                  paid = _playerWallet->ApplyOfflineIncomeOnce(
                      record.TransactionId, PassiveIncomeParts::NonZeroCopies(record.Sources), periodFrom, periodTo,
                      multiplier, incomeFrom, incomeTo, record.OfflineLimitEnabled, record.WasLimited,
                      record.OfflineLimitHours);
                },
            .Save =
                [&] {
                  if (paid) Services::ClearPendingOfflineIncome(*_saveDataService);
                }});
  // Reset only after the run, because `record` refers into `pending` and the steps above still use
  // it.
  if (paid) pending.reset();
  return paid;
}

// Without a remote config the limit counts as off, and absences are paid at once and in full.
bool PassiveIncome::IsOfflineLimitEnabled() const {
  return _adsRemoteConfig && _adsRemoteConfig->IsOfflineIncomeLimitEnabled();
}

double PassiveIncome::MaxOfflineIncomeHours() const {
  return _adsRemoteConfig ? _adsRemoteConfig->MaxOfflineIncomeHours()
                          : Services::AdsRemoteConfig::DefaultMaxOfflineIncomeHours;
}

double PassiveIncome::OfflineIncomePopupDelayHours() const {
  return _adsRemoteConfig ? _adsRemoteConfig->OfflineIncomePopupDelayHours()
                          : Services::AdsRemoteConfig::DefaultOfflineIncomePopupDelayHours;
}

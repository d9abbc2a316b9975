// The hourly total, the hourly payout and the exit time.
#include "economy/passive_income/passive_income.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/analytics/analytic_events_service.h"
#include "core/format/format_utility.h"
#include "core/internet/internet_checker.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/time/time_save.h"
#include "core/time/time_service.h"
#include "economy/passive_income/asset_income.h"
#include "economy/passive_income/income_parts.h"
#include "economy/portfolio_income.h"
#include "economy/purchase_multipliers.h"
#include "economy/update_income_timer.h"
#include "economy/wallet/player_wallet.h"

using Services::MoneyMovementCatalog;
using Services::MoneyMovementPart;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {
using IAP::Configs::SpecialistType;
using SpecialistPurchasedArgs = SignalArgs<SpecialistType, float>;
}  // namespace

// Save data, time and wallet are required. The services asked for with TryResolve may be null, and
// the code checks them before use, so a scene without property or shares, say, simply earns
// nothing from them.
void PassiveIncome::Construct(di::Container& c) {
  _saveDataService = &c.Resolve<Services::SaveDataService>();
  _timer = c.TryResolve<Companies::UpdateIncomeTimer>();
  _shares = c.TryResolve<Items::IDividendIncome>();
  _property = c.TryResolve<Items::IRentalIncome>();
  _companies = c.TryResolve<IPortfolioIncome>();
  _specialistsState = c.TryResolve<IAP::ISpecialistMultipliers>();
  _boostState = c.TryResolve<IAP::IPremiumCard>();
  _timeService = &c.Resolve<Services::TimeService>();
  _piggyBankService = c.TryResolve<Services::PiggyBank::PiggyBankService>();
  _adsRemoteConfig = c.TryResolve<Services::AdsRemoteConfig>();
  _playerWallet = &c.Resolve<PlayerWallet>();
  _analyticEventsService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _internetChecker = c.TryResolve<InternetChecker>();
}

// The handlers capture `this`, so the subscriptions are kept in a member that OnDestroy clears; a
// signal fired later must not reach a destroyed object.
void PassiveIncome::Awake() {
  _subscriptions.push_back(SignalBus<SignalBusLogic::EventArgs>::SubscribeScoped(
      SignalNames::UPDATE_ALL_INCOME_VALUE,
      [this](const SignalBusLogic::EventArgs&) { CalculateAllIncome(); }));
  _subscriptions.push_back(SignalBus<SpecialistPurchasedArgs>::SubscribeScoped(
      SignalNames::SPECIALIST_PURCHASED, [this](const SpecialistPurchasedArgs& args) {
        // Only the specialists who raise rent and dividends change the total here.
        if (args.Value1 == SpecialistType::Engineer || args.Value1 == SpecialistType::BusinessAnalyst)
          CalculateAllIncome();
      }));
  _subscriptions.push_back(SignalBus<SignalArgs<float, std::string>>::SubscribeScoped(
      SignalNames::PERMANENT_BOOST_PURCHASED,
      [this](const SignalArgs<float, std::string>&) { CalculateAllIncome(); }));
}

// The total comes first because online payouts are reconciled to it. The wait is started before
// the offline return, since that has early exits, such as a first start, that don't restart it.
void PassiveIncome::Start() {
  CalculateAllIncome();
  RestartPayoutWait();
  ProcessOfflineReturn();
}

void PassiveIncome::OnApplicationPause(bool paused) {
  if (paused) {
    SaveExitTime();
  } else {
    // The one order of the resume: the businesses' catch-up reads the exit time saved at the
    // pause before the offline return pays that time and moves it on to now.
    if (_companies && _saveDataService) _companies->CatchUpAbsence(Services::LoadTimeToExit(*_saveDataService));
    ProcessOfflineReturn();
  }
}

void PassiveIncome::OnApplicationQuit() { SaveExitTime(); }

void PassiveIncome::OnDestroy() { _subscriptions.clear(); }

// Payouts per hour. The lower bound of 1 protects the divisions by this value from a zero or
// negative setting.
int PassiveIncome::CountPiece() const { return _timer ? std::max(1, _timer->CountPiece) : 1; }

// Whole seconds for the journal: 4 payouts an hour give 900, and 7 give 514 from 514.29. At least
// 1, since counts above 7200 would otherwise round to zero.
int64_t PassiveIncome::PayoutPeriodSeconds() const {
  // nearbyint rounds halves to even in the default rounding mode.
  return std::max<int64_t>(1, static_cast<int64_t>(std::nearbyint(3600.0 / CountPiece())));
}

// Rent of 100 with an engineer share of 0.5 and a card share of 1 gives 100 + 150 = 250 an hour.
// The offline return uses the same formula, so a change here has to be made there too.
void PassiveIncome::CalculateAllIncome() {
  const Multipliers m = CurrentMultipliers();
  const float rent = RentPerHour();
  const float dividends = DividendsPerHour();
  const float companies = _companies ? _companies->GetBoostedTotalIncomePerHour() : 0.0f;
  // Rent and dividends carry (1 + specialist + card); the businesses' share carries its own.
  const float total = ((m.boost * rent + (rent + m.eng * rent)) + companies) +
                      (m.boost * dividends + (dividends + m.analyst * dividends));
  // Kept for CreateOnlineParts, so a change in income reaches the online payouts only after this
  // method has run again.
  _allIncomeValue = total;
  if (ui::Text* text = _allIncomeInHourText.get())
    text->SetText(Extensions::FormatUtility::FormatWithMetricSuffix(_allIncomeValue, "N2", "$"));
}

// A missing service leaves its multipliers at the struct's defaults.
PassiveIncome::Multipliers PassiveIncome::CurrentMultipliers() const {
  Multipliers m;
  if (_boostState) m.boost = _boostState->CurrentBoostMultiplier();
  if (_specialistsState) {
    m.eng = _specialistsState->GetMultiplierForSpecialist(SpecialistType::Engineer);
    m.analyst = _specialistsState->GetMultiplierForSpecialist(SpecialistType::BusinessAnalyst);
  }
  return m;
}

float PassiveIncome::RentPerHour() const { return _property ? _property->IncomeValue() : 0.0f; }

float PassiveIncome::DividendsPerHour() const { return _shares ? _shares->DividendPeriod() : 0.0f; }

// Waits first and pays after, so a restart never pays at once. The count is read anew for each
// wait, so a change applies from the next one.
engine::Routine PassiveIncome::PayoutRoutine() {
  while (true) {
    co_await engine::WaitForSeconds{3600.0f / static_cast<float>(CountPiece())};
    PayOnlineIncome();
  }
}

// The old routine is stopped before the new one starts; otherwise two loops would pay side by
// side. The part of the period already waited is dropped.
void PassiveIncome::RestartPayoutWait() {
  _payoutRoutine.Stop();
  _payoutRoutine = StartCoroutine(PayoutRoutine());
}

// A period that falls while the connection check blocks, or that has no parts, is skipped and not
// made up by the next payout.
void PassiveIncome::PayOnlineIncome() {
  if (_internetChecker && _internetChecker->IsBlocked()) return;
  std::vector<MoneyMovementPart> parts = CreateOnlineParts();
  if (parts.empty()) return;
  const base::DateTime now = _timeService->CurrentTime();
  // The start is computed from the nominal period, not measured: with 4 payouts an hour it is 900
  // seconds before now.
  const base::DateTime from = now - base::TimeSpan::FromSeconds(static_cast<double>(PayoutPeriodSeconds()));
  SignalBus<Services::MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE,
                                               MoneyMovementCatalog::Online(std::move(parts), from, now));
}

std::vector<MoneyMovementPart> PassiveIncome::CreateOnlineParts() const {
  const int count = CountPiece();
  const int64_t period = PayoutPeriodSeconds();
  std::vector<MoneyMovementPart> parts;
  if (_companies) parts = _companies->CreateOnlineMoneyMovements(count);
  AppendAssetParts(parts, std::nullopt, period);
  // Each payout is an equal share of the cached hourly total: 1000 an hour at 4 payouts gives 250.
  PassiveIncomeParts::Reconcile(parts, _allIncomeValue / count, MoneyMovementCatalog::DetailIncomeOnline,
                                period);
  return parts;
}

// offlineHours selects the mode by being present, not by its value: zero hours is still an offline
// grant, with zero amounts. Both modes split the bonuses the same way, so the parts follow the
// totals' formula.
void PassiveIncome::AppendAssetParts(std::vector<MoneyMovementPart>& parts, std::optional<float> offlineHours,
                                     int64_t periodSeconds) const {
  const int count = CountPiece();
  const Multipliers m = CurrentMultipliers();
  if (_property) {
    for (const Items::BuildingRent& building : _property->BuildingRents()) {
      // A building with 120 an hour gives 240 for 2 offline hours, or 30 for one of 4 online
      // payouts.
      const double base =
          offlineHours ? building.Income * *offlineHours : building.Income / static_cast<float>(count);
      MoneyMovementPart part;
      part.Source = MoneyMovementCatalog::SourceRealEstate;
      part.SourceId = MoneyMovementCatalog::Building(building.Id);
      part.SourceDetail1 = "building_" + std::to_string(building.Id);
      part.SourceDetail2 =
          offlineHours ? MoneyMovementCatalog::DetailIncomeOffline : MoneyMovementCatalog::DetailIncomeOnline;
      part.PeriodSeconds = periodSeconds;
      part.BaseAmount = base;
      part.SpecialistBonus = m.eng * base;
      part.PermanentBonus = m.boost * base;
      // The signed amount is the base plus both bonuses: a base of 30 with shares of 0.5 and 1
      // gives 30 + 15 + 30 = 75.
      part.SignedAmount = m.boost * base + (m.eng * base + base);
      parts.push_back(std::move(part));
    }
  }
  if (_shares) {
    for (const Items::HoldingDividend& holding : _shares->HoldingDividends()) {
      const float value = holding.Price * static_cast<float>(holding.Amount);
      // Divestments acts as an hourly percentage of the holding's value: 10 shares at 50 are worth
      // 500, and 2 percent of that is 10 an hour.
      const double hourly = static_cast<double>(value) / 100 * holding.Divestments;
      const double base = offlineHours ? hourly * *offlineHours : hourly / count;
      MoneyMovementPart part;
      part.Source = MoneyMovementCatalog::SourceStock;
      part.SourceId = MoneyMovementCatalog::Stock(holding.StockId);
      part.SourceDetail1 = "stock_" + std::to_string(holding.StockId);
      part.SourceDetail2 = offlineHours ? MoneyMovementCatalog::DetailDividendOffline
                                        : MoneyMovementCatalog::DetailDividendOnline;
      part.PeriodSeconds = periodSeconds;
      part.BaseAmount = base;
      part.SpecialistBonus = base * m.analyst;
      part.PermanentBonus = base * m.boost;
      // Dividends take the analyst's share where rent takes the engineer's; the card's share
      // applies to both.
      part.SignedAmount = base * m.boost + (base + base * m.analyst);
      parts.push_back(std::move(part));
    }
  }
}

// Called on pause as well as on quit, so an app that is ended while in the background still has
// the exit time from its pause.
void PassiveIncome::SaveExitTime() {
  _timeToExit = _timeService->CurrentTime().UnixSeconds();
  // The exit time is what the next start pays the time away from: it must survive a power loss.
  Services::SaveDataService::DurableScope durable(*_saveDataService);
  Services::SaveTimeData(*_saveDataService, _timeToExit);
}

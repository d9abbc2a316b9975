/*
 * Turns balance changes into a running maximum and the index of the last league reached, where -1
 * means none. Construct restores both before it subscribes to the balance signal, so the first
 * change is measured against the saved maximum. Later changes stay in memory until a pause or quit
 * writes them.
 */
#include "progression/leagues/wealth_ranking_service.h"

#include <algorithm>

#include "core/analytics/analytic_events_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "progression/leagues/wealth_ranking_save.h"

namespace GameConfigs {

int PlaceInRank(const WealthRankRecord& rank, double wealth) {
  int passed = 0;
  // Members are stored poorest first, so the walk starts at the end. With members at 10, 20 and
  // 30, a wealth of 20 passes 30 and 20 and gives place 3; an empty league gives 1.
  for (auto it = rank.Members.rbegin(); it != rank.Members.rend(); ++it) {
    if (it->Wealth < wealth) break;
    ++passed;
  }
  return passed + 1;
}

}  // namespace GameConfigs

namespace Services {

using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
using SignalBusLogic::SignalNames::CHANGE_BALANCE_VALUE;

void WealthRankingService::Construct(di::Container& container) {
  _saveDataService = container.TryResolve<SaveDataService>();
  _analyticEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<SessionService>();
  if (_saveDataService)
    if (auto data = LoadWealthRankingData(*_saveDataService)) {
      maxBalance = data->MaxBalance;
      // Only an index a league has; a hand-edited file cannot unlock what does not exist.
      const int count = wealthRankingConfig ? static_cast<int>(wealthRankingConfig->WealthRankRecords.size()) : 0;
      ranksReached = std::clamp(data->RanksReached, -1, count - 1);
    }
  _subscription = SignalBus<SignalArgs<double>>::SubscribeScoped(
      CHANGE_BALANCE_VALUE, [this](const SignalArgs<double>& args) { SignalBus_ChangeBalanceValue(args.Value); });
}

void WealthRankingService::SignalBus_ChangeBalanceValue(double balance) {
  // The negated test also turns away a NaN balance.
  if (!(balance > maxBalance)) return;
  maxBalance = balance;
  if (!wealthRankingConfig) return;
  const auto& ranks = wealthRankingConfig->WealthRankRecords;
  // With minimums 0, 100 and 1000 and nothing reached, a jump to 5000 unlocks index 0 alone; index
  // 1 then needs a balance above 5000.
  const int next = ranksReached + 1;
  if (next >= static_cast<int>(ranks.size()) || balance < ranks[static_cast<size_t>(next)].MinRankWealth) return;
  ranksReached = next;
  if (!_analyticEventsService) return;
  _analyticEventsService->LogEvent(
      "wealth_league_unlocked",
      {{"league_name", ranks[static_cast<size_t>(next)].Name},
       {"balance", balance},
       {"days_since_install", int32_t{_sessionService ? _sessionService->DaysSinceInstall() : 0}},
       {"session_number", int32_t{_sessionService ? _sessionService->SessionNumber() : 0}}});
}

void WealthRankingService::Save() {
  if (_saveDataService) SaveWealthRankingData(*_saveDataService, maxBalance, ranksReached);
}

void WealthRankingService::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void WealthRankingService::OnApplicationQuit() { Save(); }

// The handler captures this object, so the subscription must not outlive it.
void WealthRankingService::OnDestroy() { _subscription.Reset(); }

}  // namespace Services

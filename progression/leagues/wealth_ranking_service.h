#pragma once
// Remembers the highest balance ever reached and how many wealth leagues it unlocked: one league
// per new highest balance at most, each sent to analytics as "wealth_league_unlocked". Read once
// when created; saved at pause and quit.
#include <memory>

#include "core/signals/signal_bus.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "progression/leagues/wealth_ranking_config.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}

namespace Services {

class SaveDataService;
class SessionService;

class WealthRankingService : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  std::shared_ptr<const GameConfigs::WealthRankingConfig> wealthRankingConfig;

  void Construct(di::Container& container) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void SignalBus_ChangeBalanceValue(double balance);

  double MaxBalance() const { return maxBalance; }
  int RanksReached() const { return ranksReached; }

 private:
  void Save();

  SaveDataService* _saveDataService = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  SessionService* _sessionService = nullptr;
  double maxBalance = 0;
  int ranksReached = -1;
  SignalBusLogic::SignalSubscription _subscription;
};

}  // namespace Services

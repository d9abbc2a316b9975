#pragma once
// The quest engine. For now it receives the game's action reports and keeps nothing.
#include <memory>
#include <stdexcept>

#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "platform/di/container.h"
#include "progression/quests/quest_config.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class TimeService;
class SaveDataService;
}  // namespace Services

namespace Quests {

class QuestService : public di::ITickable, public di::IDisposable {
 public:
  // Throws std::invalid_argument naming "config" when there is no configuration.
  QuestService(Services::TimeService& timeService, Services::SaveDataService& saveDataService,
               std::shared_ptr<const QuestConfig> config, AnalyticEvents::AnalyticEventsService* analytics);

  bool IsEnabled() const { return true; }
  int64_t ReportsReceived() const { return _reportsReceived; }
  void Tick() override {}
  void Dispose() override { _subscription.Reset(); }

 private:
  void OnQuestActionCompleted(const QuestActionArgs& args);

  Services::TimeService& _timeService;
  Services::SaveDataService& _saveDataService;
  std::shared_ptr<const QuestConfig> _config;
  AnalyticEvents::AnalyticEventsService* _analytics;
  SignalBusLogic::SignalSubscription _subscription;
  int64_t _reportsReceived = 0;
};

}  // namespace Quests

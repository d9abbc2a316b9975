#pragma once
// The quest engine. For now it receives the game's action reports and keeps nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>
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

// A rewarded double or reroll the service agreed to, completed by the ad's outcome.
struct QuestAdRequest {
  QuestPeriod Period = QuestPeriod::Daily;
  std::string QuestId;
};

struct QuestState {
  std::string Id;
};

class QuestService : public di::ITickable, public di::IDisposable {
 public:
  // Throws std::invalid_argument naming "config" when there is no configuration.
  QuestService(Services::TimeService& timeService, Services::SaveDataService& saveDataService,
               std::shared_ptr<const QuestConfig> config, AnalyticEvents::AnalyticEventsService* analytics);

  bool IsEnabled() const { return true; }
  // The period's current quests; none until quests are drawn.
  const std::vector<QuestState>& Daily() const { return _daily; }
  const std::vector<QuestState>& Weekly() const { return _weekly; }
  bool HasFreeReroll() const { return false; }
  bool TryFreeReroll(QuestPeriod, const std::string&) { return false; }
  // No quest, so no request: the rewarded buttons ask no ad.
  std::optional<QuestAdRequest> PrepareDoubleReward(QuestPeriod, const std::string&) { return std::nullopt; }
  void CompleteDoubleReward(const QuestAdRequest&, bool) {}
  std::optional<QuestAdRequest> PrepareRewardedReroll(QuestPeriod, const std::string&) { return std::nullopt; }
  void CompleteRewardedReroll(const QuestAdRequest&, bool) {}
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
  std::vector<QuestState> _daily, _weekly;
};

}  // namespace Quests

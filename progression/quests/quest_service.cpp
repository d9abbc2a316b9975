#include "progression/quests/quest_service.h"

#include "core/signals/signal_names.h"

namespace Quests {

QuestService::QuestService(Services::TimeService& timeService, Services::SaveDataService& saveDataService,
                           std::shared_ptr<const QuestConfig> config, AnalyticEvents::AnalyticEventsService* analytics)
    : _timeService(timeService),
      _saveDataService(saveDataService),
      _config(config ? std::move(config) : throw std::invalid_argument("config")),
      _analytics(analytics) {
  _subscription = SignalBusLogic::SignalBus<QuestActionArgs>::SubscribeScoped(
      SignalBusLogic::SignalNames::QUEST_ACTION_COMPLETED, [this](const QuestActionArgs& a) { OnQuestActionCompleted(a); });
}

void QuestService::OnQuestActionCompleted(const QuestActionArgs&) { ++_reportsReceived; }

}  // namespace Quests

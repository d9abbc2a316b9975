#include "progression/quests/quest_service.h"

#include "core/signals/signal_names.h"

namespace Quests {

QuestService::QuestService(Services::TimeService& timeService, Services::SaveDataService& saveDataService,
                           std::shared_ptr<const QuestConfig> config, AnalyticEvents::AnalyticEventsService* analytics)
    : timeService_(timeService),
      saveDataService_(saveDataService),
      config_(config ? std::move(config) : throw std::invalid_argument("config")),
      analytics_(analytics) {
  subscription_ = SignalBusLogic::SignalBus<QuestActionArgs>::SubscribeScoped(
      SignalBusLogic::SignalNames::QUEST_ACTION_COMPLETED, [this](const QuestActionArgs& a) { OnQuestActionCompleted(a); });
}

void QuestService::OnQuestActionCompleted(const QuestActionArgs&) { ++reportsReceived_; }

}  // namespace Quests

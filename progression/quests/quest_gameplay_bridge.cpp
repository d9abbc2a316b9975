#include "progression/quests/quest_gameplay_bridge.h"

#include <stdexcept>

#include "economy/income/auto_clicker.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/scene.h"
#include "progression/quests/quest_service.h"

namespace Quests {

void QuestGameplayBridge::Construct(di::Container& container) {
  _quests = container.TryResolve<QuestService>();
  _wallet = container.TryResolve<PlayerWallet>();
}

void QuestGameplayBridge::Start() { StartCoroutine(BecomeReceiver()); }

engine::Routine QuestGameplayBridge::BecomeReceiver() {
  co_await engine::NextFrame{};
  if (engine::Scene* scene = gameObject().scene()) _autoclicker = scene->FindObjectOfType<AutoClicker>(true);
  if (!_quests) co_return;
  // A reward left pending by an earlier run is handed over now; a failure keeps it for the next start.
  GuardDelivery([this] {
    _quests->SetRewardReceiver([this](const std::string& id, const QuestReward& reward) { GiveReward(id, reward); });
    return true;
  });
}

void QuestGameplayBridge::GiveReward(const std::string& transactionId, const QuestReward& reward) {
  if (reward.AutoclickerSeconds > 0 && !_autoclicker)
    throw std::logic_error("Quest autoclicker reward has no recipient.");
  if (_wallet) _wallet->ApplyQuestRewardOnce(transactionId, reward);
  if (_autoclicker) _autoclicker->ApplyQuestRewardOnce(transactionId, reward.AutoclickerSeconds);
}

void QuestGameplayBridge::OnApplicationPause(bool paused) {
  if (!_quests) return;
  if (paused)
    _quests->Flush();
  else
    _quests->RefreshPeriods();
}

void QuestGameplayBridge::OnApplicationQuit() {
  if (_quests) _quests->Flush();
}

void QuestGameplayBridge::OnDestroy() {
  if (!_quests) return;
  _quests->Flush();
  _quests->SetRewardReceiver(nullptr);
}

}  // namespace Quests

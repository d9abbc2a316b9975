#pragma once
// The quest engine's reward receiver: money and tickets to the wallet, seconds to the auto-clicker,
// each once per transaction id. It also writes the quest state when the game pauses or quits and
// rolls the periods over when it resumes.
#include <string>

#include "core/signals/quest_reward.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

class PlayerWallet;
class AutoClicker;

namespace Quests {

class QuestService;

class QuestGameplayBridge : public engine::Behaviour, public di::IInjectable {
 public:
  void Construct(di::Container& container) override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Throws std::logic_error "Quest autoclicker reward has no recipient." before granting anything
  // when the reward holds auto-clicker time and the scene has no auto-clicker.
  void GiveReward(const std::string& transactionId, const QuestReward& reward);

 private:
  // One frame after the scene starts, so the auto-clicker and the wallet have loaded.
  engine::Routine BecomeReceiver();

  QuestService* _quests = nullptr;
  PlayerWallet* _wallet = nullptr;
  AutoClicker* _autoclicker = nullptr;
};

}  // namespace Quests

#pragma once
// Hands quest rewards to the wallet and the auto-clicker, each grant once per transaction id.
#include <string>

#include "core/signals/quest_reward.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

class PlayerWallet;
class AutoClicker;

namespace Quests {

class QuestGameplayBridge : public engine::Behaviour, public di::IInjectable {
 public:
  void Construct(di::Container& container) override;
  // Throws std::logic_error when the reward holds auto-clicker time and no auto-clicker is there.
  void GiveReward(const std::string& transactionId, const QuestReward& reward);

 private:
  PlayerWallet* _wallet = nullptr;
  AutoClicker* _autoClicker = nullptr;
};

}  // namespace Quests

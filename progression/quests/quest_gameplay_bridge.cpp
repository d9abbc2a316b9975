#include "progression/quests/quest_gameplay_bridge.h"

#include <stdexcept>

#include "economy/income/auto_clicker.h"
#include "economy/wallet/player_wallet.h"

namespace Quests {

void QuestGameplayBridge::Construct(di::Container& container) {
  _wallet = container.TryResolve<PlayerWallet>();
  _autoClicker = container.TryResolve<AutoClicker>();
}

void QuestGameplayBridge::GiveReward(const std::string& transactionId, const QuestReward& reward) {
  if (reward.AutoclickerSeconds > 0 && !_autoClicker)
    throw std::logic_error("Quest autoclicker reward has no recipient.");
  if (_wallet) _wallet->ApplyQuestRewardOnce(transactionId, reward);
  if (_autoClicker) _autoClicker->ApplyQuestRewardOnce(transactionId, reward.AutoclickerSeconds);
}

}  // namespace Quests

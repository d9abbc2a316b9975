#pragma once
// The reward of one quest: the quest engine fills it, the wallet and the auto-clicker apply it.
#include "platform/json/record.h"

namespace Quests {

struct QuestReward {
  double Money = 0;
  int SkipAdTickets = 0;
  int AutoclickerSeconds = 0;

  bool ContainsSkipAdTickets() const { return SkipAdTickets > 0; }
};
SERIAL_RECORD(QuestReward, Money, SkipAdTickets, AutoclickerSeconds)

}  // namespace Quests

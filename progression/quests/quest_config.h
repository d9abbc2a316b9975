#pragma once
// The authored quests, and the pools the engine draws each period's list from.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals/quest_events.h"
#include "core/signals/quest_reward.h"
#include "platform/json/record.h"

namespace Quests {

enum class QuestPeriod { Daily = 0, Weekly = 1 };

struct QuestDefinition {
  std::string Id;    // also the localization key of its description
  std::string Name;  // fallback description (tried as a localization key first)
  QuestPeriod Period = QuestPeriod::Daily;
  QuestActionType Action = QuestActionType{};
  int64_t Target = 0;  // money actions: whole currency units
  QuestReward Reward;
};
SERIAL_RECORD(QuestDefinition, Id, Name, Period, Action, Target, Reward)

struct QuestConfig {
  std::vector<QuestDefinition> QuestDefinitions;

  // The first definition of that period with exactly that id, or null. The period is part of the
  // key: a daily and a weekly quest may share an id.
  const QuestDefinition* Get(QuestPeriod period, std::string_view id) const;
  // The definitions a list of the period may hold, in array order: the first of each id, when its
  // id is not blank and its target is above 0.
  std::vector<const QuestDefinition*> Pool(QuestPeriod period) const;
};
SERIAL_RECORD(QuestConfig, QuestDefinitions)

}  // namespace Quests

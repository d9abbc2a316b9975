#pragma once
// The authored quests.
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
  std::string Name;  // fallback description
  QuestPeriod Period = QuestPeriod::Daily;
  QuestActionType Action = QuestActionType{};
  int64_t Target = 0;
  QuestReward Reward;
};
SERIAL_RECORD(QuestDefinition, Id, Name, Period, Action, Target, Reward)

struct QuestConfig {
  std::vector<QuestDefinition> QuestDefinitions;

  // The first definition with exactly that id, or null.
  const QuestDefinition* Get(std::string_view id) const {
    for (const QuestDefinition& d : QuestDefinitions)
      if (d.Id == id) return &d;
    return nullptr;
  }
};
SERIAL_RECORD(QuestConfig, QuestDefinitions)

}  // namespace Quests

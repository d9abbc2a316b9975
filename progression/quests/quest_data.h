#pragma once
// The saved state of the quests ("QuestsData"): the two lists, their period ids, the day's free
// reroll and the reward of a claim not yet known to be delivered.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals/quest_reward.h"
#include "platform/json/record.h"
#include "progression/quests/quest_config.h"

namespace Quests {

enum class QuestStatus { InProgress = 0, Completed = 1, Claimed = 2 };

struct ActiveQuestData {
  std::string QuestId;
  int64_t Progress = 0;            // whole units, 0 to the target
  double FractionalProgress = 0;   // the carried part of money actions, in [0, 1)
  QuestStatus Status = QuestStatus::InProgress;
};
SERIAL_RECORD(ActiveQuestData, QuestId, Progress, FractionalProgress, Status)

// Written before the reward is handed over, so a crash in between delivers it again, under the
// same id, which the wallet and the auto-clicker apply once.
struct PendingQuestReward {
  std::string TransactionId;  // 32 lower-case hexadecimal digits; blank: no pending reward
  QuestReward Reward;         // already multiplied for a doubled claim
  std::string QuestId;
  QuestPeriod Period = QuestPeriod::Daily;
  int64_t Progress = 0;
  int64_t Target = 0;
  std::string ClaimMethod;  // "normal" or "ad_x2"
};
SERIAL_RECORD(PendingQuestReward, TransactionId, Reward, QuestId, Period, Progress, Target, ClaimMethod)

struct QuestData {
  std::string AbGroup;
  std::string DailyPeriodId;           // "yyyy-MM-dd"
  std::string WeeklyPeriodId;          // "2025-W01"
  std::string FreeRerollUsedPeriodId;  // the day whose free reroll was used
  // The file always holds the record; a blank transaction id stands for none.
  PendingQuestReward PendingReward;
  std::vector<ActiveQuestData> Daily;
  std::vector<ActiveQuestData> Weekly;
};
SERIAL_RECORD(QuestData, AbGroup, DailyPeriodId, WeeklyPeriodId, FreeRerollUsedPeriodId, PendingReward, Daily, Weekly)

inline bool HasPendingReward(const QuestData& data) {
  return data.PendingReward.TransactionId.find_first_not_of(" \t\n\v\f\r") != std::string::npos;
}

// Values no run writes make the file unreadable, so it is set aside; progress out of range is
// repaired by the engine instead.
inline std::string_view RangeFault(const QuestData& data) {
  for (const auto* list : {&data.Daily, &data.Weekly})
    for (const ActiveQuestData& quest : *list) {
      if (quest.Status < QuestStatus::InProgress || quest.Status > QuestStatus::Claimed) return "Status out of range";
      if (!(quest.FractionalProgress >= 0 && quest.FractionalProgress < 1)) return "FractionalProgress out of [0, 1)";
    }
  const QuestPeriod period = data.PendingReward.Period;
  if (period != QuestPeriod::Daily && period != QuestPeriod::Weekly) return "Period out of range";
  return "";
}

}  // namespace Quests

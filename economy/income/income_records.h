#pragma once
// The saved records of the Income tab: "IncomeData" (the tap level) and "AutoclickData" (the
// auto-clicker's stock), both written with the plain-record writer.
#include <string>
#include <vector>

#include "platform/json/record.h"

namespace SaveWrappers {

// "IncomeData"
struct IncomeData {
  int CurrentLevel = 0;         // 0: no saved state
  float TotalEarning = 0;       // money earned by tapping so far
  std::string IncomeVariantId;  // the normalized id of the tap table in use when saved
};
SERIAL_RECORD(IncomeData, CurrentLevel, TotalEarning, IncomeVariantId)

// "AutoclickData"
struct AutoclickData {
  float AutoclickDuration = 0;               // seconds of auto-clicking left
  std::string LastQuestRewardTransactionId;  // the last quest reward applied
  // The latest quest rewards applied, oldest first (the last one included), so that a replay of
  // an older reward is refused too. Files written before this list load with the last id alone.
  std::vector<std::string> RecentQuestRewardTransactionIds;
};
SERIAL_RECORD(AutoclickData, AutoclickDuration, LastQuestRewardTransactionId,
              SERIAL_OPTIONAL(RecentQuestRewardTransactionIds))

}  // namespace SaveWrappers

#pragma once
// The records of the achievements file ("TrophiesData") and of the note of saves made together.
#include <string>
#include <utility>
#include <vector>

#include "platform/json/record.h"

namespace SaveWrappers {

// One reached achievement.
struct TrophyData {
  TrophyData() = default;
  TrophyData(int id, std::string achievementDate, bool isReached)
      : Id(id), AchievementDate(std::move(achievementDate)), IsReached(isReached) {}

  int Id = 0;                   // the TrophyType value
  std::string AchievementDate;  // as the achievement gives it
  bool IsReached = false;
};
// The date is only shown; an entry without one still counts as reached.
SERIAL_RECORD(TrophyData, Id, SERIAL_OPTIONAL(AchievementDate), IsReached)

struct TrophiesListWrapper {
  std::vector<TrophyData> Trophies;
};
SERIAL_RECORD(TrophiesListWrapper, Trophies)

// "SaveTogether": the keys whose temporary files take effect together (SaveDataService::TogetherScope).
struct SaveTogetherNote {
  std::vector<std::string> Keys;
};
SERIAL_RECORD(SaveTogetherNote, Keys)

}  // namespace SaveWrappers

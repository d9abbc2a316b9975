#pragma once
// The tutorial's saved record, read by the tutorial and by the store controller (which waits for
// the tutorial's end before granting owned products again).
#include <optional>

#include "platform/json/record.h"

namespace Services {
class SaveDataService;
}

namespace SaveWrappers {

// "TutorialDataKey".
struct TutorialData {
  int TutorialStep = 0;
  bool IsTutorialFinished = false;
  bool IsInvestmentsTutorialFinished = false;
  bool IsAccountTutorialFinished = false;
  bool IsItemsTutorialFinished = false;
  float CurrentStepDuration = 0;
  float TotalDuration = 0;
};
SERIAL_RECORD(TutorialData, TutorialStep, IsTutorialFinished, IsInvestmentsTutorialFinished,
              IsAccountTutorialFinished, IsItemsTutorialFinished, CurrentStepDuration, TotalDuration)

inline constexpr const char* TutorialDataKey = "TutorialDataKey";
bool SaveTutorial(Services::SaveDataService& saveDataService, int step, bool isFinished, bool invest, bool acc,
                  bool items, float curDur, float totalDur);
// None when the file is missing or unreadable.
std::optional<TutorialData> LoadTutorialData(Services::SaveDataService& saveDataService);

}  // namespace SaveWrappers

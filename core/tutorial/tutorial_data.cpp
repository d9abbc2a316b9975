/*
 * Stores the tutorial's progress and reads it back as one record under one key.
 */
#include "core/tutorial/tutorial_data.h"

#include "core/save/save_data_service.h"

namespace SaveWrappers {

bool SaveTutorial(Services::SaveDataService& saveDataService, int step, bool isFinished, bool invest, bool acc,
                  bool items, float curDur, float totalDur) {
  // The values fill the record by position, so their order must match the fields of TutorialData.
  return saveDataService.SaveData(TutorialData{step, isFinished, invest, acc, items, curDur, totalDur},
                                  TutorialDataKey);
}

std::optional<TutorialData> LoadTutorialData(Services::SaveDataService& saveDataService) {
  return saveDataService.LoadData<TutorialData>(TutorialDataKey);
}

}  // namespace SaveWrappers

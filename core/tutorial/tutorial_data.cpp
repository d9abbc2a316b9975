#include "core/tutorial/tutorial_data.h"

#include "core/save/save_data_service.h"

namespace SaveWrappers {

std::optional<TutorialData> LoadTutorialData(Services::SaveDataService& saveDataService) {
  return saveDataService.LoadData<TutorialData>(TutorialDataKey);
}

}  // namespace SaveWrappers

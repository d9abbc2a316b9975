// The language choice's typed save and load pair.
#include "core/localization/localization_data.h"
#include "core/save/save_data_service.h"

namespace Services {

void SaveDataService::SaveLocalizationData(int languageID) {
  SaveData(SaveWrappers::LocalizationData{languageID}, "LocalizationData");
}

std::optional<SaveWrappers::LocalizationData> SaveDataService::LoadLocalizationData() {
  return LoadData<SaveWrappers::LocalizationData>("LocalizationData");
}

}  // namespace Services

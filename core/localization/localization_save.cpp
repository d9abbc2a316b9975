// The language choice's typed save and load pair.
#include "core/localization/localization_save.h"

#include "core/save/save_data_service.h"

namespace Services {

void SaveLocalizationData(SaveDataService& service, int languageID) {
  service.SaveData(SaveWrappers::LocalizationData{languageID}, "LocalizationData");
}

std::optional<SaveWrappers::LocalizationData> LoadLocalizationData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::LocalizationData>("LocalizationData");
}

}  // namespace Services

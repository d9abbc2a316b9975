#pragma once
// The language choice's typed save and load pair: "LocalizationData", none when no file yields it.
#include <optional>

#include "core/localization/localization_data.h"

namespace Services {

class SaveDataService;

void SaveLocalizationData(SaveDataService& service, int languageID);
std::optional<SaveWrappers::LocalizationData> LoadLocalizationData(SaveDataService& service);

}  // namespace Services

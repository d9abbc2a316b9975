// The Income tab's typed save and load pairs.
#include "economy/income/income_save.h"

#include "core/save/save_data_service.h"

namespace Services {

// CurrentLevel 0 in the record stands for no saved state, so callers pass the real level, counted
// from 1.
void SaveIncomeData(SaveDataService& service, int currentLevel, float totalEarning,
                    const std::string& incomeVariantId) {
  // The braces fill the record by position, so these arguments must keep the field order of
  // IncomeData.
  service.SaveData(SaveWrappers::IncomeData{currentLevel, totalEarning, incomeVariantId}, "IncomeData");
}

std::optional<SaveWrappers::IncomeData> LoadIncomeData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::IncomeData>("IncomeData");
}

void SaveAutoclickData(SaveDataService& service, const SaveWrappers::AutoclickData& autoclickData) {
  // LoadAutoclickData reads this same key; both must change together.
  service.SaveData(autoclickData, "AutoclickData");
}

std::optional<SaveWrappers::AutoclickData> LoadAutoclickData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::AutoclickData>("AutoclickData");
}

}  // namespace Services

// The Income tab's typed save and load pairs.
#include "core/save/save_data_service.h"
#include "economy/income/income_records.h"

namespace Services {

void SaveDataService::SaveIncomeData(int currentLevel, float totalEarning,
                                     const std::string& incomeVariantId) {
  SaveData(SaveWrappers::IncomeData{currentLevel, totalEarning, incomeVariantId}, "IncomeData");
}

std::optional<SaveWrappers::IncomeData> SaveDataService::LoadIncomeData() {
  return LoadData<SaveWrappers::IncomeData>("IncomeData");
}

void SaveDataService::SaveAutoclickData(const SaveWrappers::AutoclickData& autoclickData) {
  SaveData(autoclickData, "AutoclickData");
}

std::optional<SaveWrappers::AutoclickData> SaveDataService::LoadAutoclickData() {
  return LoadData<SaveWrappers::AutoclickData>("AutoclickData");
}

}  // namespace Services

#pragma once
// The Income tab's typed save and load pairs: "IncomeData" and "AutoclickData"; the loads give
// none when no file yields a record.
#include <optional>
#include <string>

#include "economy/income/income_records.h"

namespace Services {

class SaveDataService;

void SaveIncomeData(SaveDataService& service, int currentLevel, float totalEarning,
                    const std::string& incomeVariantId);
std::optional<SaveWrappers::IncomeData> LoadIncomeData(SaveDataService& service);
void SaveAutoclickData(SaveDataService& service, const SaveWrappers::AutoclickData& autoclickData);
std::optional<SaveWrappers::AutoclickData> LoadAutoclickData(SaveDataService& service);

}  // namespace Services

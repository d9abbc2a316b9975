#pragma once
// The pending offline-income grant's typed save and load pair: "PendingOfflineIncomeData", plain.
#include <optional>

#include "economy/passive_income/pending_offline_income_data.h"

namespace Services {

class SaveDataService;

bool SavePendingOfflineIncome(SaveDataService& service, const SaveWrappers::PendingOfflineIncomeData& data);
// None when no file yields a record.
std::optional<SaveWrappers::PendingOfflineIncomeData> LoadPendingOfflineIncome(SaveDataService& service);
// Writes an empty record: nothing pending.
bool ClearPendingOfflineIncome(SaveDataService& service);

}  // namespace Services

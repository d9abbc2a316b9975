// The pending offline-income grant's typed save and load pair.
#include "economy/passive_income/pending_offline_income_save.h"

#include "core/save/save_data_service.h"

namespace Services {

namespace {
constexpr const char* kPendingOfflineIncomeKey = "PendingOfflineIncomeData";
}  // namespace

// Passes on the service's result, so a caller can see a failed write.
bool SavePendingOfflineIncome(SaveDataService& service, const SaveWrappers::PendingOfflineIncomeData& data) {
  return service.SaveData(data, kPendingOfflineIncomeKey);
}

std::optional<SaveWrappers::PendingOfflineIncomeData> LoadPendingOfflineIncome(SaveDataService& service) {
  return service.LoadData<SaveWrappers::PendingOfflineIncomeData>(kPendingOfflineIncomeKey);
}

// Overwrites the record with defaults: a later load can still yield a record, so callers must test
// HasPendingIncome besides the optional.
bool ClearPendingOfflineIncome(SaveDataService& service) {
  return SavePendingOfflineIncome(service, SaveWrappers::PendingOfflineIncomeData{});
}

}  // namespace Services

// The first-purchase flag's typed save and load pair.
#include "core/analytics/first_purchase_tracked_data.h"
#include "core/save/save_data_service.h"

namespace Services {

namespace {
constexpr const char* kFirstPurchaseTrackedKey = "FirstPurchaseTrackedData";
}  // namespace

void SaveDataService::SaveFirstPurchaseTracked(bool value) {
  SaveData(SaveWrappers::FirstPurchaseTrackedData{value}, kFirstPurchaseTrackedKey);
}

bool SaveDataService::LoadFirstPurchaseTracked() {
  const auto data = LoadData<SaveWrappers::FirstPurchaseTrackedData>(kFirstPurchaseTrackedKey);
  return data && data->IsFirstPurchaseTracked;
}

}  // namespace Services

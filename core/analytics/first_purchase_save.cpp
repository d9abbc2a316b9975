// The first-purchase flag's typed save and load pair.
#include "core/analytics/first_purchase_save.h"

#include "core/analytics/first_purchase_tracked_data.h"
#include "core/save/save_data_service.h"

namespace Services {

namespace {
// Save and load share this key. With another key the load would no longer find a flag saved
// earlier and would give false, so the first purchase would count as not yet tracked.
constexpr const char* kFirstPurchaseTrackedKey = "FirstPurchaseTrackedData";
}  // namespace

void SaveFirstPurchaseTracked(SaveDataService& service, bool value) {
  service.SaveData(SaveWrappers::FirstPurchaseTrackedData{value}, kFirstPurchaseTrackedKey);
}

bool LoadFirstPurchaseTracked(SaveDataService& service) {
  const auto data = service.LoadData<SaveWrappers::FirstPurchaseTrackedData>(kFirstPurchaseTrackedKey);
  return data && data->IsFirstPurchaseTracked;
}

}  // namespace Services

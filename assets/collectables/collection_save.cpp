#include "assets/collectables/collection_save.h"

#include "core/save/save_data_service.h"
#include "platform/engine/engine.h"

namespace Services {

namespace {
constexpr const char* kCollectionKey = "CollectionData";
}  // namespace

bool SaveCollectionData(SaveDataService& service, const SaveWrappers::CollectionData& data) {
  return service.SaveData(data, kCollectionKey);
}

SaveWrappers::CollectionData LoadCollectionData(SaveDataService& service) {
  std::optional<SaveWrappers::CollectionData> data = service.LoadData<SaveWrappers::CollectionData>(kCollectionKey);
  if (!data) return {};
  if (!data->ItemsId.empty() && data->PurchaseTimeUnix.empty()) {
    data->PurchaseTimeUnix.assign(data->ItemsId.size(), engine::Time::UtcNow().UnixSeconds());
    SaveCollectionData(service, *data);
  }
  return std::move(*data);
}

void KeepCollectionDataAside(SaveDataService& service) { service.KeepDamagedCopy(service.GetFilePath(kCollectionKey)); }

}  // namespace Services

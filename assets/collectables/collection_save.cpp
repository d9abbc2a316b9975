/*
 * Typed access to the collectables' saved record; a load that fills in missing purchase times also
 * saves, before the caller gets the record.
 */
#include "assets/collectables/collection_save.h"

#include "core/save/save_data_service.h"
#include "platform/engine/engine.h"

namespace Services {

bool SaveCollectionData(SaveDataService& service, const SaveWrappers::CollectionData& data) {
  return service.SaveData(data, kCollectionDataKey);
}

SaveWrappers::CollectionData LoadCollectionData(SaveDataService& service) {
  std::optional<SaveWrappers::CollectionData> data = service.LoadData<SaveWrappers::CollectionData>(kCollectionDataKey);
  if (!data) return {};
  // A time list that is merely shorter than the ids passes unchanged.
  if (!data->ItemsId.empty() && data->PurchaseTimeUnix.empty()) {
    data->PurchaseTimeUnix.assign(data->ItemsId.size(), engine::Time::UtcNow().UnixSeconds());
    SaveCollectionData(service, *data);
  }
  return std::move(*data);
}

}  // namespace Services

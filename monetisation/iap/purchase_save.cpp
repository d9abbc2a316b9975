// The purchase states' typed save and load pairs.
#include "monetisation/iap/purchase_save.h"

#include "core/save/save_data_service.h"

namespace Services {

// The key here and in the matching load must stay the same literal; changing one side alone would
// make the load miss what was saved.
void SaveNoAdsData(SaveDataService& service, const SaveWrappers::NoAdsSaveData& data) {
  service.SaveData(data, "NoAdsData");
}

// An empty result is distinct from a record whose IsPurchased is false; the caller picks the
// default for it.
std::optional<SaveWrappers::NoAdsSaveData> LoadNoAdsData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::NoAdsSaveData>("NoAdsData");
}

void SaveStarterPackData(SaveDataService& service, const SaveWrappers::StarterPackSaveData& data) {
  service.SaveData(data, "StarterPackData");
}

std::optional<SaveWrappers::StarterPackSaveData> LoadStarterPackData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::StarterPackSaveData>("StarterPackData");
}

// The record holds a single card id, so saving an upgrade replaces the earlier card.
void SavePermanentBoostData(SaveDataService& service, const SaveWrappers::PermanentBoostSaveData& data) {
  service.SaveData(data, "PurchasedPermanentBoostData");
}

std::optional<SaveWrappers::PermanentBoostSaveData> LoadPermanentBoostData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::PermanentBoostSaveData>("PurchasedPermanentBoostData");
}

void SaveSpecialistsData(SaveDataService& service, const SaveWrappers::SpecialistsSaveData& data) {
  service.SaveData(data, "Specialists");
}

// Repeated entries are not filtered here; IAPSpecialistsState drops them after loading.
std::optional<SaveWrappers::SpecialistsSaveData> LoadSpecialistsData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::SpecialistsSaveData>("Specialists");
}

}  // namespace Services

// The purchase states' typed save and load pairs.
#include "core/save/save_data_service.h"
#include "monetisation/iap/purchase_records.h"

namespace Services {

void SaveDataService::SaveNoAdsData(const SaveWrappers::NoAdsSaveData& data) { SaveData(data, "NoAdsData"); }

std::optional<SaveWrappers::NoAdsSaveData> SaveDataService::LoadNoAdsData() {
  return LoadData<SaveWrappers::NoAdsSaveData>("NoAdsData");
}

void SaveDataService::SaveStarterPackData(const SaveWrappers::StarterPackSaveData& data) {
  SaveData(data, "StarterPackData");
}

std::optional<SaveWrappers::StarterPackSaveData> SaveDataService::LoadStarterPackData() {
  return LoadData<SaveWrappers::StarterPackSaveData>("StarterPackData");
}

void SaveDataService::SavePermanentBoostData(const SaveWrappers::PermanentBoostSaveData& data) {
  SaveData(data, "PurchasedPermanentBoostData");
}

std::optional<SaveWrappers::PermanentBoostSaveData> SaveDataService::LoadPermanentBoostData() {
  return LoadData<SaveWrappers::PermanentBoostSaveData>("PurchasedPermanentBoostData");
}

void SaveDataService::SaveSpecialistsData(const SaveWrappers::SpecialistsSaveData& data) {
  SaveData(data, "Specialists");
}

std::optional<SaveWrappers::SpecialistsSaveData> SaveDataService::LoadSpecialistsData() {
  return LoadData<SaveWrappers::SpecialistsSaveData>("Specialists");
}

}  // namespace Services

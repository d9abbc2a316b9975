#pragma once
// The purchase states' typed save and load pairs: "NoAdsData", "StarterPackData",
// "PurchasedPermanentBoostData" and "Specialists"; the loads give none when no file yields a record.
#include <optional>

#include "monetisation/iap/purchase_records.h"

namespace Services {

class SaveDataService;

void SaveNoAdsData(SaveDataService& service, const SaveWrappers::NoAdsSaveData& data);
std::optional<SaveWrappers::NoAdsSaveData> LoadNoAdsData(SaveDataService& service);
void SaveStarterPackData(SaveDataService& service, const SaveWrappers::StarterPackSaveData& data);
std::optional<SaveWrappers::StarterPackSaveData> LoadStarterPackData(SaveDataService& service);
void SavePermanentBoostData(SaveDataService& service, const SaveWrappers::PermanentBoostSaveData& data);
std::optional<SaveWrappers::PermanentBoostSaveData> LoadPermanentBoostData(SaveDataService& service);
void SaveSpecialistsData(SaveDataService& service, const SaveWrappers::SpecialistsSaveData& data);
std::optional<SaveWrappers::SpecialistsSaveData> LoadSpecialistsData(SaveDataService& service);

}  // namespace Services

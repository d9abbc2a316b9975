/*
 * Saves and loads the offer record under one shared key; with nothing loaded, the record starts at
 * session -1 with no specialist states.
 */
#include "monetisation/iap/popups/specialist_offer_save.h"

#include "core/save/save_data_service.h"

namespace Services {

void SaveSpecialistOfferData(SaveDataService& service, const SpecialistOfferSaveData& data) {
  service.SaveData(data, "SpecialistOfferData");
}

SpecialistOfferSaveData LoadSpecialistOfferData(SaveDataService& service) {
  return service.LoadData<SpecialistOfferSaveData>("SpecialistOfferData").value_or(SpecialistOfferSaveData{});
}

}  // namespace Services

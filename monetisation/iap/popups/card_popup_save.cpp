/*
 * Keeps the popup's record in the save service; both functions must use the same key, or stored
 * data is not found.
 */
#include "monetisation/iap/popups/card_popup_save.h"

#include "core/save/save_data_service.h"

namespace Services {

void SaveCardPopupData(SaveDataService& service, const CardPopupData& data) {
  service.SaveData(data, "CardPopupData");
}

std::optional<CardPopupData> LoadCardPopupData(SaveDataService& service) {
  return service.LoadData<CardPopupData>("CardPopupData");
}

}  // namespace Services

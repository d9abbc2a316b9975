/*
 * Writes and reads the granted-orders record under one key, which both functions must share or
 * saved grants would not be found.
 */
#include "monetisation/iap/granted_orders_save.h"

#include "core/save/save_data_service.h"

namespace Services {

void SaveGrantedOrders(SaveDataService& service, const SaveWrappers::GrantedOrdersData& data) {
  service.SaveData(data, "GrantedOrdersData");
}

std::optional<SaveWrappers::GrantedOrdersData> LoadGrantedOrders(SaveDataService& service) {
  return service.LoadData<SaveWrappers::GrantedOrdersData>("GrantedOrdersData");
}

}  // namespace Services

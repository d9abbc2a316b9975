/*
 * Copies the special offers' buy times into a record and stores or reads it under one key, which
 * both functions must share.
 */
#include "monetisation/iap/shop/shop_save.h"

#include "core/save/save_data_service.h"

namespace Services {

void SaveShopData(SaveDataService& service, std::span<const int64_t> buyTimes) {
  service.SaveData(SaveWrappers::ShopData{{buyTimes.begin(), buyTimes.end()}}, "ShopData");
}

std::optional<SaveWrappers::ShopData> LoadShopData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::ShopData>("ShopData");
}

}  // namespace Services

// The typed save and load pair of the salons, factories and stores.
#include "companies/store_fabric_salon/store_fabric_salon_save.h"

#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "core/save/save_data_service.h"
#include "platform/json/plain.h"

namespace Services {

namespace {
constexpr const char* kStoreFabricSalonKey = "StoreFabricaSalonData";
}  // namespace

bool SaveStoreFabricSalonData(SaveDataService& service, const std::vector<Companies::MyCompany*>& businesses) {
  SaveWrappers::SFSListWrapper wrapper;
  for (const Companies::MyCompany* business : businesses) {
    if (const auto* sfs = dynamic_cast<const Companies::MyStoreFabricSalonCompany*>(business))
      wrapper.StoreFabricSalonData.push_back(sfs->ToSaveData());
  }
  return service.SaveData(serial::ToJson(wrapper, true), kStoreFabricSalonKey);
}

std::optional<SaveWrappers::SFSListWrapper> LoadStoreFabricSalonData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::SFSListWrapper>(kStoreFabricSalonKey);
}

}  // namespace Services

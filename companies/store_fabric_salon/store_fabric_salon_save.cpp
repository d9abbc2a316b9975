// The typed save and load pair of the salons, factories and stores.
#include "companies/store_fabric_salon/store_fabric_salon_save.h"

#include "companies/store_fabric_salon/store_fabric_salon_family.h"

namespace Services {

// FamilyRecordsOf first turns the list into one wrapper, which is then stored under the family's
// kSaveKey; the bool result is passed on unchanged.
bool SaveStoreFabricSalonData(SaveDataService& service,
                              const std::vector<Companies::MyCompany*>& businesses) {
  return Companies::SaveFamilyRecords(
      service, Companies::StoreFabricSalonFamily::kSaveKey,
      Companies::FamilyRecordsOf<Companies::MyStoreFabricSalonCompany, SaveWrappers::SFSListWrapper>(
          businesses));
}

// Uses the same key and wrapper type as the save, so both have to change together or saved records
// are no longer found.
std::optional<SaveWrappers::SFSListWrapper> LoadStoreFabricSalonData(SaveDataService& service) {
  return Companies::LoadFamilyRecords<SaveWrappers::SFSListWrapper>(
      service, Companies::StoreFabricSalonFamily::kSaveKey);
}

}  // namespace Services

// The typed save and load pair of the space companies.
#include "companies/space_agency/space_agency_save.h"

#include "companies/space_agency/space_agency_family.h"

namespace Services {

// Takes the portfolio's mixed list; FamilyRecordsOf turns its space companies into the record list
// that is written under the family's key.
bool SaveSpaceAgencyData(SaveDataService& service, const std::vector<Companies::MyCompany*>& businesses) {
  return Companies::SaveFamilyRecords(
      service, Companies::SpaceAgencyFamily::kSaveKey,
      Companies::FamilyRecordsOf<Companies::MySpaceAgencyCompany, SaveWrappers::SpaceAgencyListWrapper>(businesses));
}

std::optional<SaveWrappers::SpaceAgencyListWrapper> LoadSpaceAgencyData(SaveDataService& service) {
  // Reads with the same key and wrapper type as the save, so the two must change together.
  return Companies::LoadFamilyRecords<SaveWrappers::SpaceAgencyListWrapper>(service,
                                                                            Companies::SpaceAgencyFamily::kSaveKey);
}

}  // namespace Services

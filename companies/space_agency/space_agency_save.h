#pragma once
// The space companies' typed save and load pair: "SpaceAgencyData", indented, with the text check.
#include <optional>
#include <vector>

#include "companies/space_agency/space_agency_records.h"

namespace Companies {
class MyCompany;
}  // namespace Companies

namespace Services {

class SaveDataService;

// Only the space companies of the list are written.
bool SaveSpaceAgencyData(SaveDataService& service, const std::vector<Companies::MyCompany*>& businesses);
// None when no file yields a record.
std::optional<SaveWrappers::SpaceAgencyListWrapper> LoadSpaceAgencyData(SaveDataService& service);

}  // namespace Services

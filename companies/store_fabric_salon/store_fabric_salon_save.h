#pragma once
// The salons', factories' and stores' typed save and load pair: "StoreFabricaSalonData", indented,
// with the text check.
#include <optional>
#include <vector>

#include "companies/store_fabric_salon/store_fabric_salon_records.h"

namespace Companies {
class MyCompany;
}  // namespace Companies

namespace Services {

class SaveDataService;

// Only the salons, factories and stores of the list are written.
bool SaveStoreFabricSalonData(SaveDataService& service, const std::vector<Companies::MyCompany*>& businesses);
// None when no file yields a record.
std::optional<SaveWrappers::SFSListWrapper> LoadStoreFabricSalonData(SaveDataService& service);

}  // namespace Services

#pragma once
// The car repair businesses' typed save and load pair: "RepairKey", compact.
#include <optional>
#include <vector>

#include "businesses/industrial/auto_repair/auto_repair_records.h"

namespace Companies {
class MyCompany;
}  // namespace Companies

namespace Services {

class SaveDataService;

// Only the car repair businesses of the list are written.
bool SaveRepairData(SaveDataService& service, const std::vector<Companies::MyCompany*>& companies);
// None when no file yields a record; a record without its list gives an empty list.
std::optional<SaveWrappers::RepairListWrapper> LoadRepairData(SaveDataService& service);

}  // namespace Services

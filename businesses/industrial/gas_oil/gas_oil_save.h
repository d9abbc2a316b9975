#pragma once
// The oil and gas businesses' typed save and load pair: "GasOilData", compact.
#include <optional>
#include <vector>

#include "businesses/industrial/gas_oil/gas_oil_records.h"

namespace Companies {
class MyCompany;
}  // namespace Companies

namespace Services {

class SaveDataService;

// Only the oil and gas businesses of the list are written.
bool SaveGasOilData(SaveDataService& service, const std::vector<Companies::MyCompany*>& companies);
// None when no file yields a record; a record without its list gives an empty list.
std::optional<SaveWrappers::GasOilListWrapper> LoadGasOilData(SaveDataService& service);

}  // namespace Services

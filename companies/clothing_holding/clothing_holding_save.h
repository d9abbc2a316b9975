#pragma once
// The clothing brands' and holding companies' typed save and load pair: "ClothingHoldingData",
// indented, with the text check.
#include <optional>
#include <vector>

#include "companies/clothing_holding/clothing_holding_records.h"

namespace Companies {
class MyCompany;
}  // namespace Companies

namespace Services {

class SaveDataService;

// Only the clothing brands and holding companies of the list are written.
bool SaveClothingHoldingData(SaveDataService& service, const std::vector<Companies::MyCompany*>& businesses);
// None when no file yields a record.
std::optional<SaveWrappers::ClothingHoldingListWrapper> LoadClothingHoldingData(SaveDataService& service);

}  // namespace Services

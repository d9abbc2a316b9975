#pragma once
// The banks' typed save and load pair: "BankData".
#include <optional>
#include <vector>

#include "businesses/services/bank/bank_records.h"

namespace Companies {
class MyCompany;
}  // namespace Companies

namespace Services {

class SaveDataService;

// Only the banks of the list are written.
bool SaveBankData(SaveDataService& service, const std::vector<Companies::MyCompany*>& companies);
// None when no file yields a record; a record without its list gives an empty list.
std::optional<SaveWrappers::BankListWrapper> LoadBankData(SaveDataService& service);

}  // namespace Services

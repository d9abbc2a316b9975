#pragma once
// The journal's typed save and load pair: "PiggyBankData", with the structured serializer and its
// "$type" tags; the load gives an empty journal when no file yields one.
#include <memory>
#include <vector>

#include "core/piggybank/piggy_bank_records.h"

namespace Services {

class SaveDataService;

void SavePiggyBank(SaveDataService& service,
                   const std::vector<std::shared_ptr<PiggyBank::PiggyBankRecord>>& piggyBankRecords);
SaveWrappers::PiggyBankData LoadPiggyBank(SaveDataService& service);

}  // namespace Services

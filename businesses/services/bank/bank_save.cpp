/*
 * Passes the banks' list to the generic family helpers in both directions, under the key the
 * family declares.
 */
#include "businesses/services/bank/bank_save.h"

#include "businesses/services/bank/bank_family.h"

namespace Services {

bool SaveBankData(SaveDataService& service, const std::vector<Companies::MyCompany*>& companies) {
  // The company list is first turned into one wrapper of bank records, which is then saved as a
  // whole.
  return Companies::SaveFamilyRecords(
      service, Companies::BankFamily::kSaveKey,
      Companies::FamilyRecordsOf<Companies::MyBankCompany, SaveWrappers::BankListWrapper>(companies));
}

std::optional<SaveWrappers::BankListWrapper> LoadBankData(SaveDataService& service) {
  return Companies::LoadFamilyRecords<SaveWrappers::BankListWrapper>(service, Companies::BankFamily::kSaveKey);
}

}  // namespace Services

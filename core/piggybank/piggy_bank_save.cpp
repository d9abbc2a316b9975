// The journal's record kinds on the structured serializer, and its typed save and load pair.
#include "core/piggybank/piggy_bank_save.h"

#include <string>

#include "core/save/save_data_service.h"

namespace Services {
namespace PiggyBank {
namespace {

// Save and load share this key and the registration below, so both directions agree on where the
// journal lies and how its kinds are tagged; a changed key would leave existing journals unread.
constexpr std::string_view PiggyBankDataKey = "PiggyBankData";

// Base is the direct parent, the same one the kind's SERIAL_DERIVED_RECORD names. The name becomes
// part of the saved tag, so renaming a kind here breaks its match with journals already written.
template <class Kind, class Base>
void RegisterKind(serial::StructuredSerializer& serializer, std::string_view name) {
  serializer.Register<Kind, Base>("Services.PiggyBank." + std::string(name) + ", Gildmoor");
}

// Lets the serializer write and read every kind with its "$type" tag; once per serializer.
void RegisterRecordKinds(serial::StructuredSerializer& serializer) {
  // The kind registered last stands for the whole list, so a repeated save or load registers
  // nothing twice.
  if (serializer.IsRegistered<SharesIncomeRecord>()) return;
  RegisterKind<CompanyIncomeRecord, PiggyBankRecord>(serializer, "CompanyIncomeRecord");
  RegisterKind<AutoRepairIncomeRecord, CompanyIncomeRecord>(serializer, "AutoRepairIncomeRecord");
  RegisterKind<ConstructionIncomeRecord, CompanyIncomeRecord>(serializer, "ConstructionIncomeRecord");
  RegisterKind<CompanyUpgradeRecord, PiggyBankRecord>(serializer, "CompanyUpgradeRecord");
  RegisterKind<AutoRepairUpgradeRecord, CompanyUpgradeRecord>(serializer, "AutoRepairUpgradeRecord");
  RegisterKind<PropertyIncomeRecord, PiggyBankRecord>(serializer, "PropertyIncomeRecord");
  RegisterKind<SharesIncomeRecord, PiggyBankRecord>(serializer, "SharesIncomeRecord");
}

}  // namespace

}  // namespace PiggyBank

void SavePiggyBank(SaveDataService& service,
                   const std::vector<std::shared_ptr<PiggyBank::PiggyBankRecord>>& piggyBankRecords) {
  PiggyBank::RegisterRecordKinds(service.CustomSerializer());
  // Copies the list of pointers, not the records, which stay shared with the caller.
  service.SaveData(SaveWrappers::PiggyBankData{piggyBankRecords}, std::string(PiggyBank::PiggyBankDataKey),
                   true);
}

SaveWrappers::PiggyBankData LoadPiggyBank(SaveDataService& service) {
  PiggyBank::RegisterRecordKinds(service.CustomSerializer());
  // An absent result becomes an empty journal; null elements may remain in a loaded one, and
  // PiggyBankService::Awake erases them.
  return service.LoadData<SaveWrappers::PiggyBankData>(std::string(PiggyBank::PiggyBankDataKey), true)
      .value_or(SaveWrappers::PiggyBankData{});
}

}  // namespace Services

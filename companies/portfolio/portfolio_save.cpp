// The portfolio's typed save and load pairs.
#include "companies/portfolio/portfolio_save.h"

#include "core/save/save_data_service.h"

namespace Services {

namespace {
// Each key is shared by the save and the load of its pair. With a changed key, records already
// stored under the old one are no longer found.
constexpr const char* kPurchasedBusinessesKey = "PurchasedBusinesses";
constexpr const char* kBusinessEarningKey = "BusinessEarningData";
constexpr const char* kCompaniesIncomeAdBoostKey = "CompaniesIncomeAdBoostData";
constexpr const char* kBusinessUnlockKey = "BusinessUnlockData";
}  // namespace

bool SavePurchasedBusinesses(SaveDataService& service, const SaveWrappers::PurchasedBusinessesData& data) {
  return service.SaveData(data, kPurchasedBusinessesKey);
}

SaveWrappers::PurchasedBusinessesData LoadPurchasedBusinesses(SaveDataService& service) {
  // The caller cannot tell a missing record from an empty one: both give no kinds and a
  // LastCompanyID of 0.
  return service.LoadData<SaveWrappers::PurchasedBusinessesData>(kPurchasedBusinessesKey)
      .value_or(SaveWrappers::PurchasedBusinessesData{});
}

bool SaveBusinessEarningData(SaveDataService& service, float totalEarning, float earningSoldBusinesses) {
  // Filled by position, the all-time total first; both are floats, so swapped arguments would
  // still compile.
  return service.SaveData(SaveWrappers::BusinessTotalData{totalEarning, earningSoldBusinesses},
                          kBusinessEarningKey);
}

std::optional<SaveWrappers::BusinessTotalData> LoadBusinessEarningData(SaveDataService& service) {
  // Stays optional, so a missing record differs from one with earnings of 0.
  return service.LoadData<SaveWrappers::BusinessTotalData>(kBusinessEarningKey);
}

bool SaveCompaniesIncomeAdBoostData(SaveDataService& service,
                                    const SaveWrappers::CompaniesIncomeAdBoostSaveData& data) {
  return service.SaveData(data, kCompaniesIncomeAdBoostKey);
}

SaveWrappers::CompaniesIncomeAdBoostSaveData LoadCompaniesIncomeAdBoostData(SaveDataService& service) {
  // Without a record both times and the percent are 0.
  return service.LoadData<SaveWrappers::CompaniesIncomeAdBoostSaveData>(kCompaniesIncomeAdBoostKey)
      .value_or(SaveWrappers::CompaniesIncomeAdBoostSaveData{});
}

bool SaveBusinessSlots(SaveDataService& service, int businessSlots, int businessSlotsUnlockedByAds) {
  // The total comes first, then the part won with ads: 5 and 2 pass RangeFault, while 2 and 5 are
  // out of range.
  return service.SaveData(SaveWrappers::BusinessUnlockData{businessSlots, businessSlotsUnlockedByAds},
                          kBusinessUnlockKey);
}

std::optional<SaveWrappers::BusinessUnlockData> LoadBusinessUnlockData(SaveDataService& service) {
  // No record stays distinct from a record of 0 slots.
  return service.LoadData<SaveWrappers::BusinessUnlockData>(kBusinessUnlockKey);
}

}  // namespace Services

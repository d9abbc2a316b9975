// The portfolio's typed save and load pairs.
#include "companies/portfolio/portfolio_records.h"
#include "core/save/save_data_service.h"

namespace Services {

namespace {
constexpr const char* kPurchasedBusinessesKey = "PurchasedBusinesses";
constexpr const char* kBusinessEarningKey = "BusinessEarningData";
constexpr const char* kCompaniesIncomeAdBoostKey = "CompaniesIncomeAdBoostData";
constexpr const char* kBusinessUnlockKey = "BusinessUnlockData";
}  // namespace

bool SaveDataService::SavePurchasedBusinesses(const SaveWrappers::PurchasedBusinessesData& data) {
  return SaveData(data, kPurchasedBusinessesKey);
}

SaveWrappers::PurchasedBusinessesData SaveDataService::LoadPurchasedBusinesses() {
  return LoadData<SaveWrappers::PurchasedBusinessesData>(kPurchasedBusinessesKey)
      .value_or(SaveWrappers::PurchasedBusinessesData{});
}

bool SaveDataService::SaveBusinessEarningData(float totalEarning, float earningSoldBusinesses) {
  return SaveData(SaveWrappers::BusinessTotalData{totalEarning, earningSoldBusinesses}, kBusinessEarningKey);
}

std::optional<SaveWrappers::BusinessTotalData> SaveDataService::LoadBusinessEarningData() {
  return LoadData<SaveWrappers::BusinessTotalData>(kBusinessEarningKey);
}

bool SaveDataService::SaveCompaniesIncomeAdBoostData(
    const SaveWrappers::CompaniesIncomeAdBoostSaveData& data) {
  return SaveData(data, kCompaniesIncomeAdBoostKey);
}

SaveWrappers::CompaniesIncomeAdBoostSaveData SaveDataService::LoadCompaniesIncomeAdBoostData() {
  return LoadData<SaveWrappers::CompaniesIncomeAdBoostSaveData>(kCompaniesIncomeAdBoostKey)
      .value_or(SaveWrappers::CompaniesIncomeAdBoostSaveData{});
}

bool SaveDataService::SaveBusinessSlots(int businessSlots, int businessSlotsUnlockedByAds) {
  return SaveData(SaveWrappers::BusinessUnlockData{businessSlots, businessSlotsUnlockedByAds},
                  kBusinessUnlockKey);
}

std::optional<SaveWrappers::BusinessUnlockData> SaveDataService::LoadBusinessUnlockData() {
  return LoadData<SaveWrappers::BusinessUnlockData>(kBusinessUnlockKey);
}

}  // namespace Services

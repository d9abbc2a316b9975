#pragma once
// The portfolio's typed save and load pairs: "PurchasedBusinesses", "BusinessEarningData",
// "CompaniesIncomeAdBoostData" and "BusinessUnlockData". The saves return whether the file holds
// the record.
#include <optional>

#include "companies/portfolio/portfolio_records.h"

namespace Services {

class SaveDataService;

bool SavePurchasedBusinesses(SaveDataService& service, const SaveWrappers::PurchasedBusinessesData& data);
// An empty record when no file yields one.
SaveWrappers::PurchasedBusinessesData LoadPurchasedBusinesses(SaveDataService& service);
bool SaveBusinessEarningData(SaveDataService& service, float totalEarning, float earningSoldBusinesses);
std::optional<SaveWrappers::BusinessTotalData> LoadBusinessEarningData(SaveDataService& service);
bool SaveCompaniesIncomeAdBoostData(SaveDataService& service,
                                    const SaveWrappers::CompaniesIncomeAdBoostSaveData& data);
// A zero record when no file yields one.
SaveWrappers::CompaniesIncomeAdBoostSaveData LoadCompaniesIncomeAdBoostData(SaveDataService& service);
bool SaveBusinessSlots(SaveDataService& service, int businessSlots, int businessSlotsUnlockedByAds);
std::optional<SaveWrappers::BusinessUnlockData> LoadBusinessUnlockData(SaveDataService& service);

}  // namespace Services

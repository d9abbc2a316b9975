#pragma once
// The portfolio's own save records: the kinds ever owned with the last business id handed out,
// the all-time earning, the all-companies boost and the business slots.
#include <cstdint>
#include <string_view>
#include <vector>

#include "companies/business_config.h"
#include "platform/base/datetime.h"
#include "platform/json/record.h"

namespace SaveWrappers {

// "PurchasedBusinesses", written at every purchase and at pause and quit.
struct PurchasedBusinessesData {
  std::vector<Companies::BusinessType> PurchasedBusinesses;
  // The highest CompanyID ever handed out, so that an id is never given twice, even after the
  // business that held it was sold. Files from before it read 0.
  int LastCompanyID = 0;
};
SERIAL_RECORD(PurchasedBusinessesData, PurchasedBusinesses, SERIAL_OPTIONAL(LastCompanyID))
inline std::string_view RangeFault(const PurchasedBusinessesData& data) {
  return data.LastCompanyID < 0 ? "LastCompanyID below 0" : "";
}

// "BusinessEarningData"
struct BusinessTotalData {
  float TotalEarning = 0;
  float EarningSoldBusinesses = 0;
};
SERIAL_RECORD(BusinessTotalData, TotalEarning, EarningSoldBusinesses)

// "CompaniesIncomeAdBoostData": the last all-companies boost; it stays after the boost ended.
struct CompaniesIncomeAdBoostSaveData {
  int64_t StartTimeUnix = 0;
  int64_t EndTimeUnix = 0;
  int BoostPercent = 0;
};
SERIAL_RECORD(CompaniesIncomeAdBoostSaveData, StartTimeUnix, EndTimeUnix, BoostPercent)
inline std::string_view RangeFault(const CompaniesIncomeAdBoostSaveData& data) {
  if (!base::DateTime::HoldsUnixSeconds(data.StartTimeUnix) || !base::DateTime::HoldsUnixSeconds(data.EndTimeUnix))
    return "a boost time outside the years 1 to 9999";
  return data.BoostPercent < 0 ? "BoostPercent below 0" : "";
}

// "BusinessUnlockData"
struct BusinessUnlockData {
  int BusinessSlots = 0;
  int BusinessSlotsUnlockedByAds = 0;
};
SERIAL_RECORD(BusinessUnlockData, BusinessSlots, BusinessSlotsUnlockedByAds)
// Slots have no upper bound (a bought slot is kept also above the shop's limit); those won with
// ads are among them.
inline std::string_view RangeFault(const BusinessUnlockData& data) {
  if (data.BusinessSlots < 0) return "BusinessSlots below 0";
  if (data.BusinessSlotsUnlockedByAds < 0 || data.BusinessSlotsUnlockedByAds > data.BusinessSlots)
    return "BusinessSlotsUnlockedByAds out of range";
  return "";
}

}  // namespace SaveWrappers

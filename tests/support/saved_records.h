#pragma once
// Save records of owned things that tests and benchmarks write into a save folder before a boot.
#include <string>
#include <utility>

#include "companies/store_fabric_salon/store_fabric_salon_records.h"

namespace testsupport {

// A level-1 store earning 30 an hour, as the game saves one.
inline SaveWrappers::StoreFabricSalonData StoreRecord(std::string name, int id) {
  SaveWrappers::StoreFabricSalonData record;
  record.BusinessData.CompanyName = std::move(name);
  record.BusinessData.CompanyID = id;
  record.BusinessData.CompanyLevel = 1;
  record.BusinessData.IncomePerHour = 30;
  record.BusinessData.BaseIncomePerHour = 30;
  record.BusinessData.Capitalization = 300;
  record.BusinessType = static_cast<int>(Companies::BusinessType::Store);
  return record;
}

}  // namespace testsupport

#pragma once
// The save record of every salon, factory and store: "StoreFabricaSalonData", indented JSON.
#include <cstdint>
#include <vector>

#include "companies/general_business_data.h"
#include "platform/json/record.h"

namespace Companies {
class MyStoreFabricSalonCompany;
}  // namespace Companies

namespace SaveWrappers {

// A contract slot. Only the first four fields are saved; a new slot is empty.
struct ActiveContract {
  bool IsRunning = false;
  float DurationInSec = 0;  // saved as the remaining duration
  float IncomeFromContract = 0;
  int64_t TimerStartTime = 0;  // Unix seconds
  float RemainingSeconds = 0;
  Companies::MyStoreFabricSalonCompany* Owner = nullptr;
};
SERIAL_RECORD(ActiveContract, IsRunning, DurationInSec, IncomeFromContract, TimerStartTime)

struct StoreFabricSalonData {
  Companies::GeneralBusinessData BusinessData;
  int IdForStars = 0;
  std::vector<ActiveContract> ActiveContracts;
  int BusinessType = 0;  // picks the kind's asset at restore
};
SERIAL_RECORD(StoreFabricSalonData, BusinessData, IdForStars, ActiveContracts, BusinessType)

// One entry per owned salon, factory or store, in the portfolio's order.
struct SFSListWrapper {
  std::vector<SaveWrappers::StoreFabricSalonData> StoreFabricSalonData;

  std::vector<SaveWrappers::StoreFabricSalonData>& Records() { return StoreFabricSalonData; }
  const std::vector<SaveWrappers::StoreFabricSalonData>& Records() const { return StoreFabricSalonData; }
};
SERIAL_RECORD(SFSListWrapper, StoreFabricSalonData)

}  // namespace SaveWrappers

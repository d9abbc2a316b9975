#pragma once
// The save record of every clothing brand and holding company: "ClothingHoldingData".
#include <vector>

#include "companies/general_business_data.h"
#include "platform/json/record.h"

namespace SaveWrappers {

struct ClothingHoldingData {
  Companies::GeneralBusinessData BusinessData;
  int BusinessType = 3;  // 3 clothing brand, 4 holding company: picks the asset at restore
};
SERIAL_RECORD(ClothingHoldingData, BusinessData, BusinessType)

// One entry per owned clothing brand or holding company, in the portfolio's order.
struct ClothingHoldingListWrapper {
  std::vector<SaveWrappers::ClothingHoldingData> ClothingHoldingData;

  std::vector<SaveWrappers::ClothingHoldingData>& Records() { return ClothingHoldingData; }
  const std::vector<SaveWrappers::ClothingHoldingData>& Records() const { return ClothingHoldingData; }
};
SERIAL_RECORD(ClothingHoldingListWrapper, ClothingHoldingData)

}  // namespace SaveWrappers

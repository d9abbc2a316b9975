#pragma once
// The save record of every space company: "SpaceAgencyData".
#include <vector>

#include "companies/general_business_data.h"
#include "platform/json/record.h"

namespace SaveWrappers {

struct SpaceAgencyData {
  Companies::GeneralBusinessData BusinessData;
};
SERIAL_RECORD(SpaceAgencyData, BusinessData)

// One entry per owned space company, in the portfolio's order.
struct SpaceAgencyListWrapper {
  std::vector<SaveWrappers::SpaceAgencyData> SpaceAgencyData;

  std::vector<SaveWrappers::SpaceAgencyData>& Records() { return SpaceAgencyData; }
  const std::vector<SaveWrappers::SpaceAgencyData>& Records() const { return SpaceAgencyData; }
};
SERIAL_RECORD(SpaceAgencyListWrapper, SpaceAgencyData)

}  // namespace SaveWrappers

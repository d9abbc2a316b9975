#pragma once
// The save record of every oil and gas business: "GasOilData", compact JSON, fields in order.
#include <string>
#include <vector>

#include "companies/general_business_data.h"
#include "platform/json/record.h"

namespace SaveWrappers {

struct GasOilData {
  Companies::GeneralBusinessData BusinessData;
  float CurrentGasProduction = 0;
  float CurrentOilProduction = 0;
  std::string CustomerName;
  float GasMinRequared = 0;
  float OilMinRequared = 0;
  int CurrentContractId = 0;  // always 0
};
SERIAL_RECORD(GasOilData, BusinessData, CurrentGasProduction, CurrentOilProduction, CustomerName, GasMinRequared,
              OilMinRequared, CurrentContractId)

// One entry per owned oil and gas business, in the portfolio's order.
struct GasOilListWrapper {
  std::vector<SaveWrappers::GasOilData> GasOilData;

  std::vector<SaveWrappers::GasOilData>& Records() { return GasOilData; }
  const std::vector<SaveWrappers::GasOilData>& Records() const { return GasOilData; }
};
SERIAL_RECORD(GasOilListWrapper, GasOilData)

}  // namespace SaveWrappers

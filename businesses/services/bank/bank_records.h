#pragma once
// The save record of every bank: "BankData", fields in order. Times are whole Unix seconds and
// spans whole seconds, both truncated.
#include <vector>

#include "companies/general_business_data.h"
#include "platform/json/record.h"

namespace SaveWrappers {

struct BankData {
  Companies::GeneralBusinessData BusinessData;
  float DepositInterest = 0;
  float LoanInterest = 0;
  float CurrentTotalFunds = 0;
  float CurrentMaxCapacity = 0;
  float MaxCapacityAfterUpgrade = 0;
  float DepositsContribution = 0;
  float CreditCirculation = 0;
  float CreditIncome = 0;
  float DepositorsMoney = 0;
  bool IsFirstAccept = true;
};
SERIAL_RECORD(BankData, BusinessData, DepositInterest, LoanInterest, CurrentTotalFunds, CurrentMaxCapacity,
              MaxCapacityAfterUpgrade, DepositsContribution, CreditCirculation, CreditIncome, DepositorsMoney,
              IsFirstAccept)

// One entry per owned bank, in the portfolio's order.
struct BankListWrapper {
  std::vector<SaveWrappers::BankData> BankData;

  std::vector<SaveWrappers::BankData>& Records() { return BankData; }
  const std::vector<SaveWrappers::BankData>& Records() const { return BankData; }
};
SERIAL_RECORD(BankListWrapper, BankData)

}  // namespace SaveWrappers

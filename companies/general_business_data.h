#pragma once
// The common saved state of one business, embedded as "BusinessData" in every kind's save record.
// Written with the plain-record writer, fields in this order.
#include <cstdint>
#include <string>

#include "platform/json/record.h"

namespace Companies {

struct GeneralBusinessData {
  std::string CompanyName;
  float IncomePerHour = 0;
  int CompanyLevel = 0;
  float UpgradePrice = 0;
  float IncreaseIncomeValue = 0;
  float TotalEarning = 0;
  float Capitalization = 0;
  float SellPrice = 0;
  int64_t TimerStartTime = 0;  // Unix seconds, the fraction dropped
  int64_t TimerDuration = 0;   // whole seconds
  bool IsTimerRunning = false;
  int CompanyID = 0;
  float BaseIncomePerHour = 0;
  bool IsIncomeIncreased = false;
  int64_t RaiseTimerStartTime = 0;       // Unix seconds; the minimum date is -62135596800
  int64_t RaiseIncomeTimerDuration = 0;  // whole seconds; written, not read back
};
SERIAL_RECORD(GeneralBusinessData, CompanyName, IncomePerHour, CompanyLevel, UpgradePrice, IncreaseIncomeValue,
              TotalEarning, Capitalization, SellPrice, TimerStartTime, TimerDuration, IsTimerRunning, CompanyID,
              BaseIncomePerHour, IsIncomeIncreased, RaiseTimerStartTime, RaiseIncomeTimerDuration)

}  // namespace Companies

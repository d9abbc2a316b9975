#pragma once
// The save record of every car repair business: "RepairKey", compact JSON, fields in order.
// Times are whole Unix seconds and spans whole seconds, both truncated; a timer that never ran
// holds -62135596800.
#include <cstdint>
#include <string>
#include <vector>

#include "companies/general_business_data.h"
#include "platform/json/record.h"

namespace SaveWrappers {

// One market offer.
struct CarInMarketData {
  int Specialization = 0;
  std::string Name;
  float MarketValue = 0;
  float CurrentPrice = 0;
  float RepairPrice = 0;
  float CurrentSellPrice = 0;
  float MaxCondition = 0;
  float CurrentCondition = 0;
  std::string IconPath;
};
SERIAL_RECORD(CarInMarketData, Specialization, Name, MarketValue, CurrentPrice, RepairPrice, CurrentSellPrice,
              MaxCondition, CurrentCondition, IconPath)

// One car in the service or the showroom. The repair's start and end are not carried.
struct CarInAutoRepairData {
  int Specialization = 0;
  std::string Name;
  float MarketValue = 0;
  float CurrentPrice = 0;
  float CurrentSellPrice = 0;
  float RepairPrice = 0;
  float InvestInRepair = 0;
  float NetIncome = 0;  // written, never read back
  float MaxCondition = 0;
  float CurrentCondition = 0;
  bool IsPending = false;
  bool IsRepairing = false;
  bool IsRepairComplete = false;
  bool IsInShowroom = false;
  std::string IconPath;
};
SERIAL_RECORD(CarInAutoRepairData, Specialization, Name, MarketValue, CurrentPrice, CurrentSellPrice, RepairPrice,
              InvestInRepair, NetIncome, MaxCondition, CurrentCondition, IsPending, IsRepairing, IsRepairComplete,
              IsInShowroom, IconPath)

struct RepairData {
  Companies::GeneralBusinessData BusinessData;
  float Pending = 0;
  int ServiceCapacity = 0;
  int CarShowroomCapacity = 0;
  int CurrentCarsInProgress = 0;
  int CurrentCarsInPendindg = 0;
  float PersentageCapacity = 0;
  int VehiclesForSale = 0;
  int Specialization = 0;
  int CurrentServiceImproveId = 0;
  int CurrentShowroomImproveId = 0;
  int64_t TimerStartTimeInService = 0;
  int64_t ServiceTimerDuration = 0;
  bool IsTimerRunningInService = false;
  int64_t TimerStartTimeInShowroom = 0;
  int64_t ShowroomTimerDuration = 0;
  bool IsTimerRunningInShowroom = false;
  int64_t TimerStartUpdateMarket = 0;
  int64_t MarketTimerDuration = 0;  // written, never read back
  bool IsTimerMarketUpdate = false;
  int RequestedSpecialization = 0;
  int RepairedCars = 0;
  std::vector<CarInMarketData> MarketCarsList;
  std::vector<CarInAutoRepairData> MyCarsList;  // the service cars, then the showroom cars
  // The prices paid for the changes running at the save, so that a change completed or reversed
  // after a restart counts what was paid; files written before them load 0.
  float CurrentSpecializationPrice = 0;
  float CurrentServiceImprovingPrice = 0;
  float CurrentShowroomImprovingPrice = 0;
};
SERIAL_RECORD(RepairData, BusinessData, Pending, ServiceCapacity, CarShowroomCapacity, CurrentCarsInProgress,
              CurrentCarsInPendindg, PersentageCapacity, VehiclesForSale, Specialization, CurrentServiceImproveId,
              CurrentShowroomImproveId, TimerStartTimeInService, ServiceTimerDuration, IsTimerRunningInService,
              TimerStartTimeInShowroom, ShowroomTimerDuration, IsTimerRunningInShowroom, TimerStartUpdateMarket,
              MarketTimerDuration, IsTimerMarketUpdate, RequestedSpecialization, RepairedCars, MarketCarsList,
              MyCarsList, SERIAL_OPTIONAL(CurrentSpecializationPrice), SERIAL_OPTIONAL(CurrentServiceImprovingPrice),
              SERIAL_OPTIONAL(CurrentShowroomImprovingPrice))

// One entry per owned car repair business, in the portfolio's order.
struct RepairListWrapper {
  std::vector<SaveWrappers::RepairData> RepairData;

  std::vector<SaveWrappers::RepairData>& Records() { return RepairData; }
  const std::vector<SaveWrappers::RepairData>& Records() const { return RepairData; }
};
SERIAL_RECORD(RepairListWrapper, RepairData)

}  // namespace SaveWrappers

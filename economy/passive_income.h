#pragma once
// Passive income: the hourly total and payout, the exit time at pause and quit, and the return
// of the time away. So far it records the exit time; the payouts join with the income sources.
#include <cstdint>

#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace Services {
class SaveDataService;
class TimeService;
}  // namespace Services

class PassiveIncome : public engine::Behaviour, public di::IInjectable {
 public:
  void Construct(di::Container& container) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  int64_t TimeToExit() const { return _timeToExit; }

 private:
  void SaveExitTime();

  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* _timeService = nullptr;
  int64_t _timeToExit = 0;
};

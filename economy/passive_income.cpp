#include "economy/passive_income.h"

#include "core/save/save_data_service.h"
#include "core/time/time_service.h"

void PassiveIncome::Construct(di::Container& c) {
  _saveDataService = &c.Resolve<Services::SaveDataService>();
  _timeService = &c.Resolve<Services::TimeService>();
}

void PassiveIncome::OnApplicationPause(bool paused) {
  if (paused) SaveExitTime();
}

void PassiveIncome::OnApplicationQuit() { SaveExitTime(); }

void PassiveIncome::SaveExitTime() {
  _timeToExit = _timeService->CurrentTime().UnixSeconds();
  // The exit time is what the next start pays the time away from: it must survive a power loss.
  Services::SaveDataService::DurableScope durable(*_saveDataService);
  _saveDataService->SaveTimeData(_timeToExit);
}

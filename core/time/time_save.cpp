// The clock's and the session's typed save and load pairs.
#include "core/save/save_data_service.h"
#include "core/time/time_records.h"
#include "core/time/time_service.h"
#include "platform/engine/engine.h"

namespace Services {

void SaveDataService::SaveTimeData(int64_t timeToExit) { SaveData(SaveWrappers::TimeData{timeToExit}, "TimeData"); }

std::optional<SaveWrappers::TimeData> SaveDataService::LoadTimeToExit() {
  auto data = LoadData<SaveWrappers::TimeData>("TimeData");
  const int64_t now = (_timeService ? _timeService->CurrentTime() : engine::Time::UtcNow()).UnixSeconds();
  if (!data) return std::nullopt;
  if (data->TimeToExit > now) {
    data->TimeToExit = now;
    SaveData(*data, "TimeData");
  }
  return data;
}

void SaveDataService::SaveSessionData(const SaveWrappers::SessionData& d) { SaveData(d, "SessionData"); }

std::optional<SaveWrappers::SessionData> SaveDataService::LoadSessionData() {
  return LoadData<SaveWrappers::SessionData>("SessionData");
}

}  // namespace Services

// The clock's and the session's typed save and load pairs.
#include "core/time/time_save.h"

#include "core/save/save_data_service.h"
#include "core/time/time_service.h"
#include "platform/engine/engine.h"

namespace Services {

void SaveTimeData(SaveDataService& service, int64_t timeToExit) {
  service.SaveData(SaveWrappers::TimeData{timeToExit}, "TimeData");
}

// Now comes from the game's time service when the save service has one, otherwise from the
// engine's clock.
std::optional<SaveWrappers::TimeData> LoadTimeToExit(SaveDataService& service) {
  auto data = service.LoadData<SaveWrappers::TimeData>("TimeData");
  const TimeService* timeService = service.GetTimeService();
  const int64_t now = (timeService ? timeService->CurrentTime() : engine::Time::UtcNow()).UnixSeconds();
  if (!data) return std::nullopt;
  // With now at 900, a saved 1000 becomes 900, so now less the exit time is not negative. Writing
  // it back makes the next load start from the corrected value.
  if (data->TimeToExit > now) {
    data->TimeToExit = now;
    service.SaveData(*data, "TimeData");
  }
  return data;
}

// The key must stay the one LoadSessionData reads, or each start would count as the first.
void SaveSessionData(SaveDataService& service, const SaveWrappers::SessionData& sessionData) {
  service.SaveData(sessionData, "SessionData");
}

std::optional<SaveWrappers::SessionData> LoadSessionData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::SessionData>("SessionData");
}

}  // namespace Services

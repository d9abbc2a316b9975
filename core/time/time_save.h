#pragma once
// The clock's and the session's typed save and load pairs: "TimeData" and "SessionData".
#include <cstdint>
#include <optional>

#include "core/time/time_records.h"

namespace Services {

class SaveDataService;

void SaveTimeData(SaveDataService& service, int64_t timeToExit);
// None when there is no record; an exit time later than now is set to now and saved.
std::optional<SaveWrappers::TimeData> LoadTimeToExit(SaveDataService& service);
void SaveSessionData(SaveDataService& service, const SaveWrappers::SessionData& sessionData);
std::optional<SaveWrappers::SessionData> LoadSessionData(SaveDataService& service);

}  // namespace Services

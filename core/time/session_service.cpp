/*
 * Loads or creates the session record on construction, counts this start and writes the record
 * back, then answers from the copy in memory.
 */
#include "core/time/session_service.h"

#include "core/save/save_data_service.h"
#include "core/time/time_save.h"
#include "core/time/time_service.h"

namespace Services {

SessionService::SessionService(TimeService& time, SaveDataService& save) : timeService(time) {
  if (auto loaded = Services::LoadSessionData(save)) {
    sessionData = *loaded;
    sessionData.SessionNumber += 1;
  } else {
    sessionData.SessionNumber = 1;
    sessionData.FirstDayLaunch = timeService.CurrentTime().UnixSeconds();
  }
  Services::SaveSessionData(save, sessionData);
}

int SessionService::DaysSinceInstall() const {
  const base::TimeSpan since = timeService.CurrentTime() - base::DateTime::FromUnixSeconds(sessionData.FirstDayLaunch);
  // 47 hours after the first start is 1.96 days and gives 1; a clock 12 hours before it gives 0.
  return static_cast<int>(since.TotalDays());  // cut toward zero
}

}  // namespace Services

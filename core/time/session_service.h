#pragma once
// Counts the starts of the game and the whole days since the first one.
#include "core/time/time_records.h"

namespace Services {

class TimeService;
class SaveDataService;

class SessionService {
 public:
  // Counts this start and saves the count at once.
  SessionService(TimeService& timeService, SaveDataService& saveDataService);

  int SessionNumber() const { return sessionData.SessionNumber; }
  int DaysSinceInstall() const;

 private:
  TimeService& timeService;
  SaveWrappers::SessionData sessionData;
};

}  // namespace Services

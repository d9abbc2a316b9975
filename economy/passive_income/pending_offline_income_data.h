#pragma once
// The saved pending offline-income grant ("PendingOfflineIncomeData"): income of capped absences
// that waits for the player to take it. A record with HasPendingIncome false means that nothing
// is pending. Times are Unix seconds, since the plain-record writer stores no dates.
#include <cstdint>
#include <string>
#include <vector>

#include "core/money/money_movement.h"
#include "platform/json/record.h"

namespace SaveWrappers {

// The part of one absence that a pending grant pays.
struct PendingIncomePeriod {
  int64_t FromUnixTime = 0;
  int64_t ToUnixTime = 0;
};
SERIAL_RECORD(PendingIncomePeriod, FromUnixTime, ToUnixTime)

struct PendingOfflineIncomeData {
  bool HasPendingIncome = false;
  bool RequiresPopup = false;  // waits for the player in the popup
  bool WasLimited = false;     // some absence in it was cut by the cap
  std::string TransactionId;   // 32 lower-case hexadecimal digits
  double Income = 0;           // before any bonus
  double ActualOfflineHours = 0;
  double PaidOfflineHours = 0;  // never above the cap
  int64_t FirstExitUnixTime = 0;
  int64_t ProcessedUntilUnixTime = 0;
  int64_t IncomePeriodFromUnixTime = 0;
  int64_t IncomePeriodToUnixTime = 0;
  bool OfflineLimitEnabled = false;
  double OfflineLimitHours = 0;
  std::vector<Services::MoneyMovementPart> Sources;  // merged by aggregation key
  // The paid part of every absence merged in, oldest first: a journaled change inside one of them
  // is still waiting here, so its reversal comes out of this grant, not out of the balance. Files
  // written before this list load without it.
  std::vector<PendingIncomePeriod> PaidPeriods;

  // A record without parts explains its amount by one legacy part.
  void EnsureSources();
  // Whether [from, to] lies within the paid part of one of its absences.
  bool HoldsPeriod(int64_t from, int64_t to) const;
};
SERIAL_RECORD(PendingOfflineIncomeData, HasPendingIncome, RequiresPopup, WasLimited, TransactionId, Income,
              ActualOfflineHours, PaidOfflineHours, FirstExitUnixTime, ProcessedUntilUnixTime,
              IncomePeriodFromUnixTime, IncomePeriodToUnixTime, OfflineLimitEnabled, OfflineLimitHours,
              Sources, SERIAL_OPTIONAL(PaidPeriods))

}  // namespace SaveWrappers

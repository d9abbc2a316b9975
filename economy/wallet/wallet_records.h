#pragma once
// The wallet's save records: "PlayerBalance", "TotalEarning" and "TotalEarningFlags".
#include <string>
#include <vector>

#include "platform/json/record.h"

namespace SaveWrappers {

struct BalanceData {
  double Balance = 0;
  double MaxBalance = 0;  // never set by the wallet; kept for the file format
  int Tickets = 0;
  std::string LastOfflineIncomeTransactionId;
  std::string LastQuestRewardTransactionId;
  // The latest once-only grant ids of each kind, oldest first (the last ones above included), so
  // that a replay of an older grant is refused too. Files written before these lists load with
  // the last ids alone.
  std::vector<std::string> RecentOfflineIncomeTransactionIds;
  std::vector<std::string> RecentQuestRewardTransactionIds;
};
SERIAL_RECORD(BalanceData, Balance, MaxBalance, Tickets, LastOfflineIncomeTransactionId, LastQuestRewardTransactionId,
              RecentOfflineIncomeTransactionIds, RecentQuestRewardTransactionIds)

struct TotalEarningData {
  double TotalEarning = 0;
};
SERIAL_RECORD(TotalEarningData, TotalEarning)

// One flag per earning milestone, in the milestone table's order; true when reached.
struct TotalEarningEventData {
  std::vector<bool> Bools;
};
SERIAL_RECORD(TotalEarningEventData, Bools)

}  // namespace SaveWrappers

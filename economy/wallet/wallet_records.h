#pragma once
// The wallet's save records: "PlayerBalance", "TotalEarning" and "TotalEarningFlags".
#include <string>
#include <string_view>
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
              SERIAL_OPTIONAL(RecentOfflineIncomeTransactionIds), SERIAL_OPTIONAL(RecentQuestRewardTransactionIds))
// Tickets are spent only when there are some; a balance below 0 is no balance the game makes.
inline std::string_view RangeFault(const BalanceData& data) {
  if (!(data.Balance >= 0)) return "Balance below 0";
  return data.Tickets < 0 ? "Tickets below 0" : "";
}

struct TotalEarningData {
  double TotalEarning = 0;
};
SERIAL_RECORD(TotalEarningData, TotalEarning)
inline std::string_view RangeFault(const TotalEarningData& data) {
  return data.TotalEarning >= 0 ? "" : "TotalEarning below 0";
}

// One flag per earning milestone, in the milestone table's order; true when reached.
struct TotalEarningEventData {
  std::vector<bool> Bools;
};
SERIAL_RECORD(TotalEarningEventData, Bools)

}  // namespace SaveWrappers

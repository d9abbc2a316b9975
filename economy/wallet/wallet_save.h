#pragma once
// The wallet's typed save and load pairs: "PlayerBalance", "TotalEarning" and "TotalEarningFlags".
// The id lists are the recent once-only grant ids, oldest first; the saves return whether the file
// holds the record, and the loads give none (0 for the total) when no file yields one.
#include <optional>
#include <string>
#include <vector>

#include "economy/wallet/wallet_records.h"

namespace Services {

class SaveDataService;

bool SaveBalance(SaveDataService& service, double balanceValue, int ticketsCount,
                 const std::vector<std::string>& offlineIncomeTransactionIds,
                 const std::vector<std::string>& questRewardTransactionIds);
std::optional<SaveWrappers::BalanceData> LoadBalance(SaveDataService& service);
bool SaveTotalEarning(SaveDataService& service, double totalEarning);
double LoadTotalEarning(SaveDataService& service);
bool SaveTotalEarningFlags(SaveDataService& service, const std::vector<bool>& flags);
std::optional<SaveWrappers::TotalEarningEventData> LoadTotalEarningFlags(SaveDataService& service);

}  // namespace Services

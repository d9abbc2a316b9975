// The wallet's typed save and load pairs.
#include "economy/wallet/wallet_save.h"

#include "core/save/save_data_service.h"

namespace Services {

namespace {
// Changing a key cuts off existing saves: the loads would then give none, or 0 for the total.
constexpr const char* kBalanceKey = "PlayerBalance";
constexpr const char* kTotalEarningKey = "TotalEarning";
constexpr const char* kTotalEarningFlagsKey = "TotalEarningFlags";
}  // namespace

// Money, tickets and grant ids share one record, so a grant and its id reach the file together;
// split in two, a crash between the writes could pay a grant twice or lose it.
bool SaveBalance(SaveDataService& service, double balanceValue, int ticketsCount,
                 const std::vector<std::string>& offlineIncomeTransactionIds,
                 const std::vector<std::string>& questRewardTransactionIds) {
  SaveWrappers::BalanceData data;
  data.Balance = balanceValue;
  data.Tickets = ticketsCount;
  // An empty vector has no back(), so without grants the last id stays empty, which
  // RecentTransactionIds::Restore takes as none.
  if (!offlineIncomeTransactionIds.empty()) data.LastOfflineIncomeTransactionId = offlineIncomeTransactionIds.back();
  if (!questRewardTransactionIds.empty()) data.LastQuestRewardTransactionId = questRewardTransactionIds.back();
  data.RecentOfflineIncomeTransactionIds = offlineIncomeTransactionIds;
  data.RecentQuestRewardTransactionIds = questRewardTransactionIds;
  return service.SaveData(data, kBalanceKey);
}

std::optional<SaveWrappers::BalanceData> LoadBalance(SaveDataService& service) {
  return service.LoadData<SaveWrappers::BalanceData>(kBalanceKey);
}

bool SaveTotalEarning(SaveDataService& service, double totalEarning) {
  return service.SaveData(SaveWrappers::TotalEarningData{totalEarning}, kTotalEarningKey);
}

double LoadTotalEarning(SaveDataService& service) {
  const auto data = service.LoadData<SaveWrappers::TotalEarningData>(kTotalEarningKey);
  // A missing record and a saved 0 look alike here, unlike in LoadBalance.
  return data ? data->TotalEarning : 0;
}

// Flags carry no milestone values and match the table by position alone, so a milestone inserted
// at the front would shift the saved flags onto the wrong ones.
bool SaveTotalEarningFlags(SaveDataService& service, const std::vector<bool>& flags) {
  return service.SaveData(SaveWrappers::TotalEarningEventData{flags}, kTotalEarningFlagsKey);
}

// The length is whatever was saved, so callers must bound their indexing by Bools.size().
std::optional<SaveWrappers::TotalEarningEventData> LoadTotalEarningFlags(SaveDataService& service) {
  return service.LoadData<SaveWrappers::TotalEarningEventData>(kTotalEarningFlagsKey);
}

}  // namespace Services

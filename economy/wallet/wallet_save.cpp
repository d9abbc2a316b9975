// The wallet's typed save and load pairs.
#include "core/save/save_data_service.h"
#include "economy/wallet/wallet_records.h"

namespace Services {

namespace {
constexpr const char* kBalanceKey = "PlayerBalance";
constexpr const char* kTotalEarningKey = "TotalEarning";
constexpr const char* kTotalEarningFlagsKey = "TotalEarningFlags";
}  // namespace

bool SaveDataService::SaveBalance(double balanceValue, int ticketsCount,
                                  const std::vector<std::string>& offlineIncomeTransactionIds,
                                  const std::vector<std::string>& questRewardTransactionIds) {
  SaveWrappers::BalanceData data;
  data.Balance = balanceValue;
  data.Tickets = ticketsCount;
  if (!offlineIncomeTransactionIds.empty()) data.LastOfflineIncomeTransactionId = offlineIncomeTransactionIds.back();
  if (!questRewardTransactionIds.empty()) data.LastQuestRewardTransactionId = questRewardTransactionIds.back();
  data.RecentOfflineIncomeTransactionIds = offlineIncomeTransactionIds;
  data.RecentQuestRewardTransactionIds = questRewardTransactionIds;
  return SaveData(data, kBalanceKey);
}

std::optional<SaveWrappers::BalanceData> SaveDataService::LoadBalance() {
  return LoadData<SaveWrappers::BalanceData>(kBalanceKey);
}

bool SaveDataService::SaveTotalEarning(double totalEarning) {
  return SaveData(SaveWrappers::TotalEarningData{totalEarning}, kTotalEarningKey);
}

double SaveDataService::LoadTotalEarning() {
  const auto data = LoadData<SaveWrappers::TotalEarningData>(kTotalEarningKey);
  return data ? data->TotalEarning : 0;
}

bool SaveDataService::SaveTotalEarningFlags(const std::vector<bool>& flags) {
  return SaveData(SaveWrappers::TotalEarningEventData{flags}, kTotalEarningFlagsKey);
}

std::optional<SaveWrappers::TotalEarningEventData> SaveDataService::LoadTotalEarningFlags() {
  return LoadData<SaveWrappers::TotalEarningEventData>(kTotalEarningFlagsKey);
}

}  // namespace Services

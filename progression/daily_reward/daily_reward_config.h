#pragma once
// The daily gift calendar and the reward paid for every claim after it, as the editor authors
// them, and the save record "DailyRewardsData".
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "core/signals/daily_reward.h"
#include "platform/json/record.h"

namespace DailyRewards {

// The calendar, in claim order.
struct DailyRewardsConfig {
  static constexpr const char* kResourcePath = "DailyRewards/DailyRewardsConfig";
  std::vector<DailyReward> Rewards;
};
SERIAL_RECORD(DailyRewardsConfig, Rewards)

// Paid for every claim after the calendar; only the type Reocurring pays the recurring formula.
struct DailyRewardReoccuringConfig {
  static constexpr const char* kResourcePath = "DailyRewards/DailyRewardReoccuringConfig";
  DailyReward Reward;
};
SERIAL_RECORD(DailyRewardReoccuringConfig, Reward)

}  // namespace DailyRewards

namespace SaveWrappers {

struct DailyRewardsSaveData {
  int32_t LastClaimedDay = 0;  // rewards claimed so far: the index of the next calendar entry
  std::string LastClaimDate;   // trusted date of the last claim, "yyyy-MM-dd"
};
SERIAL_RECORD(DailyRewardsSaveData, LastClaimedDay, LastClaimDate)
// No claim counts below 0: such a file would start the calendar over.
inline std::string_view RangeFault(const DailyRewardsSaveData& data) {
  return data.LastClaimedDay < 0 ? "LastClaimedDay below 0" : "";
}

}  // namespace SaveWrappers

namespace Services {

class SaveDataService;

// Indented, under "DailyRewardsData".
bool SaveDailyRewards(SaveDataService& service, const SaveWrappers::DailyRewardsSaveData& data);
// None when neither the file nor its backup yields the record (a broken one is kept aside).
std::optional<SaveWrappers::DailyRewardsSaveData> LoadDailyRewards(SaveDataService& service);

}  // namespace Services

/*
 * Writes and reads the daily gift record through the save service, both under one key, so a load
 * finds what the last save wrote and a changed key would lose the player's progress.
 */
#include "progression/daily_reward/daily_reward_config.h"

#include "core/save/save_data_service.h"
#include "platform/json/plain.h"

namespace Services {

namespace {
constexpr const char* kKey = "DailyRewardsData";
}  // namespace

bool SaveDailyRewards(SaveDataService& service, const SaveWrappers::DailyRewardsSaveData& data) {
  return service.SaveData(serial::ToJson(SaveWrappers::DailyRewardsSaveData{data.LastClaimedDay, data.LastClaimDate}, true),
                          kKey);
}

std::optional<SaveWrappers::DailyRewardsSaveData> LoadDailyRewards(SaveDataService& service) {
  return service.LoadData<SaveWrappers::DailyRewardsSaveData>(kKey);
}

}  // namespace Services

/*
 * Writes and reads the quest record under one shared key; changing that key would leave records
 * already saved unread, and quests would start anew.
 */
#include "progression/quests/quest_save.h"

#include "core/save/save_data_service.h"

namespace Services {

namespace {
constexpr const char* kQuestsKey = "QuestsData";
}  // namespace

bool SaveQuests(SaveDataService& service, const Quests::QuestData& data) { return service.SaveData(data, kQuestsKey); }

Quests::QuestData LoadQuests(SaveDataService& service) {
  return service.LoadData<Quests::QuestData>(kQuestsKey).value_or(Quests::QuestData{});
}

}  // namespace Services

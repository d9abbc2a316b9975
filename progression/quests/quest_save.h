#pragma once
// The quests' save and load pair: "QuestsData" with the plain-record writer, checked by reading it
// back as a QuestData.
#include "progression/quests/quest_data.h"

namespace Services {

class SaveDataService;

bool SaveQuests(SaveDataService& service, const Quests::QuestData& data);
// A new QuestData when neither the file nor its backup yields one.
Quests::QuestData LoadQuests(SaveDataService& service);

}  // namespace Services

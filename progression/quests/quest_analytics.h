#pragma once
// The parameters every quest analytics event carries: the same fourteen entries in the same order.
#include <string>
#include <string_view>

#include "core/analytics/analytic_events_service.h"
#include "progression/quests/quest_data.h"

namespace Quests {

struct QuestAnalytics {
  QuestAnalytics() = delete;

  // `definition`, `quest` and `reward` may be null: a null reward stands for the definition's, or
  // an empty one without a definition.
  static AnalyticEvents::AnalyticParams Parameters(std::string_view group, const QuestDefinition* definition,
                                                   const ActiveQuestData* quest, const QuestReward* reward,
                                                   std::string_view claimMethod, std::string_view rerollType);
  // "mixed", "autoclicker_seconds", "skip_ads_tickets", "money" or "none".
  static std::string RewardType(const QuestReward& reward);
};

}  // namespace Quests

/*
 * Turns a quest, its definition and a reward, where present, into one flat parameter list.
 * Parameters first settles which reward is meant, then derives its type, amount and separate parts
 * from that one record, so these entries describe the same reward. No state is kept between calls.
 */
#include "progression/quests/quest_analytics.h"

namespace Quests {

namespace {

const char* PeriodName(QuestPeriod period) { return period == QuestPeriod::Weekly ? "weekly" : "daily"; }

const char* StatusName(QuestStatus status) {
  switch (status) {
    case QuestStatus::Completed: return "completed";
    case QuestStatus::Claimed: return "claimed";
    default: return "inprogress";
  }
}

// The amount of the one positive part; 0 when there are several or none.
double RewardAmount(const QuestReward& reward) {
  // Branches on the type's name, so the strings here must stay equal to those RewardType returns;
  // a renamed type would fall through to 0.
  const std::string type = QuestAnalytics::RewardType(reward);
  if (type == "autoclicker_seconds") return reward.AutoclickerSeconds;
  if (type == "skip_ads_tickets") return reward.SkipAdTickets;
  if (type == "money") return reward.Money;
  return 0;
}

}  // namespace

std::string QuestAnalytics::RewardType(const QuestReward& reward) {
  const bool money = reward.Money > 0, tickets = reward.SkipAdTickets > 0, seconds = reward.AutoclickerSeconds > 0;
  // The flags add up as integers: 500 money and 2 tickets give 2, so the type is "mixed" and the
  // amount 0, while reward_money and reward_skip_ads_tickets still carry 500 and 2.
  if (money + tickets + seconds >= 2) return "mixed";
  if (seconds) return "autoclicker_seconds";
  if (tickets) return "skip_ads_tickets";
  if (money) return "money";
  return "none";
}

AnalyticEvents::AnalyticParams QuestAnalytics::Parameters(std::string_view group, const QuestDefinition* definition,
                                                          const ActiveQuestData* quest, const QuestReward* reward,
                                                          std::string_view claimMethod, std::string_view rerollType) {
  // A reward passed in wins over the definition's, so an event can report an amount that differs
  // from the authored one.
  const QuestReward given = reward ? *reward : definition ? definition->Reward : QuestReward{};
  // The active quest's id comes first, which keeps the id in the event even when its definition is
  // not found.
  std::string id = quest ? quest->QuestId : definition ? definition->Id : std::string();
  return {
      {"quest_id", std::move(id)},
      {"quest_type", std::string(definition ? PeriodName(definition->Period) : "all")},
      {"progress", quest ? quest->Progress : int64_t{0}},
      {"progress_fractional", quest ? quest->FractionalProgress : 0.0},
      {"target", definition ? definition->Target : int64_t{0}},
      {"quest_status", std::string(quest ? StatusName(quest->Status) : "none")},
      {"reward_type", RewardType(given)},
      {"reward_amount", RewardAmount(given)},
      {"reward_money", given.Money},
      {"reward_skip_ads_tickets", int32_t{given.SkipAdTickets}},
      {"reward_autoclicker_seconds", int32_t{given.AutoclickerSeconds}},
      {"claim_method", std::string(claimMethod)},
      {"reroll_type", std::string(rerollType)},
      {"ab_group", std::string(group)},
  };
}

}  // namespace Quests

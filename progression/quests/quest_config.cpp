#include "progression/quests/quest_config.h"

namespace Quests {

namespace {
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }
}  // namespace

const QuestDefinition* QuestConfig::Get(QuestPeriod period, std::string_view id) const {
  for (const QuestDefinition& d : QuestDefinitions)
    if (d.Period == period && d.Id == id) return &d;
  return nullptr;
}

std::vector<const QuestDefinition*> QuestConfig::Pool(QuestPeriod period) const {
  std::vector<const QuestDefinition*> pool;
  for (const QuestDefinition& d : QuestDefinitions) {
    // Only the first of an id counts, so the pool and Get agree on every id.
    if (d.Period == period && d.Target > 0 && !IsBlank(d.Id) && Get(period, d.Id) == &d) pool.push_back(&d);
  }
  return pool;
}

}  // namespace Quests

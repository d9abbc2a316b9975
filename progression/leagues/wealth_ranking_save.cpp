/*
 * Keeps both directions on one fixed key, so what is saved is what gets loaded; the bool and the
 * optional are the save service's own answers, passed on unchanged.
 */
#include "progression/leagues/wealth_ranking_save.h"

#include "core/save/save_data_service.h"

namespace Services {

namespace {
constexpr const char* kWealthRankingKey = "WealthRankingData";
}  // namespace

bool SaveWealthRankingData(SaveDataService& service, double maxBalance, int ranksReached) {
  return service.SaveData(SaveWrappers::WealthRankingData{maxBalance, ranksReached}, kWealthRankingKey);
}

std::optional<SaveWrappers::WealthRankingData> LoadWealthRankingData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::WealthRankingData>(kWealthRankingKey);
}

}  // namespace Services

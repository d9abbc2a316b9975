#pragma once
// The wealth tracker's save and load pair: "WealthRankingData" with the plain-record writer.
#include <optional>

#include "progression/leagues/wealth_ranking_config.h"

namespace Services {

class SaveDataService;

bool SaveWealthRankingData(SaveDataService& service, double maxBalance, int ranksReached);
// None when neither the file nor its backup yields one.
std::optional<SaveWrappers::WealthRankingData> LoadWealthRankingData(SaveDataService& service);

}  // namespace Services

#pragma once
// The authored ladder of wealth leagues, lowest first ("Leagues/WealthRankingConfig"), and the
// tracker's save record ("WealthRankingData").
#include <string>
#include <vector>

#include "platform/json/record.h"

namespace GameConfigs {

struct WealthRankMember {
  std::string Name;    // shown as is
  double Wealth = 0;
  std::string Sphere;  // localization key of the member's field of business
};
SERIAL_RECORD(WealthRankMember, Name, Wealth, Sphere)

struct WealthRankRecord {
  std::string Name;  // localization key
  std::string WealthRankSprite;
  std::string WealthLeaderboardSprite;
  double MinRankWealth = 0;
  double MaxRankWealth = 0;
  std::vector<WealthRankMember> Members;  // poorest first
};
SERIAL_RECORD(WealthRankRecord, Name, WealthRankSprite, WealthLeaderboardSprite, MinRankWealth, MaxRankWealth, Members)

struct WealthRankingConfig {
  std::vector<WealthRankRecord> WealthRankRecords;
};
SERIAL_RECORD(WealthRankingConfig, WealthRankRecords)

// The place a wealth takes among the league's members: 1 + the members at least as wealthy, so
// a wealth equal to a member's stays below that member.
int PlaceInRank(const WealthRankRecord& rank, double wealth);

}  // namespace GameConfigs

namespace SaveWrappers {

struct WealthRankingData {
  double MaxBalance = 0;
  int RanksReached = -1;
};
SERIAL_RECORD(WealthRankingData, MaxBalance, RanksReached)

}  // namespace SaveWrappers

// The wealth leagues through the real main scene: places among members, one league unlocked per
// new highest balance, the list's states and the leaderboard's table and podium.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "platform/ui/text.h"
#include "progression/leagues/wealth_ranking_service.h"
#include "progression/leagues/wealth_ranking_views.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"

namespace {

using namespace SignalBusLogic;
using GameConfigs::WealthRankRecord;

// Fires the currency signal and does not touch the wallet, so whatever listens to it reacts as in
// play. A negative amount is a spending.
void Credit(double amount) {
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      Services::MoneyMovementCatalog::Immediate(amount, Services::MoneyMovementCatalog::TypeReward, "test_grant"));
}

// The tests pass the wealths from poorest to richest, so the highest member number is the
// wealthiest. The upper bound lies far above every wealth used here.
WealthRankRecord League(std::vector<double> wealths) {
  WealthRankRecord rank{.Name = "Leagues.Name.City", .MinRankWealth = 0, .MaxRankWealth = 1e9};
  for (size_t i = 0; i < wealths.size(); ++i)
    rank.Members.push_back({"Member " + std::to_string(i + 1), wealths[i], "Leagues.Sphere.Tech"});
  return rank;
}

// A hidden label counts as empty, so a check against "" holds whether the view clears the text or
// switches the label off.
std::string TextOf(const engine::Ref<ui::Text>& label) {
  return label && label->gameObject().activeSelf() ? label->text() : "";
}

TEST(WealthLeagues, APlaceCountsTheMembersAtLeastAsWealthy) {
  const WealthRankRecord rank = League({10, 20, 30});
  struct Case {
    double balance;
    int place;
  } cases[] = {{31, 1}, {30, 2}, {20.01, 2}, {20, 3}, {10, 4}, {5, 4}, {0, 4}};
  // The place is one more than the number of members with at least this balance. At 20.01 only the
  // 30 is ahead, giving 2; at exactly 20 both 20 and 30 count, giving 3, so a tie goes to the
  // member.
  for (const Case& c : cases) EXPECT_EQ(GameConfigs::PlaceInRank(rank, c.balance), c.place) << c.balance;
  EXPECT_EQ(GameConfigs::PlaceInRank(League({}), 1), 1);
}

TEST(WealthLeagues, OneLeagueIsUnlockedPerNewHighestBalance) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  auto* tracker = h.FindObjectOfType<Services::WealthRankingService>();
  ASSERT_NE(tracker, nullptr);
  // RanksReached is the index of the highest league unlocked, so -1 means none and 0 the first.
  ASSERT_EQ(tracker->RanksReached(), -1);
  // Reads the log again at each call, so an earlier result does not grow with later events.
  const auto unlocked = [&] { return testsupport::LoggedEvents(h.SaveDir(), "wealth_league_unlocked"); };

  // The balance would suffice for three leagues, yet a single new high opens a single one.
  Credit(2'000'000);  // past the first three leagues at once
  EXPECT_EQ(tracker->RanksReached(), 0);
  ASSERT_EQ(unlocked().size(), 1u);
  EXPECT_EQ(unlocked().back()["league_name"], "Leagues.Name.Street");
  const double high = tracker->MaxBalance();
  // Returning to exactly the old highest does not count; a balance has to exceed it before the
  // next league can open.
  Credit(-500);  // below the highest, then back to it: no new high
  Credit(500);
  EXPECT_EQ(tracker->RanksReached(), 0);
  EXPECT_EQ(tracker->MaxBalance(), high);
  Credit(1);
  EXPECT_EQ(tracker->RanksReached(), 1);
  Credit(1);
  EXPECT_EQ(tracker->RanksReached(), 2);
  // Taken before the next credit, because the event must carry the balance at the moment of
  // unlocking and not the later highest.
  const double atCity = tracker->MaxBalance();
  Credit(1);  // the next league starts at ten million
  EXPECT_EQ(tracker->RanksReached(), 2);
  const auto events = unlocked();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events.back()["league_name"], "Leagues.Name.City");
  EXPECT_DOUBLE_EQ(events.back()["balance"].get<double>(), atCity);

  // Pausing makes the game write its save, so the file is read after it and compared with the live
  // values.
  h.Pause();
  std::ifstream in(h.SaveFile("WealthRankingData.json"));
  const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
  EXPECT_EQ(saved["RanksReached"], 2);
  EXPECT_DOUBLE_EQ(saved["MaxBalance"].get<double>(), tracker->MaxBalance());
  h.Resume();
  ASSERT_TRUE(h.Restart());
  // The service is looked up again because the restart replaces the scene and leaves tracker
  // pointing at the old one.
  EXPECT_EQ(h.FindObjectOfType<Services::WealthRankingService>()->RanksReached(), 2);
}

TEST(WealthLeagues, TheListShowsLockedCurrentAndCompletedLeaguesByTheBalanceNow) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  auto* wallet = h.FindObjectOfType<PlayerWallet>();
  // Credits the difference, so the balance ends at 150,000 whatever a new game starts with.
  Credit(150'000 - wallet->BalanceValue());  // in the second league
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/ProfileTab")) << h.LastError();
  ASSERT_TRUE(h.Click("ProfileCanvas/LeaguesButton")) << h.LastError();
  h.Frames(2);
  auto* list = h.FindObjectOfType<Screens::WealthRankingScreenView>();
  const auto& rows = list->Rows();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(TextOf(rows.front()->rankIntervalLabel).back(), '+');  // the highest league, at the top
  // Rows run from the highest league down to the lowest. With seven of them the second league is
  // at index 5: rows 0 to 4 are locked and row 6 is completed.
  const size_t current = rows.size() - 2;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->lockArea->activeSelf(), i < current) << i;
    EXPECT_EQ(rows[i]->placeBadge->activeSelf(), i == current) << i;
    EXPECT_EQ(rows[i]->completedBadge->activeSelf(), i > current) << i;
    // A completed league can still be opened, not just the current one; locked ones cannot.
    EXPECT_EQ(rows[i]->rankButton->interactable(), i >= current) << i;
  }
  const int place = GameConfigs::PlaceInRank(*rows[current]->Rank(), wallet->BalanceValue());
  EXPECT_EQ(list->PlayerPlace(), place);
  EXPECT_EQ(TextOf(rows[current]->currentPlaceLabel), std::to_string(place));

  rows[current]->rankButton->onClick.Invoke();
  auto* board = h.FindObjectOfType<Screens::WealthLeaderboardScreenView>();
  ASSERT_TRUE(board->gameObject().activeInHierarchy());
  EXPECT_EQ(TextOf(board->yourPlaceLabel), "Your place: " + std::to_string(place));
  EXPECT_EQ(board->Rows().size(), rows[current]->Rank()->Members.size());
}

TEST(WealthLeagues, TheLeaderboardPlacesThePlayerInTheTableAndOnThePodium) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  auto* board = h.FindObjectOfType<Screens::WealthLeaderboardScreenView>();
  board->gameObject().SetActive(true);
  std::vector<double> ten;
  for (int i = 1; i <= 10; ++i) ten.push_back(i * 100.0);
  const WealthRankRecord full = League(ten);

  // Above every member: first, the poorest dropped, the two wealthiest second and third.
  board->SetValues(full, 1, 5000, false);
  // The player takes one of the ten places, so Member 1 with 100 drops out. Rows run from the last
  // place to the first, which puts Member 2 at the front and the player at the back.
  ASSERT_EQ(board->Rows().size(), 10u);
  EXPECT_TRUE(board->Rows().back()->playerMarker->activeSelf());
  EXPECT_EQ(TextOf(board->Rows().back()->placeLabel), "1");
  EXPECT_EQ(TextOf(board->Rows().front()->playerNameLabel), "Member 2");
  EXPECT_TRUE(board->playersPodium[0]->playerMarker->activeSelf());
  // The player holds slot 0, so the wealthiest members move down one step each.
  EXPECT_EQ(TextOf(board->playersPodium[1]->playerNameLabel), "Member 10");
  EXPECT_EQ(TextOf(board->playersPodium[2]->playerNameLabel), "Member 9");

  // Below every member: place 11, every member listed, the player's row at the top.
  board->SetValues(full, 11, 1, false);
  // Nobody is dropped this time: ten members and the player make eleven rows.
  ASSERT_EQ(board->Rows().size(), 11u);
  EXPECT_TRUE(board->Rows().front()->playerMarker->activeSelf());
  EXPECT_EQ(TextOf(board->Rows().front()->placeLabel), "11");
  EXPECT_EQ(TextOf(board->Rows().back()->placeLabel), "1");
  EXPECT_EQ(TextOf(board->Rows().back()->playerNameLabel), "Member 10");

  // Fewer than three members: the slots nobody holds stay empty.
  board->SetValues(League({300}), 2, 100, true);
  // The only member has 300 against the player's 100, so the two fill the first two slots and the
  // third has no holder.
  EXPECT_EQ(TextOf(board->playersPodium[0]->playerNameLabel), "Member 1");
  EXPECT_TRUE(board->playersPodium[1]->playerMarker->activeSelf());
  EXPECT_EQ(TextOf(board->playersPodium[2]->playerNameLabel), "");
  EXPECT_EQ(TextOf(board->playersPodium[2]->playerWealthLabel), "");
  EXPECT_FALSE(board->playersPodium[2]->playerMarker->activeSelf());
  // The last argument is true in this call alone, and the interval then ends in a plus, like the
  // top row of the league list.
  EXPECT_EQ(TextOf(board->rankIntervalLabel).back(), '+');
}

}  // namespace

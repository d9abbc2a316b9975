// Every registered exchange kind, killed after each step of its saves: the next start finds it
// paid and granted once, with its record, or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/exchange/exchange.h"
#include "tests/economy/exchange/exchange_game.h"

namespace {

using Exchanges::ExchangeKinds;
using Exchanges::ExchangeScenario;
using exchangetest::Game;

struct Purse {
  double balance = 0;
  int tickets = 0;
};

Purse PurseOf(Game& g) { return {g.wallet().BalanceValue(), g.wallet().Tickets()}; }

// A game where the exchange can happen: some money, network time, the kind's own preparation.
void Prepare(Game& g, const ExchangeScenario& kind) {
  g.Credit(100);
  g.NetworkTimeArrives();
  auto bed = g.bed();
  kind.Prepare(bed);
}

// Supplies the test parameters, so a newly registered kind gets its crash test without a change
// here.
std::vector<std::string> Kinds() {
  std::vector<std::string> names;
  for (const ExchangeScenario& kind : ExchangeKinds::All()) names.push_back(kind.Kind);
  return names;
}

class ExchangeCrash : public ::testing::TestWithParam<std::string> {};

// Works in two passes. An undisturbed run counts the save steps and records the purse before and
// after; then a new game is run for each step and cut off there. Both passes prepare the game
// alike, which makes their purses comparable.
TEST_P(ExchangeCrash, AKillAtAnySaveStepLeavesItPaidAndGrantedOnceOrNotAtAll) {
  const ExchangeScenario& kind = *ExchangeKinds::Find(GetParam());
  int steps = 0;
  Purse before, after;
  {
    Game g;
    Prepare(g, kind);
    before = PurseOf(g);
    // The comma expression counts the step and then answers true, which lets the save go on.
    g.save().SetStepHook([&](Services::SaveStep) { return ++steps, true; });
    auto bed = g.bed();
    kind.Perform(bed);
    // Removed before the restart so that steps counts the saves of Perform and no others.
    g.save().SetStepHook(nullptr);
    after = PurseOf(g);
    g.Restart();
    auto restarted = g.bed();
    const std::vector<bool> parts = kind.Parts(restarted);
    // An empty list would pass the all_of check below and leave parts.front() in the second pass
    // without an element.
    ASSERT_FALSE(parts.empty());
    ASSERT_TRUE(std::all_of(parts.begin(), parts.end(), [](bool p) { return p; })) << "not carried out";
  }
  // With no steps the loop below would not run at all and the test would pass without a single
  // kill.
  ASSERT_GT(steps, 0);
  for (int crashAt = 1; crashAt <= steps; ++crashAt) {
    SCOPED_TRACE("killed after save step " + std::to_string(crashAt) + " of " + std::to_string(steps));
    Game g;
    Prepare(g, kind);
    int step = 0;
    // With crashAt 3 the answers are true, true, then false for the third step and each one after
    // it, so nothing later in the run gets through.
    g.save().SetStepHook([&](Services::SaveStep) { return ++step < crashAt; });
    auto bed = g.bed();
    kind.Perform(bed);
    g.Restart();
    auto restarted = g.bed();
    const std::vector<bool> parts = kind.Parts(restarted);
    // The first part stands for the record and decides which purse is expected; the other parts
    // must agree with it.
    const bool done = parts.front();
    for (size_t i = 1; i < parts.size(); ++i) EXPECT_EQ(parts[i], done) << "part " << i << " disagrees with the record";
    const Purse expected = done ? after : before;
    const Purse found = PurseOf(g);
    EXPECT_NEAR(found.balance, expected.balance, 0.5) << "done: " << done;
    EXPECT_EQ(found.tickets, expected.tickets) << "done: " << done;
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, ExchangeCrash, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(ExchangeKinds, EachKindIsRegisteredOnceWithEveryPartOfItsScenario) {
  std::vector<std::string> names = Kinds();
  ASSERT_FALSE(names.empty());
  for (const ExchangeScenario& kind : ExchangeKinds::All())
    EXPECT_TRUE(kind.Prepare && kind.Perform && kind.Parts) << kind.Kind;
  std::sort(names.begin(), names.end());
  // adjacent_find sees just neighbouring duplicates, which is why the names are sorted first.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

}  // namespace

#pragma once
// A payment and what it pays for, killed after each step of its saves: for the tests of every
// feature whose purchases and sales are saved together with the wallet. A test's Game boots the
// real game (its `h`, a GameHarness) and gives its `save()` service and its `wallet()`.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "core/save/save_data_service.h"

namespace testsupport {

template <class Game>
struct SaveExchange {
  const char* name;
  std::function<void(Game&)> prepare;
  std::function<void(Game&)> exchange;
  std::function<bool(Game&)> done;  // whether what the money paid for is there
  friend void PrintTo(const SaveExchange& e, std::ostream* os) { *os << e.name; }
};

// Counts the save steps of the exchange, then plays it again once for each with the process
// stopped right after that step, as a kill would, and boots again on what is on disk: the next
// boot finds both the money and what it paid for, or neither (balances within `tolerance`), and
// both outcomes occur.
template <class Game>
void ExpectBothOrNeither(const SaveExchange<Game>& e, double tolerance) {
  int steps = 0;
  double balanceBefore = 0, balanceAfter = 0;
  {
    Game g;
    e.prepare(g);
    balanceBefore = g.wallet().BalanceValue();
    g.save().SetStepHook([&](Services::SaveStep) { return ++steps, true; });
    e.exchange(g);
    g.save().SetStepHook(nullptr);
    ASSERT_TRUE(e.done(g));
    balanceAfter = g.wallet().BalanceValue();
  }
  ASSERT_GT(steps, 0);
  bool sawBoth = false, sawNeither = false;
  for (int crashAt = 1; crashAt <= steps + 1; ++crashAt) {
    SCOPED_TRACE(crashAt);
    Game g;
    e.prepare(g);
    int step = 0;
    g.save().SetStepHook([&](Services::SaveStep) { return ++step < crashAt; });
    e.exchange(g);
    ASSERT_TRUE(g.h->Restart());
    const bool done = e.done(g);
    EXPECT_NEAR(g.wallet().BalanceValue(), done ? balanceAfter : balanceBefore, tolerance) << "done: " << done;
    sawBoth |= done;
    sawNeither |= !done;
  }
  EXPECT_TRUE(sawBoth);
  EXPECT_TRUE(sawNeither);
}

}  // namespace testsupport

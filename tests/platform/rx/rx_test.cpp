/*
 * Drives the rx sources frame by frame with a hand-moved clock and checks which tick numbers reach
 * a subscriber, and when. A test subscribes, moves time through Step or Steps, and compares the
 * collected ticks, which count from 0 for each subscription. The sources depend on a live engine:
 * its frames deliver the ticks, its end disposes them, and subscribing without one gives a
 * subscription that is already disposed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/rx/rx.h"

namespace {

using Ticks = std::vector<int64_t>;

struct RxTest : ::testing::Test {
  engine::ManualClock clock;
  // clock is declared first so that it exists before the engine takes its address, and outlives
  // it.
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(engine::EngineConfig{.clock = &clock});

  // Unscaled sources follow the clock and scaled ones the frame's dt, so both move by the same
  // amount. Moving the clock alone makes a gap without frames.
  void Step(double dt) {
    clock.Advance(dt);
    engine->Frame(dt);
  }
  void Steps(int n, double dt) {
    for (int i = 0; i < n; ++i) Step(dt);
  }
  // The callback holds a reference, so the vector must still exist whenever a frame runs.
  std::function<void(int64_t)> Into(Ticks& ticks) {
    return [&ticks](int64_t t) { ticks.push_back(t); };
  }
};

TEST_F(RxTest, ScaledIntervalTicksOncePerPeriodOfPlayTime) {
  Ticks ticks;
  rx::Interval(1.0).Subscribe(Into(ticks));
  Steps(3, 0.25);
  EXPECT_TRUE(ticks.empty());
  Step(0.25);
  EXPECT_EQ(ticks, Ticks{0});
  Steps(4, 0.25);
  EXPECT_EQ(ticks, (Ticks{0, 1}));
  engine->SetTimeScale(0);
  Steps(8, 0.25);
  EXPECT_EQ(ticks, (Ticks{0, 1}));  // play time stood still
  // At scale 2 a 0.25 frame is worth 0.5 of play time, so two frames fill the period of 1.0.
  engine->SetTimeScale(2);
  Steps(2, 0.25);
  EXPECT_EQ(ticks, (Ticks{0, 1, 2}));
}

TEST_F(RxTest, UnscaledIntervalCountsRealTimeAndFiresOnceAfterAGap) {
  Ticks real, play;
  rx::Interval(1.0, true).Subscribe(Into(real));
  rx::Interval(1.0).Subscribe(Into(play));
  clock.Advance(10);  // the phone slept: no frames
  EXPECT_TRUE(real.empty());
  Step(0.25);
  EXPECT_EQ(real, Ticks{0});  // once, not once per missed second
  EXPECT_TRUE(play.empty());
  Steps(3, 0.25);
  EXPECT_EQ(real, Ticks{0});  // re-armed a full period from the frame it fired in
  Step(0.25);
  EXPECT_EQ(real, (Ticks{0, 1}));
  EXPECT_EQ(play, Ticks{0});
}

TEST_F(RxTest, DisposingAndSubscribingDuringATickIsSafe) {
  Ticks first, second, late;
  rx::Subscription b, c;
  rx::Subscription a = rx::Interval(0.5).Subscribe([&](int64_t t) {
    first.push_back(t);
    b.Dispose();  // a later subscription of the same pass
    if (t == 0) c = rx::Interval(0.5).Subscribe(Into(late));
    if (t == 1) a.Dispose();  // itself
  });
  // b falls due in the same frame as a's first tick, so second stays empty only if a disposal
  // takes effect within the running pass.
  b = rx::Interval(0.5).Subscribe(Into(second));
  Steps(2, 0.25);
  EXPECT_EQ(first, Ticks{0});
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(late.empty());  // counts from the tick it was made in
  Steps(2, 0.25);
  EXPECT_EQ(late, Ticks{0});
  Steps(4, 0.25);
  EXPECT_EQ(first, (Ticks{0, 1}));
  EXPECT_TRUE(a.IsDisposed() && b.IsDisposed());
  // late was made at 0.5 and ticks at 1.0, 1.5 and 2.0, untouched by a ending itself at 1.0.
  EXPECT_EQ(late, (Ticks{0, 1, 2}));
}

TEST_F(RxTest, TimerFiresOnceThenCompletesAndEveryUpdateTicksEachFrame) {
  Ticks timer, frames;
  int completed = 0;
  rx::Subscription t = rx::Timer(0.5).Subscribe(Into(timer), [&] { ++completed; });
  rx::EveryUpdate().Subscribe(Into(frames));
  Steps(4, 0.25);
  EXPECT_EQ(timer, Ticks{0});
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(t.IsDisposed());
  EXPECT_EQ(frames, (Ticks{0, 1, 2, 3}));
}

TEST_F(RxTest, SubscriptionsEndWithTheirOwnerObjectOrBag) {
  engine::GameObject* owner = nullptr;
  engine->Scenes().Register("S", [&](engine::Scene& s) { owner = &s.CreateGameObject("owner"); });
  engine->Scenes().LoadSceneAsync("S");
  // The load finishes within this frame, which sets owner before it is dereferenced below.
  Step(0);
  Ticks owned, bagged;
  rx::Subscription o = rx::EveryUpdate().Subscribe(Into(owned)).AddTo(*owner);
  {
    // The bag's destructor disposes what was added, so bagged gets one tick and no more.
    rx::CompositeDisposable bag;
    rx::EveryUpdate().Subscribe(Into(bagged)).AddTo(bag);
    Step(0.25);
    EXPECT_EQ(bag.Count(), 1u);
  }
  engine::Destroy(owner);
  Steps(3, 0.25);
  EXPECT_EQ(bagged, Ticks{0});
  EXPECT_EQ(owned, (Ticks{0, 1}));  // the destroying frame still ticks; the object is freed after it
  EXPECT_TRUE(o.IsDisposed());

  rx::CompositeDisposable closed;
  // A bag that is already disposed disposes whatever is added to it at once.
  closed.Dispose();
  rx::Subscription late = rx::EveryUpdate().Subscribe(Into(bagged));
  closed.Add(late);
  EXPECT_TRUE(late.IsDisposed());
}

TEST_F(RxTest, BadPeriodOrMissingEngineGivesADisposedSubscription) {
  engine::LogCapture logs;
  Ticks ticks;
  EXPECT_TRUE(rx::Interval(-1).Subscribe(Into(ticks)).IsDisposed());
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "period"));
  engine.reset();
  EXPECT_TRUE(rx::Interval(1).Subscribe(Into(ticks)).IsDisposed());
}

TEST(RxEngines, ALaterEngineGetsItsOwnScheduler) {
  engine::ManualClock clock;
  Ticks ticks;
  rx::Subscription first;
  {
    engine::Engine e(engine::EngineConfig{.clock = &clock});
    first = rx::EveryUpdate().Subscribe([&](int64_t t) { ticks.push_back(t); });
    e.Frame(0.1);
    e.Quit();
  }
  EXPECT_TRUE(first.IsDisposed());
  engine::Engine e(engine::EngineConfig{.clock = &clock});
  // The offset tells the engines apart: the new count starts at 0 and is stored as 100.
  rx::EveryUpdate().Subscribe([&](int64_t t) { ticks.push_back(t + 100); });
  e.Frame(0.1);
  EXPECT_EQ(ticks, (Ticks{0, 100}));
}

}  // namespace

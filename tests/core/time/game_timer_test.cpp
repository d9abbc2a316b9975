/*
 * Tests a timer that reads a clock function and is driven by engine frames: it ticks once a second
 * and reports completion once. Step moves the clock and the engine together, and the handlers
 * write to events, whose contents and order are then compared.
 */
#include <gtest/gtest.h>

#include "core/time/game_timer.h"
#include "platform/engine/engine.h"

namespace {

using Services::GameTimer;

struct GameTimerFixture : ::testing::Test {
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  std::vector<std::string> events;
  void Step(double dt) {
    // The clock moves first, so the timer reads the new time during the frame.
    clock.Advance(dt);
    engine.Frame(dt);
  }
  std::function<base::DateTime()> Now() {
    return [this] { return clock.UtcNow(); };
  }
};

TEST_F(GameTimerFixture, TicksEverySecondAndCompletesOnce) {
  GameTimer timer(clock.UtcNow() + base::TimeSpan::FromSeconds(2.5), Now());
  EXPECT_EQ(timer.Duration(), base::TimeSpan::FromSeconds(2.5));
  timer.Tick().Add([&] { events.push_back("tick " + std::to_string(timer.TimeLeft().TotalSeconds())); });
  timer.Complete().Add([&] { events.push_back("complete"); });
  // Ticks fall at 1, 2 and 3 s. At 3 s the end at 2.5 s has passed, so the time left shows 0, not
  // -0.5, and Complete follows that tick; the remaining 2 s bring nothing.
  for (int i = 0; i < 20; ++i) Step(0.25);
  const std::vector<std::string> expected = {"tick 1.500000", "tick 0.500000", "tick 0.000000", "complete"};
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(timer.Completed());
}

TEST_F(GameTimerFixture, PastEndShowsZeroAndCompletesAtFirstTick) {
  GameTimer timer(clock.UtcNow() - base::TimeSpan::FromSeconds(10), Now());
  EXPECT_EQ(timer.TimeLeft(), base::TimeSpan::Zero());
  timer.Complete().Add([&] { events.push_back("complete"); });
  for (int i = 0; i < 3; ++i) Step(0.25);
  EXPECT_TRUE(events.empty());
  // The fourth quarter completes the first whole second; until then a timer already past its end
  // stays silent.
  Step(0.25);
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

TEST_F(GameTimerFixture, StopPreventsTicksAndMissingClockIsAnError) {
  GameTimer timer(clock.UtcNow() + base::TimeSpan::FromSeconds(2.5), Now());
  timer.Tick().Add([&] { events.push_back("tick"); });
  timer.Stop();
  timer.Stop();
  for (int i = 0; i < 20; ++i) Step(0.25);
  EXPECT_TRUE(events.empty());
  EXPECT_THROW(GameTimer(clock.UtcNow(), nullptr), std::invalid_argument);
}

}  // namespace

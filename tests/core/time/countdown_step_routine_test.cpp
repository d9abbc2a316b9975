// The countdown of a paid change and the step routine of work done in steps of game time, on
// manual clocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/time/countdown.h"
#include "core/time/step_routine.h"

namespace {

using base::DateTime;
using base::TimeSpan;
using Services::Countdown;
using Services::StepRoutine;
using Services::StepsOfAbsence;

const DateTime kStart = DateTime::FromCivil(2026, 3, 2, 9, 0, 0);

TEST(Countdown, RemainsUntilItsEndAndHasEndedFromThenOn) {
  const Countdown countdown{kStart, TimeSpan::FromMinutes(20)};
  struct Case {
    double secondsAfterStart;
    double remaining;
    bool ended;
  } cases[] = {{-60, 1260, false}, {0, 1200, false}, {1199, 1, false}, {1200, 0, true}, {1500, -300, true}};
  // The end lies 1200 s after the start: 60 s before the start 1260 s remain, at exactly 1200 the
  // countdown has ended, and at 1500 the rest is -300, not held at zero.
  for (const Case& c : cases) {
    const DateTime now = kStart + TimeSpan::FromSeconds(c.secondsAfterStart);
    EXPECT_DOUBLE_EQ(countdown.Remaining(now).TotalSeconds(), c.remaining) << c.secondsAfterStart;
    EXPECT_EQ(countdown.Ended(now), c.ended) << c.secondsAfterStart;
  }
  EXPECT_EQ(countdown.End(), kStart + TimeSpan::FromMinutes(20));
}

TEST(StepsOfAbsence, CountWholeIntervalsUpToTheCap) {
  struct Case {
    double seconds;
    double interval;
    int64_t steps;
  } cases[] = {{0, 20, 0},    {19, 20, 0},   {20, 20, 1},     {2000, 20, 100}, {10800, 20, 100},
               {19.9, 1, 19}, {10, 0.5, 10}, {10, 0, 10},     {-3600, 20, 0},  {40, 20, 2},
               {60, std::numeric_limits<double>::quiet_NaN(), 0}};
  // 10800 s at 20 s would be 540 steps and is capped at 100. A zero interval gives 10 steps for 10
  // s, as an interval of 1 would; a NaN interval or a negative absence gives none.
  for (const Case& c : cases)
    EXPECT_EQ(StepsOfAbsence(TimeSpan::FromSeconds(c.seconds), c.interval, 100), c.steps)
        << c.seconds << " s at " << c.interval;
}

struct Routine : ::testing::Test {
  double now = 0;
  double interval = 20;
  int steps = 0;
  // The callbacks read the fixture's fields at each call, so a test moves time or changes the
  // interval by assigning to them.
  StepRoutine routine{[this] { return now; }, [this] { return interval; }, [this] { ++steps; }};
};

TEST_F(Routine, StepsOnceEachIntervalOfGameTime) {
  routine.Poll();
  EXPECT_EQ(steps, 0) << "not started";
  routine.Start();
  struct Poll {
    double at;
    int steps;
  } polls[] = {{19.9, 0}, {20, 1}, {20.01, 1}, {39.99, 1}, {40.02, 2}, {60, 3}};
  // The step polled at 40.02 was due at 40, and the next comes at 60 though only 19.98 s have
  // passed: a slightly late poll does not push back later steps.
  for (const Poll& p : polls) {
    now = p.at;
    routine.Poll();
    EXPECT_EQ(steps, p.steps) << "at " << p.at;
  }
}

TEST_F(Routine, ReadsTheIntervalAsEachWaitBeginsAndMakesUpNoStall) {
  routine.Start();
  now = 20;
  routine.Poll();
  interval = 5;  // read when the next wait begins, at the next step
  now = 39;
  routine.Poll();
  EXPECT_EQ(steps, 1);
  now = 40;
  routine.Poll();
  EXPECT_EQ(steps, 2);
  now = 45;
  routine.Poll();
  EXPECT_EQ(steps, 3);
  // A stall of many intervals is one step; the next waits a whole interval from then.
  now = 500;
  // After the step at 45 the next was due at 50. Polling at 500 makes one step, not ninety-one,
  // and the second poll adds none; the new wait ends at 505.
  routine.Poll();
  routine.Poll();
  EXPECT_EQ(steps, 4);
  now = 504.9;
  routine.Poll();
  EXPECT_EQ(steps, 4);
  now = 505;
  routine.Poll();
  EXPECT_EQ(steps, 5);
}

}  // namespace

/*
 * Drives coroutines frame by frame with a hand-moved clock and checks when they resume, in what
 * order, and what stops them; a last test covers the random numbers. The fixture loads a scene
 * whose builder creates the host that owns most of the routines. Step then moves real time and
 * play time together, while tests that need the two to differ call the clock or the engine
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

struct RoutineFixture : ::testing::Test {
  ManualClock clock;
  std::unique_ptr<Engine> engine;
  Host* host = nullptr;
  void SetUp() override {
    engine = std::make_unique<Engine>(EngineConfig{.clock = &clock});
    // The builder fills in host, so the pointer is usable only once the scene has been loaded by
    // the frame below.
    engine->Scenes().Register("S", [&](Scene& s) { host = &s.CreateGameObject("host").AddComponent<Host>(); });
    engine->Scenes().LoadSceneAsync("S");
    engine->Frame(0.0);
  }
  // Advances both clocks and plays one frame, as the app's loop does.
  void Step(double dt) {
    // The clock moves first, so that waits on real time see the new time within this very frame.
    clock.Advance(dt);
    engine->Frame(dt);
  }
};

// The coroutine keeps a reference to the log, not a copy, so the log must outlive the routine.
Routine Waits(std::vector<std::string>& log) {
  log.push_back("begin");
  co_await WaitForSeconds{1.0f};
  log.push_back("after 1s");
  co_await NextFrame{};
  log.push_back("next frame");
  co_await WaitForSecondsRealtime{2.0f};
  log.push_back("after 2s real");
}

TEST_F(RoutineFixture, RunsSynchronouslyToFirstWaitThenOnPlayAndRealTime) {
  std::vector<std::string> log;
  host->StartCoroutine(Waits(log));
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
  Step(0.25);
  Step(0.25);
  Step(0.25);
  // Three quarters of a second have passed; the fourth step reaches 1.0 exactly, as 0.25 has no
  // rounding error.
  EXPECT_EQ(log.size(), 1u);
  Step(0.25);
  EXPECT_EQ(log.back(), "after 1s");
  Step(0.1);
  EXPECT_EQ(log.back(), "next frame");
  // Real time passes with no frames (the phone slept); the wait completes at the next frame.
  clock.Advance(5.0);
  EXPECT_EQ(log.back(), "next frame");
  engine->Frame(0.016);
  EXPECT_EQ(log.back(), "after 2s real");
}

TEST_F(RoutineFixture, ScaledWaitFollowsTimeScaleAndFrameTimeIsClamped) {
  bool done = false;
  // A coroutine lambda reaches its captures through the closure object, so the closure needs a
  // name that outlives the routine; a temporary would leave it dangling.
  auto r = [&]() -> Routine {
    co_await WaitForSeconds{1.0f};
    done = true;
  };
  host->StartCoroutine(r());
  engine->SetTimeScale(0.5f);
  Step(0.3);
  Step(0.3);
  Step(0.3);
  EXPECT_FALSE(done);  // 0.45 s of play time
  engine->SetTimeScale(1.0f);
  Step(10.0);  // one long frame counts as at most a third of a second
  EXPECT_FALSE(done);
  EXPECT_NEAR(engine->gameTime(), 0.45 + 1.0 / 3.0, 1e-6);
  // 0.45 + 0.333 + 0.3 is about 1.083 s, past the one second waited for.
  Step(0.3);
  EXPECT_TRUE(done);
}

TEST_F(RoutineFixture, WaitUntilIsCheckedOncePerFrameNotInTheFrameItBegan) {
  int checks = 0;
  bool flag = true;
  bool resumed = false;
  auto r = [&]() -> Routine {
    co_await WaitUntil{[&] {
      ++checks;
      return flag;
    }};
    resumed = true;
  };
  host->StartCoroutine(r());
  // The flag is already true, yet starting the routine must not evaluate the condition.
  EXPECT_EQ(checks, 0);
  Step(0.016);
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(resumed);
}

TEST_F(RoutineFixture, NestedRoutineAndAsyncOperationAreAwaited) {
  std::vector<std::string> log;
  auto child = [&]() -> Routine {
    log.push_back("child");
    co_await WaitFrames{2};
    log.push_back("child done");
  };
  auto parent = [&]() -> Routine {
    co_await child();
    log.push_back("parent");
    engine->Scenes().Register("T", [](Scene&) {});
    co_await engine->Scenes().LoadSceneAsync("T");
    log.push_back("loaded");
  };
  host->StartCoroutine(parent());
  for (int i = 0; i < 5; ++i) Step(0.016);
  EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent", "loaded"}));
}

TEST_F(RoutineFixture, DestroyingOrDeactivatingTheOwnerStopsItsRoutines) {
  int ticks = 0;
  auto loop = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  host->StartCoroutine(loop());
  Step(0.016);
  // One tick comes from the synchronous start and one from the frame.
  EXPECT_EQ(ticks, 2);
  host->gameObject().SetActive(false);
  Step(0.016);
  EXPECT_EQ(ticks, 2);
  host->gameObject().SetActive(true);
  Coroutine c = host->StartCoroutine(loop());
  EXPECT_TRUE(c.IsRunning());
  Destroy(&host->gameObject());
  Step(0.016);  // last frame of the object: it still runs
  Step(0.016);
  EXPECT_FALSE(c.IsRunning());
  const int after = ticks;
  Step(0.016);
  EXPECT_EQ(ticks, after);
  EXPECT_EQ(engine->RoutineCount(), 0u);
}

TEST_F(RoutineFixture, ExceptionInRoutineIsLoggedAndStopsOnlyThatRoutine) {
  auto bad = []() -> Routine {
    // Waiting first makes the throw happen inside Frame, which has to return normally.
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  LogCapture logs;
  Coroutine c = host->StartCoroutine(bad());
  Step(0.016);
  EXPECT_FALSE(c.IsRunning());
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "boom"));
}

TEST_F(RoutineFixture, PlainOwnerRoutineStopsWhenTokenExpires) {
  auto token = std::make_shared<int>(0);
  int ticks = 0;
  auto loop = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  StartRoutine(loop(), token);
  Step(0.016);
  // Dropping the last reference ends the routine, so StartRoutine must not keep the token alive
  // itself.
  token.reset();
  Step(0.016);
  Step(0.016);
  EXPECT_EQ(ticks, 2);
}

TEST(RandomTest, RangesAndSeeding) {
  ManualClock clock;
  Engine e(EngineConfig{.clock = &clock, .seed = 42});
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    first.push_back(v);
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  // An empty integer range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::InitState(42);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Random::Range(0, 3), first[static_cast<size_t>(i)]);
    // The float draw is repeated only to keep the generator in step with the first loop, which
    // drew an integer and a float in turn.
    Random::Range(1.0f, 2.0f);
  }
}

}  // namespace

/*
 * Steps an engine frame by frame and checks what tweens do to plain floats and to transforms,
 * along with their callbacks and handle state. The fixture's x is the animated value and its log
 * records callback order, so most tests build a tween, step a known amount of time and compare
 * both. Callbacks and accessors capture test locals by reference, so those locals have to outlive
 * the frames that use them. The last test builds its own engines, because it checks what happens
 * to tweens when an engine ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "tests/platform/tween/fixture.h"

using engine::Vector3;
using tween::Ease;
using tween::LoopType;
using tween::Tween;

namespace {

struct TweenTest : tween_test::EngineFixture {
  float x = 0;
  std::vector<std::string> log;
  // The getter and setter capture this, so the tween reads its start from x and writes progress
  // back there. A test can change x before the tween starts to move the start value.
  Tween ToX(float end, float duration) {
    return tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration);
  }
};

TEST_F(TweenTest, ReachesEachQuarterOfTheEasedValueAndCompletesOnTheLastFrame) {
  Tween t = ToX(10, 1).SetEase(Ease::InQuad);
  t.OnUpdate([&] { log.push_back("update"); })
      .OnComplete([&] { log.push_back("complete"); })
      .OnKill([&] { log.push_back("kill"); });
  for (int i = 1; i <= 4; ++i) {
    Step(0.25);
    // With the quadratic curve the four frames give 0.625, 2.5, 5.625 and 10.
    EXPECT_FLOAT_EQ(x, 10 * tween::Evaluate(Ease::InQuad, i / 4.0f)) << "frame " << i;
    // The handle goes inactive in the fourth frame itself, not one frame later.
    EXPECT_EQ(t.IsActive(), i < 4);
  }
  EXPECT_TRUE(t.IsComplete());
  // An extra frame after completion must neither move x nor add to the log.
  Step(0.25);
  EXPECT_EQ(x, 10.0f);
  // The last frame still reports an update before completion, and the kill callback follows
  // completion.
  EXPECT_EQ(log, (std::vector<std::string>{"update", "update", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTest, DelayPostponesTheStartValueAndLeftoverTimeCarriesOn) {
  Tween t = ToX(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(0.3);
  x = 4;  // changed during the delay: the tween starts from here
  Step(0.3);
  // After 0.6 s, the 0.5 s delay is used up and the remaining 0.1 s already counts, so x is 4.6
  // rather than 4.
  EXPECT_NEAR(x, 4 + 6 * 0.1, 1e-4);
  Step(0.3);
  EXPECT_NEAR(x, 4 + 6 * 0.4, 1e-4);
  // Elapsed leaves the delay out: 0.9 s have been stepped, 0.4 s of them in the tween.
  EXPECT_NEAR(t.Elapsed(), 0.4, 1e-4);
  Step(0.3);
  Step(0.3);
  EXPECT_EQ(x, 10.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsOnTheNext) {
  // The handles are dropped here, yet both tweens run on: the engine drives them, not the handle.
  ToX(1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ToX(0, 0.5f).SetEase(Ease::Linear); });
  Step(0.25);
  Step(0.25);
  EXPECT_EQ(x, 1.0f);  // the follow-up made in OnComplete has not moved yet
  Step(0.25);
  // Half of the follow-up's 0.5 s has passed, so x is midway from 1 back to 0.
  EXPECT_FLOAT_EQ(x, 0.5f);
}

struct LoopCase {
  LoopType type;
  int loops;
  std::vector<float> values;  // after each 0.3 s frame of a 1 s linear 0 -> 1 tween
  bool completes;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, FollowTheLoopTypeWithOvershootCarried) {
  const LoopCase& c = GetParam();
  Tween t = ToX(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  int completions = 0;
  // Completion is reported once after the last loop, not once per loop.
  t.OnComplete([&] { ++completions; });
  for (size_t i = 0; i < c.values.size(); ++i) {
    Step(0.3);
    EXPECT_NEAR(x, c.values[i], 1e-4) << "frame " << i + 1;
  }
  EXPECT_EQ(completions, c.completes ? 1 : 0);
  EXPECT_EQ(t.IsActive(), !c.completes);
}

// The fourth frame, at 1.2 s, tells the types apart: Restart begins again at 0.2, Yoyo runs back
// to 0.8 and Incremental builds on the first loop to reach 1.2. At 2.1 s the two-loop cases rest
// on their final value, 1, 0 or 2, while -1 loops on without completing and shows 0.1.
INSTANTIATE_TEST_SUITE_P(
    Types, TweenLoops,
    ::testing::Values(LoopCase{LoopType::Restart, 2, {0.3f, 0.6f, 0.9f, 0.2f, 0.5f, 0.8f, 1.0f}, true},
                      LoopCase{LoopType::Yoyo, 2, {0.3f, 0.6f, 0.9f, 0.8f, 0.5f, 0.2f, 0.0f}, true},
                      LoopCase{LoopType::Incremental, 2, {0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.0f}, true},
                      LoopCase{LoopType::Restart, -1, {0.3f, 0.6f, 0.9f, 0.2f, 0.5f, 0.8f, 0.1f, 0.4f}, false}));

TEST_F(TweenTest, KillWithOrWithoutCompletion) {
  for (bool complete : {false, true}) {
    // Both passes share one fixture object, so the value and log of the first pass have to be
    // cleared.
    x = 0;
    log.clear();
    Tween t = ToX(8, 1).SetEase(Ease::Linear);
    t.OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    Step(0.25);
    Step(0.25);
    // Half the time has passed, so x is 4. Kill(true) jumps to the end value 8 and reports
    // completion before the kill; Kill(false) leaves x at 4 and reports the kill alone.
    t.Kill(complete);
    Step(0.25);
    EXPECT_FLOAT_EQ(x, complete ? 8.0f : 4.0f);
    const std::vector<std::string> expected =
        complete ? std::vector<std::string>{"complete", "kill"} : std::vector<std::string>{"kill"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(t.IsComplete(), complete);
  }
}

TEST_F(TweenTest, KillingFromInsideItsOwnCallbacksIsSafe) {
  // The handle is declared before its callbacks are attached because the callbacks use it. Tween a
  // reaches 4 in the second frame and kills itself there, so it has no completion to log.
  Tween a = ToX(8, 1).SetEase(Ease::Linear);
  a.OnUpdate([&] {
     if (x >= 4) a.Kill();
   }).OnComplete([&] { log.push_back("a complete"); });
  float y = 0;
  Tween b = tween::To([&] { return y; }, [&](float v) { y = v; }, 2.0f, 1.0f);
  // Completing from the first update jumps y straight to 2 and must log completion once, although
  // Complete is called from within the tween's own update.
  b.OnUpdate([&] { b.Complete(); }).OnComplete([&] { log.push_back("b complete"); });
  for (int i = 0; i < 4; ++i) Step(0.25);
  EXPECT_FLOAT_EQ(x, 4.0f);
  EXPECT_EQ(y, 2.0f);
  EXPECT_EQ(log, std::vector<std::string>{"b complete"});
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, PauseHoldsTheTweenUntilPlay) {
  Tween t = ToX(1, 1).SetEase(Ease::Linear);
  Step(0.25);
  t.Pause();
  Step(0.25);
  Step(0.25);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Step(0.25);
  EXPECT_FLOAT_EQ(x, 0.5f);
  // Four frames have passed, but the two paused ones don't count towards elapsed time.
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, UnscaledTweensPlayWhileTimeScaleIsZero) {
  float y = 0;
  ToX(1, 1).SetEase(Ease::Linear);
  // SetUpdate(true) is what detaches this tween from the time scale; the one on x lacks it and
  // stands still.
  tween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  engine->SetTimeScale(0);
  Step(0.25);
  Step(0.25);
  EXPECT_EQ(x, 0.0f);
  EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(TweenTest, FromAppliesTheStartValueAtOnce) {
  x = 3;
  // The explicit start replaces the current 3 before any frame runs. Halfway from 6 to 10 is 8.
  ToX(10, 1).SetEase(Ease::Linear).From(6.0f);
  EXPECT_EQ(x, 6.0f);
  Step(0.25);
  Step(0.25);
  EXPECT_FLOAT_EQ(x, 8.0f);

  x = 3;
  ToX(10, 1).SetEase(Ease::Linear).From();  // from the end value back to the current one
  EXPECT_EQ(x, 10.0f);
  Step(0.25);
  Step(0.25);
  // Halfway from 10 back to 3. The first tween still has time left and writes x too, so this also
  // relies on the newer tween's value being the one that remains after each frame.
  EXPECT_FLOAT_EQ(x, 6.5f);
}

TEST_F(TweenTest, ShortcutsDriveTheirTransformProperty) {
  auto& parent = box->transform();
  parent.SetLocalPosition({100, 0, 0});
  auto& child = box->CreateChild("child", false).transform();
  child.SetLocalPosition({5, 7, 0});
  // The target is a world position. The child starts at world (105, 7), so half a second later it
  // is at (107.5, 28.5), and taking off the parent's 100 leaves a local x of 7.5.
  tween::Move(child, {110, 50, 0}, 1).SetEase(Ease::Linear);
  tween::Scale(child, 2.0f, 0.5f);
  Step(0.25);
  Step(0.25);
  EXPECT_NEAR(child.position().x, 107.5f, 1e-3);
  EXPECT_NEAR(child.position().y, 28.5f, 1e-3);
  EXPECT_NEAR(child.localPosition().x, 7.5f, 1e-3);  // world motion under the parent's offset
  EXPECT_EQ(child.localScale(), Vector3(2, 2, 2));

  tween::LocalMoveY(parent, -20, 0.5f);
  Step(0.25);
  Step(0.25);
  EXPECT_EQ(parent.localPosition(), Vector3(100, -20, 0));  // x left alone
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutTouchingIt) {
  auto& t = box->transform();
  Tween move = tween::Move(t, {0, 100, 0}, 1).OnComplete([&] { log.push_back("complete"); });
  move.OnKill([&] { log.push_back("kill"); });
  int sets = 0;
  // SetTarget ties a plain float tween to the object's lifetime; Move gets that tie from the
  // transform it is given.
  Tween linked = ToX(1, 1).SetTarget(*box).OnUpdate([&] { ++sets; });
  Step(0.25);
  engine::Destroy(box);
  Step(0.25);  // the object is freed at the end of this frame
  // The count is taken after the frame that frees the object, so the test doesn't fix whether an
  // update still runs in that frame.
  const int setsBefore = sets;
  Step(0.25);
  // Long enough for either tween to have finished had it survived. The log stays empty: a
  // destroyed target ends the tween without completion or kill callbacks.
  Step(1.0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(linked.IsActive());
  EXPECT_EQ(sets, setsBefore);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, KillAllStopsOnlyTheTargetsTweens) {
  auto& a = box->transform();
  auto& b = host->transform();
  Tween a1 = tween::LocalMoveX(a, 10, 1), a2 = tween::Scale(a, 3.0f, 1);
  Tween b1 = tween::LocalMoveX(b, 10, 1).SetEase(Ease::Linear);
  Step(0.5);
  // Returns how many tweens it stopped. Passing true also moves them to their end values, so
  // position and scale read 10 and 3 at half time.
  EXPECT_EQ(tween::KillAll(a, true), 2);
  EXPECT_EQ(a.localPosition().x, 10.0f);
  EXPECT_EQ(a.localScale(), Vector3(3, 3, 3));
  EXPECT_FALSE(a1.IsActive() || a2.IsActive());
  EXPECT_TRUE(b1.IsActive());
  EXPECT_EQ(tween::KillAll(a), 0);
}

TEST_F(TweenTest, RoutineAwaitsATween) {
  Tween t = ToX(1, 1);
  // The coroutine reads its captures through the lambda object, so the lambda is kept in a local
  // that outlives the stepped frames.
  auto routine = [&]() -> engine::Routine {
    log.push_back("waiting");
    co_await t;
    log.push_back("done at " + std::to_string(engine::Time::FrameCount()));
  };
  host->StartCoroutine(routine());
  // Read before the first step, so the 1 s tween ends in frame start + 4.
  const int64_t start = engine->frameCount();
  for (int i = 0; i < 3; ++i) Step(0.25);
  EXPECT_EQ(log.size(), 1u);
  Step(0.25);  // the tween completes before routines run, in the same frame
  EXPECT_EQ(log, (std::vector<std::string>{"waiting", "done at " + std::to_string(start + 4)}));
}

TEST_F(TweenTest, BadInputGivesADeadTween) {
  // A tween without a setter has nothing to write to, so the handle is inactive from the start. A
  // default handle likewise counts as done.
  Tween noSetter = tween::To([] { return 0.0f; }, nullptr, 1.0f, 1.0f);
  EXPECT_FALSE(noSetter.IsActive());
  EXPECT_TRUE(Tween().IsDone());
  Tween negative = ToX(5, -2);  // a negative duration counts as zero: done on the first frame
  Step(0.01);
  EXPECT_EQ(x, 5.0f);
  EXPECT_TRUE(negative.IsComplete());
}

TEST(TweenEngines, EachEngineGetsItsOwnDriver) {
  engine::ManualClock clock;
  float x = 0;
  auto set = [&](float v) { x = v; };
  Tween first;
  {
    engine::Engine e(engine::EngineConfig{.clock = &clock});
    // Ten seconds long, so after one short frame only the engine's destruction can have ended it.
    first = tween::To([&] { return x; }, set, 1.0f, 10.0f);
    e.Frame(0.1);
  }  // destroyed without quitting
  EXPECT_FALSE(first.IsActive());
  // Each pass makes a fresh engine after an earlier one is gone, which would fail if new tweens
  // were still handed to the old engine's driver.
  for (bool quitFirst : {false, true}) {
    engine::Engine e(engine::EngineConfig{.clock = &clock});
    x = 0;
    Tween t = tween::To([&] { return x; }, set, 1.0f, 0.5f).SetEase(Ease::Linear);
    clock.Advance(0.25);
    e.Frame(0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);
    if (quitFirst) {
      e.Quit();
      EXPECT_FALSE(t.IsActive());
      EXPECT_FALSE(tween::To([&] { return x; }, set, 1.0f, 0.5f).IsActive());  // nothing would drive it
    }
  }
}

}  // namespace

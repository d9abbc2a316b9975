/*
 * Plays tween sequences frame by frame on a manual clock and compares the values reached and the
 * order of callbacks. Callbacks write their name and the current frame number to a shared log, so
 * one comparison covers both order and timing. Most tests step by 0.25 s, which binary floating
 * point holds exactly, so entries end on predictable frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "tests/platform/tween/fixture.h"

using tween::Ease;
using tween::LoopType;
using tween::Sequence;
using tween::Tween;

namespace {

struct SequenceTest : tween_test::EngineFixture {
  float x = 0, y = 0;
  int frame = 0;
  std::vector<std::string> log;

  // Both lambdas hold a reference to the variable, so it must outlive the tween.
  Tween Linear(float& v, float end, float duration) {
    return tween::To([&v] { return v; }, [&v](float n) { v = n; }, end, duration).SetEase(Ease::Linear);
  }
  // Logs "name@frame" when called.
  std::function<void()> Mark(std::string name) {
    // The frame number is read when the callback runs, not when Mark is called; the name is copied
    // into the lambda.
    return [this, name] { log.push_back(name + "@" + std::to_string(frame)); };
  }
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) {
      // Counting before the step makes callbacks of the first step log frame 1.
      ++frame;
      Step(dt);
    }
  }
};

// The timeline is A from 0 to 1 s with B beside it until 0.5, a pause until 1.5, the callback at
// 1.5 on frame 6, then C until 2.5 on frame 10.
TEST_F(SequenceTest, AppendJoinIntervalAndCallbackKeepTheirOrderAndTimes) {
  Sequence seq = tween::NewSequence();
  seq.Append(Linear(x, 1, 1).OnComplete(Mark("A")))
      .Join(Linear(y, 1, 0.5f).OnComplete(Mark("B")))
      .AppendInterval(0.5f)
      .AppendCallback(Mark("callback"))
      .Append(Linear(x, 3, 1).OnComplete(Mark("C")))
      .OnComplete(Mark("sequence"));
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  Frames(2, 0.25);  // 0.5 s
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_EQ(y, 1.0f);
  Frames(3, 0.25);  // 1.25 s: in the interval
  EXPECT_EQ(x, 1.0f);
  Frames(3, 0.25);  // 2.0 s: C is halfway from where A left x
  // C takes its start value when it begins: halfway from 1 to 3 is 2. Had it read x when it was
  // created, this would be 1.5.
  EXPECT_FLOAT_EQ(x, 2.0f);
  Frames(2, 0.25);
  EXPECT_EQ(x, 3.0f);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"B@2", "A@4", "callback@6", "C@10", "sequence@10"}));
}

TEST_F(SequenceTest, LeftoverTimeCarriesIntoTheNextEntry) {
  Sequence seq = tween::NewSequence();
  seq.Append(Linear(x, 1, 1)).Append(Linear(y, 1, 1)).OnComplete(Mark("sequence"));
  Frames(3, 0.3);
  EXPECT_NEAR(x, 0.9f, 1e-4);
  EXPECT_EQ(y, 0.0f);
  // At 1.2 s the first tween needs only 0.1 s of this frame, and the second gets the other 0.2 s.
  Frames(1, 0.3);
  EXPECT_EQ(x, 1.0f);
  EXPECT_NEAR(y, 0.2f, 1e-4);
  Frames(3, 0.3);
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"sequence@7"});
}

TEST_F(SequenceTest, InsertAndPrependPlaceEntriesOnTheTimeline) {
  float z = 0;
  Sequence seq = tween::NewSequence();
  seq.Append(Linear(x, 1, 1).OnComplete(Mark("A")))
      .Prepend(Linear(y, 1, 0.5f).OnComplete(Mark("P")))  // A now runs 0.5 .. 1.5
      .Insert(0.25f, Linear(z, 1, 0.5f).OnComplete(Mark("I")));
  EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
  Frames(6, 0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"P@2", "I@3", "A@6"}));
}

TEST_F(SequenceTest, NestedSequencePlaysAsOneEntryWithItsLoops) {
  Sequence inner = tween::NewSequence();
  inner.Append(Linear(x, 1, 0.5f)).SetLoops(2);
  Sequence outer = tween::NewSequence();
  outer.Append(inner).Append(Linear(y, 1, 0.5f)).OnComplete(Mark("outer"));
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  Frames(3, 0.25);
  EXPECT_FLOAT_EQ(x, 0.5f);  // the inner sequence's second loop
  Frames(1, 0.25);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 0.0f);
  Frames(2, 0.25);
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"outer@6"});
}

// After five frames, 1.25 s, the second pass is a quarter done: Restart has x at 0.25, Yoyo has it
// at 1 - 0.25 = 0.75.
struct SequenceLoopCase {
  LoopType type;
  float xAfterFiveFrames, xAtEnd;
};

class SequenceLoops : public SequenceTest, public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoops, RestartRewindsAndYoyoPlaysBack) {
  const SequenceLoopCase& c = GetParam();
  int calls = 0;
  Sequence seq = tween::NewSequence();
  seq.Append(Linear(x, 1, 1)).InsertCallback(0.5f, [&] { ++calls; });
  seq.SetLoops(2, c.type).OnComplete(Mark("sequence"));
  Frames(5, 0.25);
  EXPECT_FLOAT_EQ(x, c.xAfterFiveFrames);
  Frames(3, 0.25);
  EXPECT_EQ(x, c.xAtEnd);
  EXPECT_EQ(calls, 2);  // once per pass over its time
  EXPECT_EQ(log, std::vector<std::string>{"sequence@8"});
}

INSTANTIATE_TEST_SUITE_P(Types, SequenceLoops,
                         ::testing::Values(SequenceLoopCase{LoopType::Restart, 0.25f, 1.0f},
                                           SequenceLoopCase{LoopType::Yoyo, 0.75f, 0.0f}));

// Killing with completion runs the remaining entries at once in timeline order, all still on frame
// 1, and calls OnKill last.
TEST_F(SequenceTest, KillWithCompletionFinishesNestedTweensInOrder) {
  Tween a = Linear(x, 1, 1).OnComplete(Mark("A"));
  Sequence seq = tween::NewSequence();
  seq.Append(a).AppendCallback(Mark("callback")).Append(Linear(y, 2, 1).OnComplete(Mark("B")));
  seq.OnKill(Mark("killed"));
  Frames(1, 0.25);
  a.Kill();  // refused: the sequence owns it
  EXPECT_TRUE(a.IsActive());
  seq.Kill(true);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 2.0f);
  EXPECT_FALSE(a.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"A@1", "callback@1", "B@1", "killed@1"}));
}

TEST_F(SequenceTest, CallbackMayKillItsSequence) {
  Sequence seq = tween::NewSequence();
  // The callback kills the sequence while it is being played. The entry after it must not start,
  // and OnKill runs but OnComplete does not.
  seq.Append(Linear(x, 1, 0.5f)).AppendCallback([&] { seq.Kill(); }).Append(Linear(y, 1, 0.5f));
  seq.OnComplete(Mark("complete")).OnKill(Mark("killed"));
  Frames(4, 0.25);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(log, std::vector<std::string>{"killed@2"});
}

// Destroying the target of one nested tween ends the whole sequence, and neither the pending
// callback nor OnKill runs.
TEST_F(SequenceTest, NestedTargetDestroyedKillsTheSequenceSilently) {
  Sequence seq = tween::NewSequence();
  seq.Append(tween::LocalMoveY(box->transform(), 10, 1)).AppendCallback(Mark("callback"));
  seq.OnKill(Mark("killed"));
  Frames(1, 0.25);
  engine::Destroy(box);
  Frames(4, 0.25);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, TakesOnlyFreshTweensBeforeItPlays) {
  // This tween plays alone from frame 1, so its one second ends on frame 4 whatever the sequence
  // does.
  Tween running = Linear(x, 1, 1).OnComplete(Mark("running"));
  Frames(1, 0.25);
  Sequence seq = tween::NewSequence();
  seq.Append(running);  // already playing on its own
  seq.Append(Linear(y, 1, 0.5f));
  EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
  Frames(1, 0.25);
  float z = 0;
  seq.Append(Linear(z, 1, 0.25f).OnComplete(Mark("late")));  // the sequence has started
  EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
  seq.OnComplete(Mark("sequence"));
  Frames(2, 0.25);
  // Refused tweens go on playing by themselves.
  EXPECT_EQ(log, (std::vector<std::string>{"sequence@3", "late@3", "running@4"}));
}

}  // namespace

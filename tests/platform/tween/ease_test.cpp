/*
 * Checks easing curves at their ends and at two points between, then the overshoot of the Back
 * curves and the clamping of the input. The ends are compared exactly, so a finished tween lands
 * on its target without a rounding residue, while the inner points allow a small error.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/ease.h"

using tween::Ease;
using tween::Evaluate;

namespace {

// Expected results at a quarter and half of the way. OutQuad at 0.25, for example, is 1 - 0.75 *
// 0.75 = 0.4375.
struct KnownValues {
  Ease ease;
  float at25, at50;
};

class EaseTable : public ::testing::TestWithParam<KnownValues> {};

TEST_P(EaseTable, MatchesKnownValuesAndEndsExactly) {
  const KnownValues& k = GetParam();
  EXPECT_EQ(Evaluate(k.ease, 0.0f), 0.0f);
  EXPECT_NEAR(Evaluate(k.ease, 0.25f), k.at25, 1e-5);
  EXPECT_NEAR(Evaluate(k.ease, 0.5f), k.at50, 1e-5);
  EXPECT_EQ(Evaluate(k.ease, 1.0f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Penner, EaseTable,
                         ::testing::Values(KnownValues{Ease::Linear, 0.25f, 0.5f},
                                           KnownValues{Ease::InSine, 0.0761205f, 0.2928932f},
                                           KnownValues{Ease::OutSine, 0.3826834f, 0.7071068f},
                                           KnownValues{Ease::InOutSine, 0.1464466f, 0.5f},
                                           KnownValues{Ease::InQuad, 0.0625f, 0.25f},
                                           KnownValues{Ease::OutQuad, 0.4375f, 0.75f},
                                           KnownValues{Ease::InOutQuad, 0.125f, 0.5f},
                                           KnownValues{Ease::InCubic, 0.015625f, 0.125f},
                                           KnownValues{Ease::OutCubic, 0.578125f, 0.875f},
                                           KnownValues{Ease::InOutCubic, 0.0625f, 0.5f},
                                           KnownValues{Ease::InBack, -0.0641365f, -0.0876975f},
                                           KnownValues{Ease::OutBack, 0.8174097f, 1.0876975f},
                                           KnownValues{Ease::InOutBack, -0.0996818f, 0.5f},
                                           KnownValues{Ease::OutBounce, 0.4726563f, 0.765625f}));

TEST(Ease, BackOvershootsAndInputIsClamped) {
  float peak = 0, dip = 0;
  // The true extremes may fall between two of these 101 samples, which the tolerance of 0.01 below
  // absorbs.
  for (int i = 0; i <= 100; ++i) {
    peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f));
    dip = std::min(dip, Evaluate(Ease::InBack, i / 100.0f));
  }
  EXPECT_NEAR(peak, 1.1, 0.01);  // the 1.70158 overshoot is the classic 10%
  EXPECT_NEAR(dip, -0.1, 0.01);
  EXPECT_EQ(Evaluate(Ease::OutBack, -3.0f), 0.0f);
  // Without clamping, squaring the input would give 49 here.
  EXPECT_EQ(Evaluate(Ease::InQuad, 7.0f), 1.0f);
}

}  // namespace

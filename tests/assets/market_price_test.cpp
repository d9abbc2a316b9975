// The shared price model: the two-decimal rounding, one step of the walk with scripted draws,
// and the history ring.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "assets/markets/market_price.h"

namespace {

using Items::CalculateNextPrice;
using Items::PriceHistory;
using Items::RoundPrice;

TEST(RoundPrice, HalvesGoToTheEvenHundredthOfTheSinglePrecisionProduct) {
  struct Case {
    float in, out;
  };
  for (const Case c : {Case{0.125f, 0.12f}, Case{0.625f, 0.62f}, Case{10.125f, 10.12f}, Case{2.675f, 2.68f},
                       Case{0.135f, 0.14f}, Case{1.0f, 1.0f}, Case{99.999f, 100.0f}})
    EXPECT_EQ(RoundPrice(c.in), c.out) << c.in;
}

// Draws answered from a script, recording what was asked.
struct Script {
  std::deque<float> answers;  // each a fraction of the asked range: lo + f * (hi - lo)
  std::vector<std::pair<float, float>> asked;
  float operator()(float lo, float hi) {
    asked.emplace_back(lo, hi);
    const float f = answers.front();
    answers.pop_front();
    return lo + f * (hi - lo);
  }
};

TEST(CalculateNextPrice, TheFirstDrawPicksTheDirectionStrictly) {
  // At 10 in the band 5..15: a = b = 0.5. The step size is 0.1 * 10 = 1.
  struct Case {
    float r;
    float lo, hi;  // the range of the third draw
  };
  for (const Case c : {Case{0.49f, 0, 1}, Case{0.5f, -1, 0}, Case{0.99f, -1, 0}, Case{1.0f, -1, 1}}) {
    Script draws{{c.r, 0.5f, 1.0f}};
    const float next = CalculateNextPrice(10, 5, 15, 0.1f, 0.1f, std::ref(draws));
    ASSERT_EQ(draws.asked.size(), 3u);
    EXPECT_EQ(draws.asked[1], std::make_pair(0.1f, 0.1f));
    EXPECT_FLOAT_EQ(draws.asked[2].first, c.lo) << c.r;
    EXPECT_FLOAT_EQ(draws.asked[2].second, c.hi) << c.r;
    EXPECT_EQ(next, RoundPrice(10 + c.hi)) << c.r;
  }
}

TEST(CalculateNextPrice, AtTheLowerEdgeThePriceNeverFalls) {
  for (float r : {0.0f, 0.5f, 0.999f, 1.0f})
    for (float change : {0.0f, 0.5f, 1.0f}) {
      Script draws{{r, 1.0f, change}};
      EXPECT_GE(CalculateNextPrice(5, 5, 15, 0.02f, 0.05f, std::ref(draws)), 5.0f);
    }
}

TEST(CalculateNextPrice, ClampsToTheBandAndTheLowerEdgeWinsAnInvertedOne) {
  Script up{{0.0f, 1.0f, 1.0f}};
  EXPECT_EQ(CalculateNextPrice(14.9f, 5, 15, 0.5f, 0.5f, std::ref(up)), 15.0f);
  Script down{{1.0f, 1.0f, 0.0f}};
  EXPECT_EQ(CalculateNextPrice(5.1f, 5, 15, 0.5f, 0.5f, std::ref(down)), 5.0f);
  Script inverted{{0.3f, 0.5f, 0.5f}};
  EXPECT_EQ(CalculateNextPrice(10, 12, 8, 0.1f, 0.1f, std::ref(inverted)), 12.0f);
}

TEST(PriceHistory, StepsKeepTheLengthAndTheOrder) {
  PriceHistory history;
  for (int i = 0; i <= 120; ++i) history.Append(10 + static_cast<float>(i));
  ASSERT_EQ(history.size(), 121u);
  EXPECT_EQ(history[0], 10.0f);
  EXPECT_EQ(history.back(), 130.0f);
  for (int i = 0; i < 300; ++i) {
    history.Step(static_cast<float>(i));
    ASSERT_EQ(history.size(), 121u);
    EXPECT_EQ(history.back(), static_cast<float>(i));
  }
  const std::vector<float> all = history.ToVector();
  EXPECT_EQ(all.front(), 179.0f);
  EXPECT_EQ(all.back(), 299.0f);
  EXPECT_EQ(history.Newest(3), (std::vector<float>{297, 298, 299}));
  EXPECT_EQ(history.Newest(500).size(), 121u);
  history.Append(1000);  // growing after steps keeps the order
  EXPECT_EQ(history.size(), 122u);
  EXPECT_EQ(history[0], 179.0f);
  EXPECT_EQ(history.back(), 1000.0f);
}

}  // namespace

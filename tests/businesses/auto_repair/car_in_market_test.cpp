// The market offer's roll on a scripted generator: the condition's bounds, the band of the price
// factor, the buy price's bracket and the roundings (whole numbers and two decimals, halves to even).
#include "businesses/industrial/auto_repair/car_in_market.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace {

using Companies::CarForAutoRepair;
using Companies::CarInMarket;

// Answers each draw with the next scripted value (or one end of the range), noting the ranges asked.
struct ScriptedRandom {
  // Consumed from the front, so a script reads in draw order: the condition first, then the price
  // factor.
  std::deque<float> answers;
  std::vector<std::pair<float, float>> ranges;
  float operator()(float min, float max) {
    ranges.emplace_back(min, max);
    // With the script used up, the low bound comes back: an empty script rolls condition 5 and the
    // bottom of the factor's band.
    if (answers.empty()) return min;
    const float value = answers.front();
    answers.pop_front();
    return value;
  }
};

CarForAutoRepair Car(float marketValue, float topCondition = 100) {
  return {"Sedan", "Businesses.Repair.Cars.Sedan", marketValue, topCondition,
          Companies::ServiceSpecialization::Luxury};
}

CarInMarket Roll(const CarForAutoRepair& car, ScriptedRandom& random) {
  // The lambda captures the generator by reference, so the ranges it notes stay readable in the
  // test after the offer is built; a copy would leave the test's own list empty.
  return CarInMarket(car, nullptr, [&random](float min, float max) { return random(min, max); });
}

TEST(CarInMarket, RollsTheConditionBetweenFiveAndFiveBelowTheTop) {
  for (const float top : {100.0f, 90.0f}) {
    ScriptedRandom random;
    const CarInMarket offer = Roll(Car(10000, top), random);
    ASSERT_GE(random.ranges.size(), 1u);
    EXPECT_FLOAT_EQ(random.ranges[0].first, 5);
    // The upper bound moves with the car's top condition: 100 asks for 5 to 95, 90 asks for 5 to
    // 85.
    EXPECT_FLOAT_EQ(random.ranges[0].second, top - 5);
    EXPECT_FLOAT_EQ(offer.CurrentCondition, 5);
    EXPECT_FLOAT_EQ(offer.MaxCondition, top);
  }
  ScriptedRandom high{{95.0f, 1.0f}};
  EXPECT_FLOAT_EQ(Roll(Car(10000), high).CurrentCondition, 95);
  // Two decimals, halves to even.
  ScriptedRandom fine{{42.125f, 1.0f}};
  // 42.125 is exact in binary, so this is a true tie: it goes to the even 42.12, where rounding
  // halves up would give 42.13.
  EXPECT_FLOAT_EQ(Roll(Car(10000), fine).CurrentCondition, 42.12f);
}

TEST(CarInMarket, TheFactorsBandTurnsAtEighty) {
  struct Case {
    float condition;
    float low, high;
  } cases[] = {{80.0f, 0.8f, 1.2f}, {79.99f, 0.9f, 1.1f}, {5.0f, 0.9f, 1.1f}, {95.0f, 0.8f, 1.2f}};
  for (const Case& c : cases) {
    ScriptedRandom random{{c.condition, 1.0f}};
    Roll(Car(10000), random);
    // Two draws and no more; a further draw would shift the scripted answers in the tests below.
    ASSERT_EQ(random.ranges.size(), 2u) << c.condition;
    EXPECT_FLOAT_EQ(random.ranges[1].first, c.low) << c.condition;
    EXPECT_FLOAT_EQ(random.ranges[1].second, c.high) << c.condition;
  }
}

TEST(CarInMarket, PricesFollowFromTheConditionAndTheFactor) {
  struct Case {
    const char* name;
    float marketValue, top, condition, factor;
    // The figures fit repair = market * (1 - condition / 100)^2, price = (market - repair - 20 %
    // of market) * factor and sale = market * condition / top. At 10000 and condition 50 that is
    // 2500, 5500 and 5000. At condition 5 the bracket is 10000 - 9025 - 2000, below zero, so the
    // price becomes the sale value, 500. The ties are a repair of 2.5 going to 2 and a sale of 3.5
    // going to 4.
    float repair, price, sale;
  } cases[] = {
      {"worked figure", 10000, 100, 50, 1.0f, 2500, 5500, 5000},
      {"a negative bracket falls back", 10000, 100, 5, 1.0f, 9025, 500, 500},
      {"a bracket of exactly 0 costs 0", 5, 100, 10.56f, 1.0f, 4, 0, 1},
      {"halves to even, down", 10, 100, 50, 1.0f, 2, 6, 5},
      {"halves to even, up", 14, 100, 25, 1.0f, 8, 3, 4},
      {"the factor scales the bracket", 10000, 100, 50, 1.1f, 2500, 6050, 5000},
      {"the top condition prices only the as-is value", 10000, 90, 50, 1.0f, 2500, 5500, 5556},
  };
  for (const Case& c : cases) {
    ScriptedRandom random{{c.condition, c.factor}};
    const CarInMarket offer = Roll(Car(c.marketValue, c.top), random);
    EXPECT_FLOAT_EQ(offer.RepairPrice, c.repair) << c.name;
    EXPECT_FLOAT_EQ(offer.CurrentPrice, c.price) << c.name;
    EXPECT_FLOAT_EQ(offer.CurrentSellPrice, c.sale) << c.name;
  }
}

TEST(CarInMarket, KeepsTheCatalogCarsClassNameAndPicture) {
  ScriptedRandom random{{50.0f, 1.0f}};
  const CarInMarket offer = Roll(Car(10000), random);
  EXPECT_EQ(offer.ServiceSpecialization, Companies::ServiceSpecialization::Luxury);
  EXPECT_EQ(offer.Name, "Businesses.Repair.Cars.Sedan");
  EXPECT_EQ(offer.Icon, "Sprites/Items/Vehicles/Cars/Sedan");
  const auto data = offer.ToData();
  EXPECT_EQ(data.Specialization, 1);
  EXPECT_EQ(data.IconPath, "Sprites/Items/Vehicles/Cars/Sedan");
  // No generator is passed here: the price and condition have to come out of the data as they were
  // rolled.
  const CarInMarket restored(data, Car(10000), nullptr);
  EXPECT_FLOAT_EQ(restored.CurrentPrice, offer.CurrentPrice);
  EXPECT_FLOAT_EQ(restored.CurrentCondition, 50);
}

}  // namespace

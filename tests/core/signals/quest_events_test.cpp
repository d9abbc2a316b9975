/*
 * Runs the quest reporting helpers against a real signal bus and checks the action that arrives,
 * or that none does. Each table row holds a call and its expected result; the fixture subscribes
 * first, the test then runs the call and compares what was recorded. A separate test builds the
 * arguments directly, without the bus.
 */
#include "core/signals/quest_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"

namespace Quests {
namespace {

using SignalBusLogic::SignalBus;
using SignalBusLogic::SignalBusRegistry;
namespace SignalNames = SignalBusLogic::SignalNames;

constexpr int64_t kMaxAmount = std::numeric_limits<int64_t>::max();
const base::DateTime kUpgradeEnd = base::DateTime::FromUnixSeconds(1'700'000'000);

struct Expected {
  QuestActionType type;
  int64_t amount;
  double fraction;
  std::optional<base::DateTime> occurredAt;
};

// The name becomes the test's suffix, so it must be unique and use only letters, digits or
// underscores. The call is stored as a function so that it runs after SetUp has subscribed.
struct ReportCase {
  std::string name;
  std::function<void()> report;
  std::optional<Expected> expected;  // empty: nothing is fired
};

class QuestEventsTest : public ::testing::TestWithParam<ReportCase> {
 protected:
  void SetUp() override {
    // The registry is shared by the whole process, so handlers left by other tests are removed
    // before this one is added.
    SignalBusRegistry::ClearAll();
    SignalBus<QuestActionArgs>::Subscribe(SignalNames::QUEST_ACTION_COMPLETED,
                                          [this](const QuestActionArgs& args) { received.push_back(args); });
  }
  // The handler captures this fixture, so it must be gone before the fixture is destroyed.
  void TearDown() override { SignalBusRegistry::ClearAll(); }

  std::vector<QuestActionArgs> received;
};

TEST_P(QuestEventsTest, FiresTheExpectedAction) {
  GetParam().report();
  const auto& expected = GetParam().expected;
  if (!expected) {
    EXPECT_TRUE(received.empty());
    return;
  }
  // Stops here unless exactly one action arrived, since front() on an empty vector is undefined.
  ASSERT_EQ(received.size(), 1u);
  const QuestActionArgs& args = received.front();
  EXPECT_EQ(args.Type, expected->type);
  EXPECT_EQ(args.Amount, expected->amount);
  // Exact comparison works because the fractions used, such as 0.75 from 12.75, have exact binary
  // forms.
  EXPECT_EQ(args.FractionalAmount, expected->fraction);
  EXPECT_EQ(args.OccurredAt, expected->occurredAt);
  EXPECT_EQ(args.SourceId, "");
}

using T = QuestActionType;
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// The largest double below 2^63 still fits in an int64_t.
const double kBelowLimit = std::nextafter(9223372036854775808.0, 0.0);

// Money is split into whole and fractional parts: 12.75 gives 12 and 0.75, and 0.5 still fires
// with a whole part of 0. From 2^63 upwards the amount is capped at the int64_t maximum with no
// fraction. Positive infinity fires with both parts 0, while zero, negative amounts and NaN fire
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Helpers, QuestEventsTest,
    ::testing::Values(
        ReportCase{"TapOne", [] { QuestEvents::Report(T::Tap, 1); }, Expected{T::Tap, 1, 0, std::nullopt}},
        ReportCase{"SharesCount", [] { QuestEvents::Report(T::BuyStock, 250); }, Expected{T::BuyStock, 250, 0, {}}},
        ReportCase{"UpgradeWithTime", [] { QuestEvents::Report(T::UpgradeBusiness, 1, kUpgradeEnd); },
                   Expected{T::UpgradeBusiness, 1, 0, kUpgradeEnd}},
        ReportCase{"CountZero", [] { QuestEvents::Report(T::Tap, 0); }, std::nullopt},
        ReportCase{"CountNegative", [] { QuestEvents::Report(T::SellCrypto, -3); }, std::nullopt},
        ReportCase{"MoneyWithFraction", [] { QuestEvents::ReportMoney(T::EarnMoney, 12.75); },
                   Expected{T::EarnMoney, 12, 0.75, {}}},
        ReportCase{"MoneyBelowOne", [] { QuestEvents::ReportMoney(T::EarnClickMoney, 0.5); },
                   Expected{T::EarnClickMoney, 0, 0.5, {}}},
        ReportCase{"MoneyJustBelowTwoTo63", [] { QuestEvents::ReportMoney(T::EarnMoney, kBelowLimit); },
                   Expected{T::EarnMoney, static_cast<int64_t>(kBelowLimit), 0, {}}},
        ReportCase{"MoneyTwoTo63", [] { QuestEvents::ReportMoney(T::EarnMoney, 9223372036854775808.0); },
                   Expected{T::EarnMoney, kMaxAmount, 0, {}}},
        ReportCase{"MoneyHuge", [] { QuestEvents::ReportMoney(T::EarnMoney, 1e19); },
                   Expected{T::EarnMoney, kMaxAmount, 0, {}}},
        ReportCase{"MoneyInfinite", [] { QuestEvents::ReportMoney(T::EarnMoney, kInf); },
                   Expected{T::EarnMoney, 0, 0, {}}},
        ReportCase{"MoneyZero", [] { QuestEvents::ReportMoney(T::EarnMoney, 0.0); }, std::nullopt},
        ReportCase{"MoneyNegative", [] { QuestEvents::ReportMoney(T::EarnMoney, -5.0); }, std::nullopt},
        ReportCase{"MoneyNegativeInfinite", [] { QuestEvents::ReportMoney(T::EarnMoney, -kInf); }, std::nullopt},
        ReportCase{"MoneyNaN", [] { QuestEvents::ReportMoney(T::EarnMoney, kNaN); }, std::nullopt}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

// NaN belongs in this list because every ordered comparison with it is false, so it is not above
// zero. For -0.25 the fraction must be 0 as well, not -0.25.
TEST(QuestActionArgsTest, MoneyConstructorGivesZeroForAmountsNotAboveZero) {
  for (const double amount : {0.0, -0.25, -kInf, kNaN}) {
    const QuestActionArgs args(QuestActionType::EarnMoney, amount);
    EXPECT_EQ(args.Amount, 0) << amount;
    EXPECT_EQ(args.FractionalAmount, 0) << amount;
    EXPECT_FALSE(args.OccurredAt.has_value());
  }
}

}  // namespace
}  // namespace Quests

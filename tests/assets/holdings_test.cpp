// The holdings the wallet and the income screens read: present in the main scene with nothing
// held, running totals that take only real earnings, and the rent signals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "assets/crypto/crypto_exchange.h"
#include "assets/crypto/my_coins.h"
#include "assets/real_estate/building_properties.h"
#include "assets/real_estate/my_property.h"
#include "assets/stocks/my_shares.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "tests/support/harness.h"

namespace {

namespace SignalNames = SignalBusLogic::SignalNames;

TEST(Holdings, StandInTheMainSceneWithNothingHeld) {
  testsupport::GameHarness h;
  // An assertion, since the scene's components are looked up by object name and none can be
  // expected before the boot has reached the main scene.
  ASSERT_TRUE(h.BootToMain());
  auto* shares = h.Component<Items::MyShares>("MyShares");
  auto* property = h.Component<Items::MyProperty>("MyProperty");
  auto* exchange = h.Component<Items::CryptoExchange>("CryptoExchange");
  // These three are dereferenced below, so a null has to end the test here. The other two are only
  // checked for presence, and an expectation is enough.
  ASSERT_NE(shares, nullptr);
  ASSERT_NE(property, nullptr);
  ASSERT_NE(exchange, nullptr);
  EXPECT_NE(h.Component<Items::MyCoins>("MyCoins"), nullptr);
  EXPECT_NE(h.Component<Items::BuildingProperties>("BuildingProperties"), nullptr);
  EXPECT_EQ(shares->DividendPeriod(), 0);
  EXPECT_EQ(shares->StockPortfolio(), 0);
  EXPECT_TRUE(shares->OwnedStocks().empty());
  EXPECT_EQ(property->IncomeValue(), 0);
  EXPECT_TRUE(property->Buildings().empty());
  EXPECT_EQ(exchange->TotalEarning(), 0);
}

TEST(Holdings, RunningTotalsTakeOnlyPositiveFiniteEarnings) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Row {
    float amount;
    float total;
  };
  // Each row gets fresh objects, so the total after one call is that amount or 0. A NaN let into
  // the sum would fail the comparison too, as NaN equals nothing.
  const Row rows[] = {{2.5f, 2.5f}, {0, 0}, {-1, 0}, {inf, 0}, {-inf, 0}, {nan, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.amount);
    Items::MyProperty property;
    property.AddEarning(row.amount);
    EXPECT_EQ(property.TotalEarning(), row.total);
    Items::MyShares shares;
    shares.AddDividendEarning(row.amount);
    EXPECT_EQ(shares.TotalEarningDevidend, row.total);
  }
}

TEST(Holdings, RentChangesAnnounceTheNewIncome) {
  int updates = 0;
  std::vector<float> decreases;
  // Both subscriptions are in place before the first change, so the increase is counted as well.
  auto updated = SignalBusLogic::SignalBus<SignalBusLogic::EventArgs>::SubscribeScoped(
      SignalNames::UPDATE_ALL_INCOME_VALUE, [&](const SignalBusLogic::EventArgs&) { ++updates; });
  auto decreased = SignalBusLogic::SignalBus<SignalBusLogic::SignalArgs<float>>::SubscribeScoped(
      SignalNames::DECREASE_PASSIVE_INCOME,
      [&](const SignalBusLogic::SignalArgs<float>& a) { decreases.push_back(a.Value); });
  Items::MyProperty property;
  property.IncreaseIncomeValue(120);
  Items::MyBuilding sold;
  sold.Income = 20;
  // The rent goes from 120 to 100. The decrease signal carries the 20 taken off, not the income
  // that remains, and the update signal fires once for the increase and once for the decrease,
  // which makes 2.
  property.DecreaseIncomeValue(sold);
  EXPECT_EQ(property.IncomeValue(), 100);
  EXPECT_EQ(decreases, std::vector<float>{20});
  EXPECT_EQ(updates, 2);
}

}  // namespace

// The passive income in the real game: its bindings, the internet gate, and a bought business's
// income for ten hours away with the offline limit off and on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>

#include "assets/real_estate/my_property.h"
#include "companies/my_company.h"
#include "companies/portfolio/my_companies.h"
#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_rollback.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/passive_income/passive_income.h"
#include "economy/passive_income/pending_offline_income_data.h"
#include "economy/passive_income/pending_offline_income_save.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "tests/support/harness.h"

namespace {

using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;
using Mode = Services::MoneyMovementCatalog::Mode;

constexpr const char* kGrid = "BusinessCatalog/Scroll/Grid/";
constexpr const char* kSimple = "TypeSimpleScreen/Panel/";

// Boots nothing by itself, so that a test can write its remote configuration first. The accessors
// dereference what they find and are valid only after BootToMain.
struct GameTest : ::testing::Test {
  testsupport::GameHarness h;

  PassiveIncome& income() { return *h.FindObjectOfType<PassiveIncome>(); }
  PlayerWallet& wallet() { return *h.FindObjectOfType<PlayerWallet>(); }
  di::Container& container() { return *h.FindObjectOfType<di::SceneContext>()->Container(); }
  // Call it before BootToMain, so that the start finds the file. The stream is a temporary and
  // closes at once.
  void WriteRemoteConfig(const std::string& json) { std::ofstream(h.SaveFile("remote_config.json")) << json; }
  // Frames of a quarter second, so that hours of play stay quick.
  void Play(double seconds) {
    // The frame count is cut to a whole number, so up to a quarter second can be lost: 2.6 seconds
    // become 10 frames, or 2.5 seconds.
    for (int i = 0; i < static_cast<int>(seconds * 4); ++i) h.Host().Frame(0.25);
  }
  size_t OnlinePayouts() const {
    size_t n = 0;
    // Adds 1 for a match and 0 otherwise. The list is not cleared, so the count covers the whole
    // test.
    for (const auto& m : fired) n += m.Mode == Mode::OnlineIncome;
    return n;
  }

  // Must stay above the subscription: its handler appends to this vector, which therefore has to
  // exist first and be destroyed last of the two.
  std::vector<Services::MoneyMovementArgs> fired;
  SignalBusLogic::SignalSubscription subscription = SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
      SignalNames::CHANGE_CURRENCY_VALUE,
      [this](const Services::MoneyMovementArgs& a) { fired.push_back(a); });
};

TEST_F(GameTest, TheJournalReversesThroughThePassiveIncome) {
  ASSERT_TRUE(h.BootToMain());
  // The cast gives the address of the interface part, which can differ from that of the object
  // itself. Equal pointers show that both bindings lead to the component in the scene and not to a
  // second instance.
  EXPECT_EQ(container().TryResolve<Services::PiggyBank::IPiggyBankRollback>(),
            static_cast<Services::PiggyBank::IPiggyBankRollback*>(&income()));
  EXPECT_EQ(container().TryResolve<PassiveIncome>(), &income());
}

TEST_F(GameTest, ABlockedInternetGateSkipsPayoutsUntilTheNetworkIsBack) {
  WriteRemoteConfig(R"({"internet_connection_required": true})");
  ASSERT_TRUE(h.BootToMain());  // the harness runs offline
  // Gives an hourly income of 3600, so that a payout would be visible if the gate let one through.
  h.FindObjectOfType<Items::MyProperty>()->IncreaseIncomeValue(3600);
  const auto paidUntil = wallet().LastIncomeAccountedUntil();
  const double period = static_cast<double>(income().PayoutPeriodSeconds());

  // Long enough for three payouts to fall due, with a second to spare.
  Play(3 * period + 1);
  EXPECT_EQ(OnlinePayouts(), 0u);
  // A skipped payout must not move the mark of the time paid.
  EXPECT_EQ(wallet().LastIncomeAccountedUntil(), paidUntil);

  h.Engine().SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // One period and a little more, so that a single payout falls due after the network returns.
  Play(period + 2);
  EXPECT_EQ(OnlinePayouts(), 1u);
  // The balance is one piece of the hourly income. The three blocked periods are not made up for.
  EXPECT_NEAR(wallet().BalanceValue(), 3600.0 / income().CountPiece(), 1e-6);
}

// A business bought, the game quit, 36000 seconds away, the game started again.
TEST(GameReturnTest, TenHoursAwayPayTheBoughtBusinessesOfflineIncome) {
  struct Case {
    const char* name;
    const char* remote;
    double capHours;
    bool waits;  // for the player to take it
  };
  // With infinity as the cap, std::min below returns the time away unchanged, so one formula
  // serves the three cases.
  const double uncapped = std::numeric_limits<double>::infinity();
  // In the last case 10 hours lie below both the cap of 12 and the delay of 24, so they are paid
  // in full and at once, although the limit is on.
  const Case cases[] = {
      {"limit off", R"({"offline_income_limit_enabled": false})", uncapped, false},
      {"limit on: 8 hours wait for the player", R"({"offline_income_limit_enabled": true})", 8, true},
      {"limit on with a larger cap and delay",
       R"({"offline_income_limit_enabled": true, "offline_income_max_hours": 12,
           "offline_income_popup_delay_hours": 24})",
       12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::GameHarness h;
    std::ofstream(h.SaveFile("remote_config.json")) << c.remote;
    ASSERT_TRUE(h.BootToMain());
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(300, Services::MoneyMovementCatalog::TypeReward,
                                                  "test_grant"));
    ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
    ASSERT_TRUE(h.Click("BusinessesCanvas/StartBusinessButton")) << h.LastError();
    ASSERT_TRUE(h.Click(std::string(kGrid) + "Salon")) << h.LastError();
    ASSERT_TRUE(h.Type(std::string(kSimple) + "NameField", "Curl Up")) << h.LastError();
    ASSERT_TRUE(h.Click(std::string(kSimple) + "BuyButton")) << h.LastError();
    const auto& owned = h.FindObjectOfType<Companies::MyCompanies>()->MyBusinessCompanies();
    ASSERT_EQ(owned.size(), 1u);
    // Copied now, because the company belongs to the run that is about to quit.
    const double perHour = owned[0]->IncomePerHour;
    ASSERT_GT(perHour, 0);
    const double balance = h.FindObjectOfType<PlayerWallet>()->BalanceValue();
    // The time away starts where passive income was last paid, else at the quit.
    const base::DateTime exit = h.FindObjectOfType<PlayerWallet>()->LastIncomeAccountedUntil().value_or(
        base::DateTime::FromUnixSeconds(h.Engine().clock().UtcNow().UnixSeconds()));

    h.Quit();
    h.AdvanceClock(36000);
    ASSERT_TRUE(h.BootToMain());
    PlayerWallet& wallet = *h.FindObjectOfType<PlayerWallet>();
    // Measured from the clock instead of taken as 10 hours, since the restart itself may use some
    // time. The check after it allows 0.02 hours, or 72 seconds.
    const double awayHours = (h.Engine().clock().UtcNow() - exit).TotalHours();
    ASSERT_NEAR(awayHours, 10, 0.02);
    // For the default cap this is min(10, 8) = 8 hours of income, give or take nothing for the
    // startup time, which lies beyond the cap.
    const double income = perHour * std::min(awayHours, c.capHours);
    const double tolerance = 1e-6 * income;
    // A separate service on the same folder reads what was really saved, not what the running game
    // holds.
    Services::SaveDataService files(h.SaveDir(), nullptr);
    const auto pending = Services::LoadPendingOfflineIncome(files)
                             .value_or(SaveWrappers::PendingOfflineIncomeData{});
    EXPECT_EQ(pending.HasPendingIncome, c.waits);
    if (!c.waits) {
      EXPECT_NEAR(wallet.BalanceValue() - balance, income, tolerance);
      continue;
    }
    // While the grant waits, the wallet must be exactly as it was before the absence.
    EXPECT_EQ(wallet.BalanceValue(), balance);
    EXPECT_NEAR(pending.Income, income, tolerance);
    // Claims without the popup, so this covers the payout alone.
    ASSERT_TRUE(h.FindObjectOfType<PassiveIncome>()->ClaimPendingOfflineIncome());
    EXPECT_NEAR(wallet.BalanceValue() - balance, income, tolerance);
  }
}

}  // namespace

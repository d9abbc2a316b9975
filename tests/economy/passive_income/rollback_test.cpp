// The reversal of journaled changes once network time shows them to lie in the future: every
// record kind, the rent the offline return journals, and rent that still waits in a pending grant.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/real_estate/my_property.h"
#include "assets/stocks/my_shares.h"
#include "core/piggybank/piggy_bank_records.h"
#include "core/piggybank/piggy_bank_save.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/save/save_data_service.h"
#include "economy/wallet/player_wallet.h"
#include "economy/wallet/wallet_records.h"
#include "economy/wallet/wallet_save.h"
#include "tests/economy/passive_income/passive_income_scene.h"

namespace passive_income_test {
namespace {

using namespace Services::PiggyBank;
using base::DateTime;
using base::TimeSpan;
using Mode = Services::MoneyMovementCatalog::Mode;

constexpr double kHour = 3600;
const char* const kLimitOn = R"({"offline_income_limit_enabled": true})";

struct Immediate {
  std::string type;
  std::string sourceId;
  double amount;
  bool operator==(const Immediate&) const = default;
};

void PrintTo(const Immediate& i, std::ostream* os) { *os << i.type << " " << i.sourceId << " " << i.amount; }

class RollbackTest : public PassiveIncomeScene {
 protected:
  std::vector<Immediate> Immediates() const {
    std::vector<Immediate> found;
    for (const Services::MoneyMovementArgs* args : Movements(Mode::Immediate))
      found.push_back({args->OperationType.value_or(""), args->Movements.at(0).SourceId, args->Value});
    return found;
  }
};

TEST_F(RollbackTest, EveryKindDatedAfterTheTrustedTimeIsReversedOnceItArrives) {
  // The phone's clock runs a day ahead of the trusted time.
  const DateTime trusted = kStart - TimeSpan::FromHours(24);
  trustedUnix = trusted.UnixSeconds();
  const auto at = [&](double hours) { return trusted + TimeSpan::FromHours(hours); };
  Services::SaveDataService files(dir.Path().string(), nullptr);
  Services::SavePiggyBank(files, {
          // The balance got 16 with the premium card's share, the dividend total 10 without it.
          std::make_shared<SharesIncomeRecord>(at(-2), at(1), 16, 10.0f),
          std::make_shared<PropertyIncomeRecord>(at(1), at(2), 64),  // an older record: no total's share
          std::make_shared<CompanyUpgradeRecord>(at(1), at(2), 3, 500, 1),
          std::make_shared<AutoRepairUpgradeRecord>(at(1), at(2), 5, 300, 2,
                                                    AutoRepairUpgradeType::ServiceUpgrade),
          std::make_shared<CompanyIncomeRecord>(at(1), at(2), 3, 80, 60.0f),
          std::make_shared<AutoRepairIncomeRecord>(at(1), at(2), 5, 75, 40, 12.5f),
          std::make_shared<ConstructionIncomeRecord>(at(1), at(2), 4, 120.5f, 30.25f),
          std::make_shared<PropertyIncomeRecord>(at(-3), at(-2), 99),  // wholly in the past: kept as paid
      });
  Boot({.businesses = {}});
  EXPECT_TRUE(Immediates().empty());

  NetworkReturns();
  EXPECT_EQ(Immediates(), (std::vector<Immediate>{
                              {"rollback", "stock_income_rollback", -16},
                              {"rollback", "real_estate_income_rollback", -64},
                              {"rollback", "business_3_income_rollback", -80},
                              {"rollback", "business_5_income_rollback", -75},
                              {"refund", "business_auto_repair_car", 40},
                              {"refund", "business_auto_repair_repair", 12.5},
                              {"rollback", "business_4_income_rollback", -120.5},
                              {"refund", "business_construction_resources", 30.25},
                          }));
  EXPECT_EQ(Portfolio().reducedUpgrades, (std::vector<int>{3, 5}));
  EXPECT_EQ(Portfolio().reducedEarnings,
            (std::vector<std::pair<int, float>>{{3, 60.0f}, {5, 75.0f}, {4, 120.5f}}));
  EXPECT_FLOAT_EQ(Shares().TotalEarningDevidend, -10);
  EXPECT_FLOAT_EQ(Property().TotalEarning(), -64);
  EXPECT_NEAR(Wallet().BalanceValue(), -16 - 64 - 80 - 75 + 40 + 12.5 - 120.5 + 30.25, 1e-4);
}

// The rent credited while the phone's clock ran ahead is taken back from the balance and from the
// rent earned, exactly as much as each got: the balance with the premium card's share, the
// buildings' total (which does not count the card) without it.
TEST_F(RollbackTest, TheOfflineReturnsRentIsTakenBackExactly) {
  for (int card : {0, 50}) {
    SCOPED_TRACE(card);
    FreshSaveFolder();
    movements.clear();
    const SceneOptions options{.businesses = {}, .rentPerHour = 100, .cardBoostPercent = card};
    trustedUnix = clock.UtcNow().UnixSeconds();
    Boot(options);
    ReturnAfter(5 * kHour, options);  // the player moved the clock 5 hours on
    const double credited = 500 * (1 + card / 100.0);
    ASSERT_NEAR(Wallet().BalanceValue(), credited, 0.1);
    ASSERT_NEAR(Property().TotalEarning(), 500, 0.1);
    ASSERT_EQ(Container().Resolve<PiggyBankService>().Records().size(), 1u);

    NetworkReturns();
    const auto taken = Immediates();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].sourceId, "real_estate_income_rollback");
    EXPECT_NEAR(taken[0].amount, -credited, 0.1);
    EXPECT_NEAR(Wallet().BalanceValue(), 0, 1e-3);
    EXPECT_NEAR(Property().TotalEarning(), 0, 1e-3);
    Quit();
  }
}

TEST_F(RollbackTest, RentStillWaitingInThePendingGrantComesOutOfTheGrantNotTheBalance) {
  const SceneOptions options{.rentPerHour = 100, .remoteConfig = kLimitOn};
  trustedUnix = clock.UtcNow().UnixSeconds();
  Boot(options);
  ReturnAfter(10 * kHour, options);
  ASSERT_NEAR(PendingFile()->Income, 8 * (770 + 100), 1e-2);
  ASSERT_EQ(Wallet().BalanceValue(), 0);

  NetworkReturns();
  EXPECT_TRUE(Immediates().empty());  // nothing was credited, so nothing is debited
  EXPECT_EQ(Wallet().BalanceValue(), 0);
  EXPECT_NEAR(Property().TotalEarning(), 0, 1e-3);
  const auto pending = PendingFile();
  ASSERT_TRUE(pending->HasPendingIncome);
  EXPECT_NEAR(pending->Income, 8 * 770, 1e-2);

  ASSERT_TRUE(Income().ClaimPendingOfflineIncome());
  EXPECT_NEAR(Wallet().BalanceValue(), 8 * 770, 1e-2);  // the businesses' income alone
}

TEST_F(RollbackTest, RentOfAGrantAlreadyTakenComesOutOfTheBalance) {
  const SceneOptions options{.businesses = {}, .rentPerHour = 100, .remoteConfig = kLimitOn};
  trustedUnix = clock.UtcNow().UnixSeconds();
  Boot(options);
  ReturnAfter(kHour, options);  // below the popup delay: taken at once
  ASSERT_NEAR(Wallet().BalanceValue(), 100, 1e-3);
  ASSERT_FALSE(PendingFile()->HasPendingIncome);

  NetworkReturns();
  EXPECT_EQ(Immediates(), (std::vector<Immediate>{{"rollback", "real_estate_income_rollback", -100}}));
  EXPECT_NEAR(Wallet().BalanceValue(), 0, 1e-3);
}

// The journal is emptied on disk at once after the check; the money the check took back must be
// there no later, or a stop right then keeps income that the next start no longer knows of.
TEST_F(RollbackTest, AStopRightAfterTheCheckLeavesTheReversalOnDiskBesideTheEmptiedJournal) {
  const SceneOptions options{.businesses = {}, .rentPerHour = 100};
  trustedUnix = clock.UtcNow().UnixSeconds();
  Boot(options);
  ReturnAfter(5 * kHour, options);  // the player moved the clock 5 hours on
  ASSERT_NEAR(Wallet().BalanceValue(), 500, 0.1);

  NetworkReturns();
  ASSERT_NEAR(Wallet().BalanceValue(), 0, 0.5);
  EXPECT_EQ(Portfolio().saves, 1);
  Crash();
  Services::SaveDataService files(dir.Path().string(), nullptr);
  EXPECT_TRUE(Services::LoadPiggyBank(files).PiggyBankRecords.empty());
  const auto balance = Services::LoadBalance(files);
  ASSERT_TRUE(balance.has_value());
  EXPECT_NEAR(balance->Balance, 0, 0.5);
  Boot(options);
  EXPECT_NEAR(Wallet().BalanceValue(), 0, 0.5);
}

TEST_F(RollbackTest, NothingIsJournaledOnceNetworkTimeIsKnown) {
  trustedUnix = clock.UtcNow().UnixSeconds();
  Boot({.businesses = {}, .rentPerHour = 100});
  NetworkReturns();
  PauseFor(kHour);
  EXPECT_NEAR(Wallet().BalanceValue(), 100, 0.1);
  EXPECT_TRUE(Container().Resolve<PiggyBankService>().Records().empty());
}

}  // namespace
}  // namespace passive_income_test

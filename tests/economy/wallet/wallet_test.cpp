// The wallet in the real main scene: milestones, what it saves and restores, the once-only
// grants, the order of its saves under a crash, and broken save files.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/real_estate/my_property.h"
#include "companies/portfolio/my_companies.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/income/income.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "tests/support/harness.h"

namespace {

using Services::MoneyMovementArgs;
using Services::MoneyMovementCatalog;
using Services::MoneyMovementPart;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// A file that can't be opened reads as empty text, so callers can't tell a missing file from an
// empty one.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// The analytics service's events of that name, from its file in the save folder.
std::vector<nlohmann::json> SdkEvents(const testsupport::GameHarness& h, const std::string& name) {
  // The file is read from its start each time, and events from before a restart are still in it.
  // Counts therefore cover the whole test, not just the last step.
  std::vector<nlohmann::json> events;
  std::ifstream in(h.SaveFile("analytics.jsonl"));
  for (std::string line; std::getline(in, line);) {
    // A line that isn't valid JSON throws here and fails the test instead of being skipped.
    nlohmann::json event = nlohmann::json::parse(line);
    if (event["name"] == name) events.push_back(std::move(event));
  }
  return events;
}

void FireReward(double amount) {
  SignalBus<MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE,
                                     MoneyMovementCatalog::Immediate(amount, "reward", "test_reward"));
}

// Changes the balance without naming a source. With an amount of 0 it makes the wallet recount its
// totals while the balance stays the same.
void FirePlain(double amount) {
  SignalBus<SignalArgs<double>>::Fire(SignalNames::CHANGE_CURRENCY_VALUE_PLAIN, SignalArgs<double>(amount));
}

// No bonus and no period of its own; the period, where one matters, is given by the caller's
// payment.
MoneyMovementPart Part(double amount, const std::string& sourceId) {
  MoneyMovementPart part;
  part.SourceId = sourceId;
  part.SignedAmount = amount;
  part.BaseAmount = amount;
  return part;
}

// A running game together with pointers to the objects the tests use. The pointers belong to the
// current scene, so every start has to look them up again through Find.
struct Booted {
  testsupport::GameHarness h;
  PlayerWallet* wallet = nullptr;
  Items::MyProperty* property = nullptr;

  // The work is in Boot because ASSERT can't be used in a constructor. A failed ASSERT leaves only
  // Boot, not the test.
  explicit Booted(testsupport::HarnessOptions options = {}) : h(std::move(options)) { Boot(); }
  void Boot() {
    // The boot is skipped when the main scene is already up. After a Quit, calling Boot again
    // starts the game on the same save folder.
    ASSERT_TRUE(h.IsInMainScene() || h.BootToMain());
    Find();
  }
  void Restart() {
    ASSERT_TRUE(h.Restart());
    Find();
  }
  void Find() {
    wallet = h.FindObjectOfType<PlayerWallet>();
    property = h.FindObjectOfType<Items::MyProperty>();
    ASSERT_NE(wallet, nullptr);
    ASSERT_NE(property, nullptr);
  }
  // Looked up on each call rather than stored, since a restart brings a new scene and a new
  // container.
  Services::SaveDataService& Save() {
    return h.FindObjectOfType<di::SceneContext>()->Container()->Resolve<Services::SaveDataService>();
  }
};

// The folder must outlive the game that saves into it, so tests declare the TempDir before the
// Booted.
testsupport::HarnessOptions InFolder(const testsupport::TempDir& dir) {
  testsupport::HarnessOptions options;
  options.saveDir = dir.Path().string();
  return options;
}

// Walks all fourteen milestones, showing that one change moves by one milestone even when the
// total is past several.
TEST(WalletMilestones, OneChangeReachesOneMilestoneAndTheTableIsWalkedInOrder) {
  Booted g;
  g.property->SetTotalEarning(5'000'001.0f);  // past 100,000, 1,000,000 and 5,000,000 at once
  FireReward(1);
  auto reached = SdkEvents(g.h, "total_earning");
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_EQ(reached[0]["params"]["earning_milestone"], 100000.0);
  auto own = SdkEvents(g.h, "total_earning_100k");
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0]["params"]["sum"], 5000001.0);
  // Fourteen flags, one per milestone, saved right after the change. Only the first is set
  // although the total is past three.
  EXPECT_EQ(ReadFile(g.h.SaveFile("TotalEarningFlags.json")),
            R"({"Bools":[true,false,false,false,false,false,false,false,false,false,false,false,false,false]})");

  FirePlain(0);  // a change of nothing still counts as a change
  reached = SdkEvents(g.h, "total_earning");
  ASSERT_EQ(reached.size(), 2u);
  EXPECT_EQ(reached[1]["params"]["earning_milestone"], 1e6);

  struct Row {
    double milestone;
    const char* ownEvent;  // null: none of its own
  };
  // The twelve milestones after 100,000 and 1,000,000, in table order. Only some have an event of
  // their own besides the common one.
  const Row rows[] = {
      {5e6, nullptr},  {1e7, "total_earning_10000k"},       {5e7, nullptr},  {1e8, nullptr},
      {5e8, nullptr},  {1e9, "total_earning_1000000k"},     {1e10, nullptr}, {3e10, nullptr},
      {5e10, nullptr}, {1e11, "total_earning_100000000k"},  {1e12, nullptr}, {13e12, "total_earning_13000000000k"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.milestone);
    // One part in a thousand above the milestone is far more than single precision can lose in
    // rounding, and still well below the next milestone.
    const float total = static_cast<float>(row.milestone * 1.001);
    g.property->SetTotalEarning(total);
    FireReward(1);
    reached = SdkEvents(g.h, "total_earning");
    EXPECT_EQ(reached.back()["params"]["earning_milestone"], row.milestone);
    if (row.ownEvent) {
      own = SdkEvents(g.h, row.ownEvent);
      ASSERT_EQ(own.size(), 1u);
      // The event carries the rounded single-precision total, so the expectation is taken from the
      // float and not from the row's exact product.
      EXPECT_EQ(own[0]["params"]["sum"], static_cast<double>(total));
    }
  }
  EXPECT_EQ(SdkEvents(g.h, "total_earning").size(), 14u);

  // Far beyond the last milestone, so nothing is left to reach. After the restart the total is set
  // again, and the count stays at 14 because the flags were loaded from their file.
  g.property->SetTotalEarning(1e15f);
  FireReward(1);
  g.Restart();
  g.property->SetTotalEarning(1e15f);
  FireReward(1);
  EXPECT_EQ(SdkEvents(g.h, "total_earning").size(), 14u);
}

TEST(WalletMilestones, SavedFlagsResumeAtTheFirstUnreachedMilestone) {
  testsupport::TempDir dir;
  // Three flags instead of fourteen: a shorter list must load too. The first two milestones are
  // done, so the next one is 5,000,000.
  WriteFile(dir.Path() / "TotalEarningFlags.json", R"({"Bools":[true,true,false]})");
  Booted g(InFolder(dir));
  // Past the two milestones already reached but short of the third, so nothing is sent. Had the
  // flags been ignored, 100,000 would be reported here.
  g.property->SetTotalEarning(4.9e6f);
  FireReward(1);
  EXPECT_TRUE(SdkEvents(g.h, "total_earning").empty());
  g.property->SetTotalEarning(5.1e6f);
  FireReward(1);
  const auto reached = SdkEvents(g.h, "total_earning");
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_EQ(reached[0]["params"]["earning_milestone"], 5e6);
}

TEST(WalletSaves, BalanceTicketsAndTotalEarningsSurviveARestart) {
  Booted g;
  FireReward(1234.5);
  SignalBus<SignalArgs<int>>::Fire(SignalNames::CHANGE_TICKETS_COUNT, SignalArgs<int>(3));
  g.property->SetTotalEarning(777);
  // The total is recounted on a change of money, and this one leaves the balance at 1234.5.
  FirePlain(0);
  EXPECT_EQ(g.wallet->TotalEarnings(), 777);
  // Read between quitting and booting: at the next start the total is recounted from its
  // sources, and the real-estate stand-in here keeps no total of its own.
  g.h.Quit();
  EXPECT_EQ(nlohmann::json::parse(ReadFile(g.h.SaveFile("TotalEarning.json"))),
            nlohmann::json::parse(R"({"TotalEarning":777})"));
  g.Boot();
  EXPECT_EQ(g.wallet->BalanceValue(), 1234.5);
  EXPECT_EQ(g.wallet->Tickets(), 3);
  // The ordered variant keeps the fields as they stand in the file; the usual json type would sort
  // them by name and hide a change of order.
  const auto balance = nlohmann::ordered_json::parse(ReadFile(g.h.SaveFile("PlayerBalance.json")));
  std::vector<std::string> fields;
  for (const auto& item : balance.items()) fields.push_back(item.key());
  EXPECT_EQ(fields, (std::vector<std::string>{"Balance", "MaxBalance", "Tickets", "LastOfflineIncomeTransactionId",
                                              "LastQuestRewardTransactionId", "RecentOfflineIncomeTransactionIds",
                                              "RecentQuestRewardTransactionIds"}));
  EXPECT_EQ(balance["MaxBalance"], 0.0);
}

TEST(WalletSaves, BrokenFilesLoadAsDefaultsAndAreWrittenAgain) {
  testsupport::TempDir dir;
  // Four kinds of damage: a cut-off object, a list where an object belongs, one value of the wrong
  // type, and text that isn't JSON.
  WriteFile(dir.Path() / "PlayerBalance.json", "{\"Balance\":");
  WriteFile(dir.Path() / "TotalEarning.json", "[]");
  // The first flag is readable, but one bad entry discards the whole list.
  WriteFile(dir.Path() / "TotalEarningFlags.json", R"({"Bools":[true,"yes"]})");
  WriteFile(dir.Path() / "OnlineIncomeWindowData.json", "not json at all");
  Booted g(InFolder(dir));
  EXPECT_EQ(g.wallet->BalanceValue(), 0);
  EXPECT_EQ(g.wallet->Tickets(), 0);
  EXPECT_FALSE(g.wallet->LastIncomeAccountedUntil().has_value());
  EXPECT_TRUE(g.h.Logs().Contains("Both main and backup save 'PlayerBalance' are missing or corrupted."));
  g.property->SetTotalEarning(2e5f);
  FireReward(42);  // the flags count as none reached, so 100,000 is reached now
  EXPECT_EQ(SdkEvents(g.h, "total_earning").size(), 1u);
  // The files written since replace the broken ones, so this start finds the 42.
  g.Restart();
  EXPECT_EQ(g.wallet->BalanceValue(), 42);
}

// The two once-only grants, each paying 500.
struct GrantKind {
  const char* name;
  std::function<void(PlayerWallet&, const std::string&)> apply;
  // Lets the test library print the case by its name. Without it a failure would show the raw
  // bytes of the struct.
  friend void PrintTo(const GrantKind& kind, std::ostream* os) { *os << kind.name; }
};

class WalletGrants : public ::testing::TestWithParam<GrantKind> {};

TEST_P(WalletGrants, AReplayedTransactionPaysOnceAcrossRestarts) {
  Booted g;
  // The second "A" is the replay: three calls pay twice, 1000 in all.
  for (const char* id : {"A", "B", "A"}) GetParam().apply(*g.wallet, id);
  EXPECT_EQ(g.wallet->BalanceValue(), 1000);
  g.Restart();
  // Now both ids are known only from the save file, and neither may pay again.
  for (const char* id : {"A", "B"}) GetParam().apply(*g.wallet, id);
  EXPECT_EQ(g.wallet->BalanceValue(), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WalletGrants,
    ::testing::Values(GrantKind{"Quest",
                                [](PlayerWallet& w, const std::string& id) {
                                  w.ApplyQuestRewardOnce(id, Quests::QuestReward{.Money = 500, .SkipAdTickets = 1});
                                }},
                      GrantKind{"Offline",
                                [](PlayerWallet& w, const std::string& id) {
                                  const base::DateTime to = base::DateTime::FromCivil(2026, 3, 2, 8);
                                  // Pays 250 times 2, the same 500 as the quest. The result must
                                  // be true for a replay too: it says that the grant has been
                                  // applied, not that this call paid.
                                  EXPECT_TRUE(w.ApplyOfflineIncomeOnce(id, {Part(250, "business_1")},
                                                                       to - base::TimeSpan::FromHours(2), to, 2,
                                                                       std::nullopt, std::nullopt, false, false, 0));
                                }}),
    [](const ::testing::TestParamInfo<GrantKind>& info) { return std::string(info.param.name); });

TEST(WalletGrantIds, TheLatest64IdsOfAKindAreKept) {
  Booted g;
  // Runs from 0 to 64, which makes 65 ids, one more than are kept. The first, "q0", drops out.
  for (int i = 0; i <= 64; ++i) g.wallet->ApplyQuestRewardOnce("q" + std::to_string(i), Quests::QuestReward{.Money = 1});
  EXPECT_EQ(g.wallet->BalanceValue(), 65);
  g.Restart();
  // The oldest id still kept, so this is a replay and pays nothing. It also doesn't push out
  // another id.
  g.wallet->ApplyQuestRewardOnce("q1", Quests::QuestReward{.Money = 1});
  EXPECT_EQ(g.wallet->BalanceValue(), 65);
  g.wallet->ApplyQuestRewardOnce("q0", Quests::QuestReward{.Money = 1});  // the oldest was let go
  EXPECT_EQ(g.wallet->BalanceValue(), 66);
}

TEST(WalletGrantIds, AnOlderBalanceFileKeepsItsLastIdsAndAnEmptyIdPaysNothing) {
  testsupport::TempDir dir;
  // This file has only the last id of each kind and lacks the lists of recent ones. Those two ids
  // must still count as applied.
  WriteFile(dir.Path() / "PlayerBalance.json",
            R"({"Balance":10,"MaxBalance":0,"Tickets":1,"LastOfflineIncomeTransactionId":"offline-7",)"
            R"("LastQuestRewardTransactionId":"quest-7"})");
  Booted g(InFolder(dir));
  EXPECT_EQ(g.wallet->BalanceValue(), 10);
  EXPECT_EQ(g.wallet->Tickets(), 1);
  EXPECT_TRUE(g.wallet->IsOfflineIncomeTransactionApplied("offline-7"));
  const base::DateTime to = base::DateTime::FromCivil(2026, 3, 2, 8);
  const auto offline = [&](const std::string& id) {
    return g.wallet->ApplyOfflineIncomeOnce(id, {Part(5, "business_1")}, to - base::TimeSpan::FromHours(1), to, 1,
                                            std::nullopt, std::nullopt, false, false, 0);
  };
  // Already applied, so the answer is true while the balance stays at 10.
  EXPECT_TRUE(offline("offline-7"));
  g.wallet->ApplyQuestRewardOnce("quest-7", Quests::QuestReward{.Money = 5});
  EXPECT_EQ(g.wallet->BalanceValue(), 10);
  // An empty id is refused, unlike a replay, which is answered with true. It must not be recorded
  // as applied either.
  EXPECT_FALSE(offline(""));
  EXPECT_FALSE(g.wallet->IsOfflineIncomeTransactionApplied(""));
  EXPECT_EQ(g.wallet->BalanceValue(), 10);
  // A new id still pays: 10 plus 5, and 1 plus 2 tickets.
  g.wallet->ApplyQuestRewardOnce("quest-8", Quests::QuestReward{.Money = 5, .SkipAdTickets = 2});
  EXPECT_EQ(g.wallet->BalanceValue(), 15);
  EXPECT_EQ(g.wallet->Tickets(), 3);
}

// A crash at every step of every file write made while income is paid: the process stops there
// (that write and all later ones never happen) and the game starts again on what is on disk.
// Whatever survives, time marked as paid must come with its money, and a grant's money with its id.
struct PaidIncome {
  // The amount is the balance expected after paying into an empty wallet, and paidUntil is the
  // time that the payment marks as paid.
  const char* name;
  double amount;
  base::DateTime paidUntil;
  std::function<void(PlayerWallet&)> pay;
  friend void PrintTo(const PaidIncome& income, std::ostream* os) { *os << income.name; }
};

class WalletSaveOrder : public ::testing::TestWithParam<PaidIncome> {};

// Pays once undisturbed to count the save steps, then repeats the payment in a new game for each
// possible stopping point and looks at what a restart finds.
TEST_P(WalletSaveOrder, ACrashNeverKeepsThePaidMarkWithoutTheMoney) {
  const PaidIncome& income = GetParam();
  int steps = 0;
  {
    Booted g;
    // The comma counts the step and then answers true, which lets it go ahead.
    g.Save().SetStepHook([&](Services::SaveStep) { return ++steps, true; });
    income.pay(*g.wallet);
    // Removed before the game closes, so that saves made on shutdown don't enter the count.
    g.Save().SetStepHook(nullptr);
  }
  ASSERT_GT(steps, 0);
  bool sawMarkKept = false, sawNothingKept = false;
  // With three steps, crashAt runs from 1, where nothing is written, to 4, where the whole payment
  // gets through. The last round shows the result without a crash during the payment.
  for (int crashAt = 1; crashAt <= steps + 1; ++crashAt) {
    SCOPED_TRACE(crashAt);
    Booted g;
    int step = 0;
    // The counter keeps rising, so once one step is refused all later ones are too. With crashAt
    // 2, step 1 goes ahead and steps 2, 3 and so on don't. The hook stays in place through the
    // restart, so closing the game can't save what the crash should have lost.
    g.Save().SetStepHook([&](Services::SaveStep) { return ++step < crashAt; });
    income.pay(*g.wallet);
    g.Restart();
    // A missing time compares as less than any time, so a wallet without a mark counts as not
    // kept.
    const bool markKept = g.wallet->LastIncomeAccountedUntil() >= income.paidUntil;
    const bool moneyKept = g.wallet->BalanceValue() == income.amount;
    // All or nothing: part of the amount would be wrong as well.
    EXPECT_TRUE(moneyKept || g.wallet->BalanceValue() == 0) << g.wallet->BalanceValue();
    // Only one direction is forbidden. Money without the mark is allowed here; a mark without
    // money would mean that the income is lost.
    EXPECT_TRUE(!markKept || moneyKept) << "the paid time was kept without its money";
    sawMarkKept |= markKept;
    sawNothingKept |= !markKept && !moneyKept;
    // The name is a plain character pointer, so it is turned into a string to compare its text and
    // not its address.
    if (std::string(income.name) == "OfflineGrant") {
      // The balance and the ids are in the same file, so they survive or vanish together.
      EXPECT_EQ(g.wallet->IsOfflineIncomeTransactionApplied("grant-1"), moneyKept);
      // If the money survived, the id blocks a second payment; if not, this pays it now. Both ways
      // the balance ends at 700.
      income.pay(*g.wallet);  // the pending grant is applied again after the crash
      EXPECT_EQ(g.wallet->BalanceValue(), income.amount);
    }
  }
  // Without these two checks the loop could pass without ever reaching one of the outcomes, for
  // example if the hook stopped nothing.
  EXPECT_TRUE(sawMarkKept);
  EXPECT_TRUE(sawNothingKept);
}

const base::DateTime kPaidUntil = base::DateTime::FromCivil(2026, 3, 2, 9);

INSTANTIATE_TEST_SUITE_P(
    Payments, WalletSaveOrder,
    ::testing::Values(
        PaidIncome{"HourlyPayout", 500, kPaidUntil,
                   [](PlayerWallet&) {
                     // Paid by signal and without an id, so it can't simply be applied again like
                     // the grant. Only the order of the saves protects it.
                     SignalBus<MoneyMovementArgs>::Fire(
                         SignalNames::CHANGE_CURRENCY_VALUE,
                         MoneyMovementCatalog::Online({Part(500, "business_1")},
                                                      kPaidUntil - base::TimeSpan::FromHours(1), kPaidUntil));
                   }},
        PaidIncome{"OfflineGrant", 700, kPaidUntil,
                   [](PlayerWallet& w) {
                     w.ApplyOfflineIncomeOnce("grant-1", {Part(700, "business_1")},
                                              kPaidUntil - base::TimeSpan::FromHours(5), kPaidUntil, 1, std::nullopt,
                                              std::nullopt, false, false, 0);
                   }}),
    [](const ::testing::TestParamInfo<PaidIncome>& info) { return std::string(info.param.name); });

// What "PlayerBalance" holds now; none without a readable file.
std::optional<double> BalanceInFile(const testsupport::GameHarness& h) {
  // The last argument turns exceptions off. Text that can't be parsed gives a discarded value,
  // which isn't an object and so ends as no balance.
  const nlohmann::json file = nlohmann::json::parse(ReadFile(h.SaveFile("PlayerBalance.json")), nullptr, false);
  if (!file.is_object() || !file.contains("Balance")) return std::nullopt;
  return file["Balance"].get<double>();
}

// Unlike the balance reader, this throws on a missing or broken file, so use it only where the
// file must exist.
double TotalEarningInFile(const testsupport::GameHarness& h) {
  return nlohmann::json::parse(ReadFile(h.SaveFile("TotalEarning.json")))["TotalEarning"].get<double>();
}

TEST(WalletTotalEarnings, TheBusinessesTotalJoinsSecondAndMilestonesSeeIt) {
  struct Row {
    const char* name;
    float tapped, businesses, rent;
    double total;
    size_t milestones;
  };
  // Only the first row passes 100,000 and so reaches a milestone. The second adds up to 100 + 2000
  // + 30 = 2130.
  const Row rows[] = {
      {"businesses alone", 0, 250'000, 0, 250'000, 1},
      {"tap income, businesses and rent", 100, 2'000, 30, 2'130, 0},
      // 2^24 + 1 is 2^24 in single precision: the businesses' 1 is lost before the rent takes
      // 2^24 away again, which it would not be in any later place.
      {"single precision, in order", 16'777'216, 1, -16'777'216, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testsupport::TempDir dir;
    // The tap income is given through its save file, before the game starts, while the other two
    // totals are set on the running objects.
    WriteFile(dir.Path() / "IncomeData.json", R"({"CurrentLevel":1,"TotalEarning":)" +
                                                  std::to_string(row.tapped) + R"(,"IncomeVariantId":"15_base"})");
    Booted g(InFolder(dir));
    auto* businesses = g.h.FindObjectOfType<Companies::MyCompanies>();
    ASSERT_NE(businesses, nullptr);
    businesses->TotalEarning = row.businesses;
    g.property->SetTotalEarning(row.rent);
    // The amounts were set directly, so a change of money is needed for the wallet to recount
    // them.
    FireReward(1);
    EXPECT_EQ(g.wallet->TotalEarnings(), row.total);
    EXPECT_EQ(SdkEvents(g.h, "total_earning").size(), row.milestones);
  }
}

TEST(WalletTotalEarnings, PlainRestartsKeepTheTotal) {
  Booted g;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(g.h.Tap("IncomeCanvas/EarnArea")) << g.h.LastError();
  const double total = g.h.FindObjectOfType<Income>()->TotalEarnedInClicker();
  ASSERT_GT(total, 0);
  // The second restart works on what the first one wrote, so a total that drifts or doubles at
  // each start would show here.
  for (int restart = 1; restart <= 2; ++restart) {
    SCOPED_TRACE(restart);
    g.Restart();
    g.h.Frames(2);
    EXPECT_EQ(g.wallet->TotalEarnings(), total);
    EXPECT_EQ(TotalEarningInFile(g.h), total);
  }
}

TEST(WalletTotalEarnings, ATotalThatFellWithoutASaleOrReversalIsNotSaved) {
  Booted g;
  g.property->SetTotalEarning(900);
  FireReward(1);
  g.wallet->Save();
  g.property->SetTotalEarning(400);  // a running total lost, not sold or reversed
  FireReward(1);
  // Even an explicit save leaves the higher 900 in the file, because nothing that happened
  // explains the fall.
  g.wallet->Save();
  EXPECT_EQ(TotalEarningInFile(g.h), 900);
  // A rollback is a known reason for a lower total, so the next save accepts the 400.
  SignalBus<MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE,
                                     MoneyMovementCatalog::Immediate(-1, "rollback", "real_estate_income_rollback"));
  g.wallet->Save();
  EXPECT_EQ(TotalEarningInFile(g.h), 400);
}

TEST(WalletSaves, TheBalanceReachesItsFileAtMostTenSecondsOfPlayAfterAChange) {
  Booted g;
  g.h.Play(12);  // longer than the interval since the start
  ASSERT_TRUE(g.h.Tap("IncomeCanvas/EarnArea"));
  g.h.Frames(1);
  EXPECT_EQ(BalanceInFile(g.h), g.wallet->BalanceValue());  // the last save is long past
  const double saved = g.wallet->BalanceValue();
  ASSERT_TRUE(g.h.Tap("IncomeCanvas/EarnArea"));
  ASSERT_GT(g.wallet->BalanceValue(), saved);
  // Counted from the save after the first tap. At 9.5 seconds the file still has the old balance;
  // one more second passes the ten.
  g.h.Play(9.5);
  EXPECT_EQ(BalanceInFile(g.h), saved);  // not yet: at most one save per ten seconds
  g.h.Play(1);
  EXPECT_EQ(BalanceInFile(g.h), g.wallet->BalanceValue());
}

TEST(WalletSaves, TapsWriteNoFileUntilTheBalancesPeriodicSaveTakesTheirSummaryAlong) {
  Booted g;
  g.h.Play(12);
  ASSERT_TRUE(g.h.Tap("IncomeCanvas/EarnArea"));  // the interval is past: the balance saves at once
  g.h.Frames(1);
  // The files are compared as whole texts, so any rewrite with other content would be noticed.
  const std::string window = ReadFile(g.h.SaveFile("OnlineIncomeWindowData.json"));
  const std::string balance = ReadFile(g.h.SaveFile("PlayerBalance.json"));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(g.h.Tap("IncomeCanvas/EarnArea"));
  g.h.Play(5);
  EXPECT_EQ(ReadFile(g.h.SaveFile("OnlineIncomeWindowData.json")), window);
  EXPECT_EQ(ReadFile(g.h.SaveFile("PlayerBalance.json")), balance);
  // Together with the 5 seconds before, this makes 11, past the interval, and both files are
  // written.
  g.h.Play(6);
  EXPECT_NE(ReadFile(g.h.SaveFile("OnlineIncomeWindowData.json")), window) << "saved with the balance";
  EXPECT_EQ(BalanceInFile(g.h), g.wallet->BalanceValue());
}

TEST(WalletSpend, PaysOnlyWhatTheBalanceCovers) {
  Booted g;
  FireReward(100);
  int fired = 0;
  // Subscribed after the reward of 100, so only movements sent by Spend are counted.
  const auto counted = SignalBus<MoneyMovementArgs>::SubscribeScoped(SignalNames::CHANGE_CURRENCY_VALUE,
                                                                     [&](const MoneyMovementArgs&) { ++fired; });
  struct Row {
    double price;
    bool paid;
    double balance;
  };
  // A price equal to the balance is paid, 40 out of 40, while 40.01 is refused. A price of 0
  // counts as paid even with nothing left.
  const Row rows[] = {{60, true, 40}, {40.01, false, 40}, {40, true, 0}, {0, true, 0}, {0.5, false, 0}};
  int paid = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.price);
    EXPECT_EQ(g.wallet->Spend(MoneyMovementCatalog::Immediate(-row.price, "purchase", "test_purchase")), row.paid);
    paid += row.paid;
    // A paid price sends one movement and a refused one sends none, so nothing else hears of a
    // purchase that didn't happen.
    EXPECT_EQ(fired, paid);
    EXPECT_EQ(g.wallet->BalanceValue(), row.balance);
  }
}

}  // namespace

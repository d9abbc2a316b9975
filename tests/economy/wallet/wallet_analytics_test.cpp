// The wallet's analytics, quest reports and trophies, on a scene of its own that the wallet's
// scene builder fills, with a recording analytics sink and a clock moved by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/crypto/crypto_exchange.h"
#include "assets/real_estate/my_property.h"
#include "assets/stocks/my_shares.h"
#include "core/analytics/analytic_events_service.h"
#include "core/money/money_movement.h"
#include "core/money/online_income_window_data.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/json/plain.h"
#include "scenes/main_scene_parts.h"
#include "tests/support/harness.h"

namespace {

using AnalyticEvents::AnalyticParams;
using base::DateTime;
using base::TimeSpan;
using Services::MoneyMovementArgs;
using Services::MoneyMovementCatalog;
using Services::MoneyMovementPart;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// Both overloads append to one list, so events stay in the order they were sent, and an event sent
// without parameters is stored with an empty list.
struct RecordingSink : AnalyticEvents::AnalyticEventsService {
  struct Event {
    std::string name;
    AnalyticParams params;
  };
  std::vector<Event> events;

  void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
  void LogEvent(const std::string& name, const AnalyticParams& params) override { events.push_back({name, params}); }
  // Keeps the sending order, so comparing the result with a whole expected list checks the number
  // of events, their order and every parameter at once. An unknown name gives an empty list.
  std::vector<AnalyticParams> Named(const std::string& name) const {
    std::vector<AnalyticParams> found;
    for (const Event& e : events)
      if (e.name == name) found.push_back(e.params);
    return found;
  }
};

// Ten in the morning UTC, the time the hand-moved clock starts at. The periods in these tests are
// offsets from it, and the expected texts spell them out: four hours later is
// "2026-03-02T14:00:00Z".
const DateTime kStart = DateTime::FromCivil(2026, 3, 2, 10);

// Each test gets its own folder, clock and sink. Nothing runs until Load is called, so a test can
// first put save files into the folder.
class WalletScene : public ::testing::Test {
 protected:
  // The engine quits while the project context still exists, and the context goes before the
  // engine it was built on. The check covers a test that ends without having called Load. The
  // folder, clock and sink are declared before both, so they outlive them.
  ~WalletScene() override {
    if (engine_) engine_->Quit();
    project_.reset();
    engine_.reset();
  }

  // The ASSERT at the end leaves only this method, not the test that called it. A test would go on
  // with a null wallet after that failure.
  void Load() {
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineConfig{.clock = &clock, .saveDir = dir.Path().string(), .offline = true});
    // The folder is captured by value here and again in the save service's factory, so neither
    // lambda depends on this local still being there when it runs.
    const std::string folder = dir.Path().string();
    project_ = std::make_unique<di::ProjectContext>(
        *engine_, std::vector<di::Installer>{[this, folder](di::Container& c) {
          c.Bind<Services::TimeService>()
              .FromMethod([](di::Container&) {
                return std::make_unique<Services::TimeService>(ServiceConfigs::TimeServiceConfig{});
              })
              .AsSingle();
          c.Bind<Services::SaveDataService>()
              .FromMethod([folder](di::Container& k) {
                return std::make_unique<Services::SaveDataService>(folder, &k.Resolve<Services::TimeService>());
              })
              .AsSingle();
          // The fixture's own sink is bound in place of a real analytics service, so what the
          // wallet logs can be read back by the test.
          c.Bind<AnalyticEvents::AnalyticEventsService>().FromInstance(&sink).AsSingle();
        }});
    engine_->Scenes().Register("Main", [](engine::Scene& scene) {
      auto& context = scene.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
      scenes::MainSceneParts parts;
      parts.scene = &scene;
      scenes::BuildWallet(parts);
      // The installer is copied out because the parts are local to this scene builder. The lambda
      // below takes its own copy and never refers back to them.
      const DIInstallers::BindInstaller installer = parts.installer;
      context.AddInstaller([installer](di::Container& c) {
        using DIInstallers::BindInstaller;
        BindInstaller::BindAsSingle(c, installer._wallet);
        installer.BindHoldings(c);
        BindInstaller::BindAsSingle(c, installer._cryptoExchange);
        installer.BindEarningSources(c);
      });
    });
    // The load is asynchronous, so a frame has to run before the scene and its wallet can be
    // looked up.
    engine_->Scenes().LoadSceneAsync("Main");
    Frame();
    wallet = engine_->Scenes().GetSceneByName("Main")->FindObjectOfType<PlayerWallet>();
    ASSERT_NE(wallet, nullptr);
  }

  void Frame() { engine_->Frame(1.0 / 60); }
  // Real time and the device clock move together, then a frame runs.
  void Advance(double seconds) {
    // The frame that follows is only a sixtieth of a second long, so the thousands of online
    // seconds the tests expect can come only from the clock, not from adding up frame times.
    clock.Advance(seconds);
    Frame();
  }
  // Reads the file from disk anew on each call, so it shows what was really saved and not what the
  // wallet holds in memory. It uses EXPECT because ASSERT can't be used in a function that returns
  // a value; a file that doesn't parse fails the test and prints its text.
  SaveWrappers::OnlineIncomeWindowData WindowFile() {
    SaveWrappers::OnlineIncomeWindowData window;
    std::ifstream in(dir.Path() / "OnlineIncomeWindowData.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(serial::FromJson(text.str(), window)) << text.str();
    return window;
  }

  testsupport::TempDir dir;
  engine::ManualClock clock{kStart};
  RecordingSink sink;
  PlayerWallet* wallet = nullptr;

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<di::ProjectContext> project_;

 protected:
  // Valid only after Load, since the pointer is null until then.
  engine::Engine& Engine() { return *engine_; }
};

// Income goes over the signal bus rather than through a wallet method, so it has an effect only
// once Load has created the wallet that listens.
void Fire(const MoneyMovementArgs& args) { SignalBus<MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE, args); }

// Base and signed amount are equal, so a tap carries no bonus. It has no SourceId, and the reports
// build one from the source and its first detail: "clicker" and "income_screen" become
// "clicker_income_screen". Fired with true, it is collected in the income window; the sale further
// down is fired with false and reported at once.
MoneyMovementArgs Tap(double amount) {
  MoneyMovementPart part;
  part.Source = "clicker";
  part.SourceDetail1 = "income_screen";
  part.SourceDetail2 = "tap";
  part.SignedAmount = amount;
  part.BaseAmount = amount;
  return MoneyMovementArgs(part, true);
}

// The signed amount is what gets paid and already contains the bonus: 80 and 20 give 100. The
// bonus is also kept in its own field so that the summary can show it separately.
MoneyMovementPart BusinessIncome(double base, double permanentBonus) {
  MoneyMovementPart part;
  part.SourceId = "business_1";
  part.Source = "business";
  part.SourceDetail2 = "income_online";
  part.BaseAmount = base;
  part.PermanentBonus = permanentBonus;
  part.SignedAmount = base + permanentBonus;
  part.PeriodSeconds = 3600;
  return part;
}

// Parameters are compared in order, so this builds them in the order the wallet sends them. The
// extra ones, such as a named bonus, belong between the totals and the period.
AnalyticParams Summary(const std::string& source, const std::string& sourceId, double base, double bonus,
                       double total, AnalyticParams extra, const std::string& from, const std::string& to,
                       int64_t onlineSeconds) {
  AnalyticParams params{{"source", source},     {"source_id", sourceId},  {"currency", std::string("money")},
                        {"base_amount", base},  {"bonus_amount", bonus}, {"total_amount", total}};
  params.insert(params.end(), extra.begin(), extra.end());
  params.insert(params.end(), {{"period_from", from}, {"period_to", to}, {"online_seconds", onlineSeconds}});
  return params;
}

// Follows one window from its first income at 10:00 to its end at 14:00, then checks that the next
// income opens a new one.
TEST_F(WalletScene, OnlineIncomeIsSummedPerSourceUntilTheWindowEnds) {
  Load();
  Fire(Tap(1.5));
  Fire(Tap(1.5));
  // This payout covers the hour that ends at the start time, which is why the paid time below
  // equals kStart. Three movements have arrived by now, but the two taps share one entry, so the
  // file lists two sources.
  Fire(MoneyMovementCatalog::Online({BusinessIncome(80, 20)}, kStart - TimeSpan::FromHours(1), kStart));
  auto window = WindowFile();
  EXPECT_TRUE(window.HasWindow);
  EXPECT_EQ(window.WindowStartUnix, kStart.UnixSeconds());
  EXPECT_EQ(window.WindowEndUnix, (kStart + TimeSpan::FromHours(4)).UnixSeconds());
  EXPECT_EQ(window.Sources.size(), 2u);
  EXPECT_EQ(wallet->LastIncomeAccountedUntil(), kStart);

  Advance(3600);
  Engine().Pause(true);
  clock.Advance(1000);  // in the background: not online time
  Engine().Pause(false);
  // The second payout joins the existing business entry, so there are still two sources. The
  // balance is 3 from the taps plus twice 100, which makes 203.
  Fire(MoneyMovementCatalog::Online({BusinessIncome(80, 20)}, kStart, kStart + TimeSpan::FromHours(1)));
  EXPECT_EQ(wallet->BalanceValue(), 203);
  EXPECT_EQ(WindowFile().Sources.size(), 2u);

  // The clock has moved 3600 and 1000 seconds so far. Adding 9799 brings it to 13:59:59, where the
  // window must still be open.
  Advance(4 * 3600 - 3600 - 1000 - 1);  // one second before the planned end
  EXPECT_TRUE(sink.Named("income_summary").empty());
  Advance(1);
  const std::string from = "2026-03-02T10:00:00Z", to = "2026-03-02T14:00:00Z";
  // Sources come in the order of their first income. The business sums two payouts: base 160,
  // bonus 40, total 200. Online time is the four hours less the 1000 seconds in the background,
  // 13400.
  const std::vector<AnalyticParams> expected = {
      Summary("clicker", "clicker_income_screen", 3, 0, 3, {}, from, to, 4 * 3600 - 1000),
      Summary("business", "business_1", 160, 40, 200, {{"permanent_bonus", 40.0}}, from, to, 4 * 3600 - 1000),
  };
  EXPECT_EQ(sink.Named("income_summary"), expected);
  window = WindowFile();
  EXPECT_FALSE(window.HasWindow);
  EXPECT_TRUE(window.Sources.empty());
  // Closing the window clears its sources but must keep the time up to which income has been paid,
  // here 11:00 from the second payout.
  EXPECT_EQ(window.LastIncomeAccountedUntilUnix, (kStart + TimeSpan::FromHours(1)).UnixSeconds());

  Fire(Tap(2));  // the next income opens the next window, which reaches its file with the balance
  Engine().Pause(true);
  window = WindowFile();
  EXPECT_TRUE(window.HasWindow);
  EXPECT_EQ(window.WindowStartUnix, (kStart + TimeSpan::FromHours(4)).UnixSeconds());
}

TEST_F(WalletScene, AWindowThatEndedWhileTheGameWasClosedIsReportedAtCreation) {
  SaveWrappers::OnlineIncomeWindowData saved;
  saved.HasWindow = true;
  // The saved window ran from 04:00 to 08:00 and the clock says 10:00, so it is already over when
  // the wallet loads it.
  saved.WindowStartUnix = (kStart - TimeSpan::FromHours(6)).UnixSeconds();
  saved.WindowEndUnix = (kStart - TimeSpan::FromHours(2)).UnixSeconds();
  // An arbitrary mark that no income here touches. It must come out of the report unchanged.
  saved.LastIncomeAccountedUntilUnix = 123;
  saved.OnlineSeconds = 100.5;  // halves go to even
  saved.Sources = {Tap(7).Movements[0].Clone()};
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before Load reads it.
  std::ofstream(dir.Path() / "OnlineIncomeWindowData.json") << serial::ToJson(saved);
  Load();
  const std::vector<AnalyticParams> expected = {Summary("clicker", "clicker_income_screen", 7, 0, 7, {},
                                                        "2026-03-02T04:00:00Z", "2026-03-02T08:00:00Z", 100)};
  EXPECT_EQ(sink.Named("income_summary"), expected);
  const auto window = WindowFile();
  EXPECT_FALSE(window.HasWindow);
  EXPECT_EQ(window.LastIncomeAccountedUntilUnix, 123);
}

// Covers what becomes an event and what doesn't, and how amounts are rounded and ids are built.
// Four changes reach the wallet here, and three events come out.
TEST_F(WalletScene, ImmediateChangesSendOneMoneyMovementPerPart) {
  Load();
  MoneyMovementPart shop;
  shop.Source = "shop";
  shop.SourceDetail1 = "Main Screen";
  shop.SignedAmount = -0.125;
  MoneyMovementPart nothing;
  // Too small to be worth an event: of the two parts fired together, only the shop's shows up
  // below.
  nothing.SignedAmount = 1e-9;
  Fire(MoneyMovementArgs(MoneyMovementCatalog::Mode::Immediate, std::nullopt, {shop, nothing}, std::nullopt,
                         std::nullopt));
  MoneyMovementPart sale;
  sale.Source = "stock";
  sale.SourceId = "stock_3";
  sale.SourceDetail2 = "sale";
  sale.SignedAmount = 10;
  Fire(MoneyMovementArgs(sale, false));
  // A plain change has no source and sends no event, but it does raise the balance, as the next
  // event's balance shows.
  SignalBus<SignalArgs<double>>::Fire(SignalNames::CHANGE_CURRENCY_VALUE_PLAIN, SignalArgs<double>(5));
  wallet->ApplyQuestRewardOnce("daily 1", Quests::QuestReward{.Money = 500, .SkipAdTickets = 2});

  const auto row = [](std::string type, std::string source, std::string id, double amount, double after) {
    return AnalyticParams{{"type", type},     {"source", source},  {"source_id", id}, {"currency", std::string("money")},
                          {"amount", amount}, {"balance_after", after}};
  };
  // Amounts are rounded to cents for the report only. -0.125 becomes -0.13, so a tie goes away
  // from zero. The balance itself keeps its full value: 9.875 is sent as 9.88, and after 5 and 500
  // more, 514.875 is sent as 514.88. Spaces and capitals in ids become underscores and small
  // letters.
  const std::vector<AnalyticParams> expected = {
      row("other", "shop", "shop_main_screen", -0.13, -0.13),
      row("sale", "stock", "stock_3", 10, 9.88),
      row("reward", "reward", "quest_daily_1", 500, 514.88),
  };
  EXPECT_EQ(sink.Named("money_movement"), expected);
  EXPECT_EQ(wallet->Tickets(), 2);
}

TEST_F(WalletScene, OfflineIncomeIsReportedPerPartWithItsMultiplierAndMarksThePaidTime) {
  Load();
  MoneyMovementPart business = BusinessIncome(80, 0);
  business.SpecialistBonus = 20;
  business.SignedAmount = 100;
  MoneyMovementPart stock;
  stock.Source = "stock";
  stock.SourceId = "stock_2";
  stock.SignedAmount = 10;
  stock.BaseAmount = 10;
  // The player was away for ten hours, but income counts for the last eight, so two periods are
  // reported: 36000 and 28800 seconds. No end is given for the income period, and the report uses
  // the end of the time away.
  EXPECT_TRUE(wallet->ApplyOfflineIncomeOnce("t1", {business, stock}, kStart - TimeSpan::FromHours(10), kStart, 1.3,
                                             kStart - TimeSpan::FromHours(8), std::nullopt, true, true, 8));
  // The multiplier applies to each part: 100 becomes 130 and 10 becomes 13. Since 1.3 has no exact
  // binary form, the sum is compared with a small tolerance.
  EXPECT_DOUBLE_EQ(wallet->BalanceValue(), 143);
  const auto offlineParams = [](std::string source, std::string id, double base, double bonus, double total,
                                AnalyticParams bonuses) {
    AnalyticParams params{{"source", source},    {"source_id", id},      {"currency", std::string("money")},
                          {"base_amount", base}, {"bonus_amount", bonus}, {"total_amount", total}};
    params.insert(params.end(), bonuses.begin(), bonuses.end());
    params.insert(params.end(), {{"multiplier", 1.3},
                                 {"period_from", std::string("2026-03-02T00:00:00Z")},
                                 {"period_to", std::string("2026-03-02T10:00:00Z")},
                                 {"offline_seconds", int64_t{36000}},
                                 {"income_period_from", std::string("2026-03-02T02:00:00Z")},
                                 {"income_period_to", std::string("2026-03-02T10:00:00Z")},
                                 {"income_period_seconds", int64_t{28800}},
                                 {"offline_limit_enabled", true},
                                 {"offline_limit_applied", true},
                                 {"offline_limit_hours", 8.0}});
    return params;
  };
  // Base and bonus are reported before the multiplier and only the total after it, so 80 and 20
  // stand beside 130. The specialist bonus appears only for the part that has one.
  const std::vector<AnalyticParams> expected = {
      offlineParams("business", "business_1", 80, 20, 130, {{"specialist_bonus", 20.0}}),
      offlineParams("stock", "stock_2", 10, 0, 13, {}),
  };
  EXPECT_EQ(sink.Named("offline_income"), expected);
  EXPECT_EQ(wallet->LastIncomeAccountedUntil(), kStart);

  // Without a start of the time away nothing is reported and the paid time stays.
  Fire(MoneyMovementArgs(MoneyMovementCatalog::Mode::OfflineIncome, std::nullopt, {stock}, std::nullopt,
                         kStart + TimeSpan::FromHours(1)));
  EXPECT_EQ(sink.Named("offline_income").size(), 2u);
  EXPECT_EQ(wallet->LastIncomeAccountedUntil(), kStart);
  // The money is still paid, without a multiplier: 143 plus 10.
  EXPECT_DOUBLE_EQ(wallet->BalanceValue(), 153);
}

TEST_F(WalletScene, OnlyEarnedMoneyIsReportedToQuestsAndEveryChangeAnnouncesTheBalance) {
  Load();
  std::vector<double> reported, balances;
  // The handle is kept in a named variable so that the subscription lasts beyond this statement.
  // The lists it fills are declared earlier and so outlive it.
  auto quests = SignalBus<Quests::QuestActionArgs>::SubscribeScoped(
      SignalNames::QUEST_ACTION_COMPLETED, [&](const Quests::QuestActionArgs& a) {
        // The earned amount travels as a whole part and a fraction in two fields, and only their
        // sum gives back 5.5.
        if (a.Type == Quests::QuestActionType::EarnMoney) reported.push_back(a.Amount + a.FractionalAmount);
      });
  auto balance = SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_BALANCE_VALUE, [&](const SignalArgs<double>& a) { balances.push_back(a.Value); });
  SignalBus<SignalArgs<double>>::Fire(SignalNames::CHANGE_CURRENCY_VALUE_PLAIN, SignalArgs<double>(5.5));
  Fire(MoneyMovementCatalog::Immediate(-3, "purchase", "business_1"));
  Fire(MoneyMovementCatalog::Immediate(0, "reward", "tutorial_reward"));
  wallet->ApplyQuestRewardOnce("q", Quests::QuestReward{.Money = 500});
  Fire(Tap(2));
  // The purchase, the zero reward and the quest reward are left out. Only the plain gain and the
  // tap count as earned.
  EXPECT_EQ(reported, (std::vector<double>{5.5, 2}));
  // The repeated 2.5 comes from the zero reward: a change of nothing is announced too.
  EXPECT_EQ(balances, (std::vector<double>{5.5, 2.5, 2.5, 502.5, 504.5}));
}

TEST_F(WalletScene, BalanceTrophiesAreTestedInTheirOrderAndOnlyWhileNotReached) {
  // Marks one trophy as reached before the wallet starts, so that it is skipped from the
  // beginning.
  std::ofstream(dir.Path() / "TrophiesData.json")
      << R"({"Trophies":[{"Id":16,"AchievementDate":"2026-01-01","IsReached":true}]})";
  Load();
  std::vector<TrophyType> fired;
  auto trophies = SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
      SignalNames::REACH_ACHIEVEMENT, [&](const SignalArgs<TrophyType>& a) { fired.push_back(a.Value); });
  struct Row {
    double balance;
    std::vector<TrophyType> fired;
  };
  using enum TrophyType;
  // The expected order is the wallet's order of testing, not that of the amounts: the million
  // comes last. A threshold counts as soon as it is met, as 1e6 and 5e15 show. The million fires
  // in row after row, so firing alone doesn't mark a trophy as reached.
  const Row rows[] = {
      {999'999.99, {}},
      {1e6, {EarnMillionDollars}},
      {1e9, {EarnMillionDollars}},  // the billion one is already reached
      {1e12, {EarnTrillionDollars, EarnMillionDollars}},
      {4.99e15, {EarnTrillionDollars, EarnMillionDollars}},
      {5e15, {EarnTrillionDollars, RichestInTheWorld, EarnMillionDollars}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.balance);
    // Brings the balance back to zero so that each row starts afresh. The list is cleared only
    // afterwards, because this change is a balance change as well.
    SignalBus<SignalArgs<double>>::Fire(SignalNames::CHANGE_CURRENCY_VALUE_PLAIN, SignalArgs<double>(-wallet->BalanceValue()));
    fired.clear();
    SignalBus<SignalArgs<double>>::Fire(SignalNames::CHANGE_CURRENCY_VALUE_PLAIN, SignalArgs<double>(row.balance));
    EXPECT_EQ(fired, row.fired);
  }
}

TEST_F(WalletScene, TotalEarningsAddTheHoldingsTotalsInSinglePrecision) {
  Load();
  auto* scene = Engine().Scenes().GetSceneByName("Main");
  auto* property = scene->FindObjectOfType<Items::MyProperty>();
  auto* shares = scene->FindObjectOfType<Items::MyShares>();
  property->SetTotalEarning(16'777'216.0f);  // 2^24: adding 1 in single precision changes nothing
  // Summed in double precision the total would be 16,777,218. In single precision each 1 is lost
  // in turn.
  shares->TotalEarningDevidend = 1;
  shares->TotalEarningForTrading = 1;
  Fire(Tap(1));
  EXPECT_EQ(wallet->TotalEarnings(), 16'777'216.0);
  // Now the order shows as well. Property plus dividends loses the 1, and taking 2^24 away leaves
  // 0. If trading were added before the dividends, the result would be 1.
  shares->TotalEarningForTrading = -16'777'216.0f;
  Fire(Tap(1));
  EXPECT_EQ(wallet->TotalEarnings(), 0);
}

}  // namespace

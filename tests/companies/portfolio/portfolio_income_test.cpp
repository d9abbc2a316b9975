// The portfolio's income: totals, the parts of online and offline payouts, salary costs, the
// all-companies boost and its window, and the statistics routine.
#include <cmath>
#include <memory>
#include <optional>

#include "companies/capabilities.h"
#include "companies/store_fabric_salon/store_fabric_salon_family.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "companies/store_fabric_salon/store_fabric_salon_config.h"
#include "companies/store_fabric_salon/store_fabric_salon_records.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/save/save_data_service.h"
#include "core/time/time_records.h"
#include "core/time/time_service.h"
#include "economy/income/income.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/json/plain.h"
#include "platform/localization/localization.h"
#include "tests/companies/portfolio/portfolio_fixture.h"
#include "tests/support/project_services.h"

namespace portfoliotest {
namespace {

using base::DateTime;
using base::TimeSpan;
using Services::MoneyMovementPart;

// Seconds, as a double, so that fractional hours from the case tables convert without loss: 1.5 *
// kHour is 5400.
constexpr double kHour = 3600;
// Exit times are saved in whole seconds, so an absence may run up to a second longer than asked.
constexpr double kSecondOfIncome = 200.0 / 3600;

// A business whose income is its staff's salaries, as the IT company's is.
class SalaryConfig : public Companies::BusinessConfig {};
// Carries the ISalaryCost interface, which sets its hourly amount apart as a cost: parts made for
// it are labelled salary_online and salary_offline, where the other businesses here get
// income_online and income_offline.
class SalaryCompany : public MyCompany, public Companies::ISalaryCost {
 public:
  // Zero keeps the salary out of the sum on which the all-companies boost is paid. In the salary
  // test the boost is therefore 30 % of the salon's 30, which is 9, with nothing taken away for
  // the 40 of costs.
  float BaseIncomeForCompaniesAdBoost() const override { return 0; }
};
// Teaches the portfolio to make a SalaryCompany. It has to be handed over with AddFamily before
// the purchase, because the portfolio creates a business only through a family that accepts its
// configuration.
class SalaryFamily : public Companies::BusinessFamily {
 public:
  Companies::FamilyOrder Order() const override { return Companies::FamilyOrder::IT; }
  std::string_view SaveKey() const override { return "SalaryTestData"; }
  // The choice is made by the configuration's dynamic type, not by its BusinessType value, so this
  // family takes nothing but a SalaryConfig and leaves the salon's and the store's configurations
  // to their own family.
  bool Creates(const Companies::BusinessConfig& c) const override {
    return dynamic_cast<const SalaryConfig*>(&c) != nullptr;
  }
  bool Holds(const MyCompany& c) const override { return dynamic_cast<const SalaryCompany*>(&c) != nullptr; }
  MyCompany* Create(Companies::MyCompanies& portfolio, const Companies::BusinessConfig& config,
                    const std::string& name, int id, int idForStars) override {
    // The component is added by the prefab's builder function. MakeBusiness may hand back null, so
    // Initialize runs only on a company that was really made, and the null is passed on to the
    // caller.
    MyCompany* company = portfolio.MakeBusiness(
        engine::Prefab{"SalaryRow", [](engine::GameObject& root) { root.AddComponent<SalaryCompany>(); }});
    if (company) company->Initialize(&config, name, id, idForStars);
    return company;
  }
  // Nothing is read here, and Save below writes nothing, so the salary business exists only within
  // the one run of its test and leaves no file behind.
  bool Restore(Companies::MyCompanies&) override { return false; }
  bool Save(Services::SaveDataService&, const std::vector<MyCompany*>&) override { return true; }
  engine::GameObject* OpenScreen(const Companies::BusinessConfig&, MyCompany&, int) override {
    return nullptr;
  }
};

// Searches by the analytics id, which joins the kind of business and its company id, as in
// "salon_1" or "store_2". Null means that no part was made for that business, and tests rely on
// this to show an absence. The result points into the vector passed in and is valid only as long
// as that vector lives unchanged.
const MoneyMovementPart* PartOf(const std::vector<MoneyMovementPart>& parts, const std::string& analyticsId) {
  for (const MoneyMovementPart& p : parts)
    if (p.SourceDetail1 == analyticsId) return &p;
  return nullptr;
}

SaveWrappers::TimeData ExitAt(DateTime time) { return SaveWrappers::TimeData{time.UnixSeconds()}; }

using PortfolioIncomeTest = PortfolioTest;

// Three businesses are bought in a fixed order, and the ids in the expected strings follow from
// it: the salon is 1, the store 2 and the one without income 3. Changing the order breaks the
// lookups by "salon_1", "store_2" and "salon_3".
TEST_F(PortfolioIncomeTest, TotalsAndOnlinePartsFollowTheBusinessesAndAZeroIncomeGivesNoPart) {
  ASSERT_TRUE(h.BootToMain());
  // A copy, so that setting the income to zero leaves the salon's own configuration as it was for
  // the next purchase. The copy keeps the concrete type, by which a family can still recognise it.
  // The reference form of dynamic_cast throws if the configuration is of another type.
  auto zero = std::make_shared<Companies::StoreFabricSalonSO>(
      dynamic_cast<const Companies::StoreFabricSalonSO&>(*Config(BusinessType::Salon)));
  zero->PassiveIncome = 0;
  Buy(BusinessType::Salon, "Hair Haven");
  Buy(BusinessType::Store, "Corner Shop");
  MyCompany* idle = Buy(zero.get(), "Idle Hands");
  ASSERT_NE(idle, nullptr);

  // The salon earns 30 and the store 75, and the idle business adds 0. With neither salaries nor a
  // boost the total, the base and the boosted total are all 105.
  EXPECT_FLOAT_EQ(portfolio().TotalIncomePerHour, 105);
  EXPECT_FLOAT_EQ(portfolio().TotalBaseIncomePerHour, 105);
  EXPECT_FLOAT_EQ(portfolio().BoostedTotalIncomePerHour, 105);
  EXPECT_FLOAT_EQ(portfolio().CompaniesIncomeAdBoostPerHour, 0);
  // The idle business still counts with its full 300: capitalization does not depend on income.
  EXPECT_FLOAT_EQ(portfolio().TotalCapitalization, 300 + 800 + 300);
  EXPECT_EQ(h.Component<ui::Text>("BusinessesCanvas/IncomeHeader/TotalIncomeText")->text(), "$105.00");

  // 7 payouts an hour: 514 seconds each, a seventh of every hourly value.
  const std::vector<MoneyMovementPart> parts = portfolio().CreateOnlineMoneyMovements(7);
  // Two parts for three businesses, since an amount of zero is left out and not sent as an empty
  // part.
  ASSERT_EQ(parts.size(), 2u);
  const MoneyMovementPart* salon = PartOf(parts, "salon_1");
  ASSERT_NE(salon, nullptr);
  EXPECT_EQ(salon->SourceId, "business_salon_1");
  EXPECT_EQ(salon->Source, "business");
  EXPECT_EQ(salon->SourceDetail2, "income_online");
  // 3600 / 7 is 514.28, and the period keeps only the whole seconds. The amount is not worked out
  // from that shortened period: it is 30 / 7 = 4.2857, where 30 * 514 / 3600 would give 4.2833.
  EXPECT_EQ(salon->PeriodSeconds, 514);
  EXPECT_FLOAT_EQ(static_cast<float>(salon->SignedAmount), 30.0f / 7);
  // Without a boost or another bonus the base amount equals the amount paid.
  EXPECT_FLOAT_EQ(static_cast<float>(salon->BaseAmount), 30.0f / 7);
  EXPECT_EQ(PartOf(parts, "salon_3"), nullptr);
  // A count of zero gives an empty list, so callers need no check of their own before asking.
  EXPECT_TRUE(portfolio().CreateOnlineMoneyMovements(0).empty());

  // Offline, the same: no part for the business that earned nothing.
  const SaveWrappers::TimeData exit = ExitAt(engine::Time::UtcNow() - TimeSpan::FromHours(2));
  // Two hours at 105 make 210. One extra second at that rate is worth about 0.03, which is inside
  // the tolerance of 200 / 3600, about 0.056.
  EXPECT_NEAR(portfolio().CalculateOfflineEarning(&exit), 210, kSecondOfIncome);
  EXPECT_NEAR(portfolio().LastOfflineBaseIncome, 210, kSecondOfIncome);
  ASSERT_EQ(portfolio().LastOfflineMoneyMovements.size(), 2u);
  const MoneyMovementPart* store = PartOf(portfolio().LastOfflineMoneyMovements, "store_2");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->SourceDetail2, "income_offline");
  // The offline period is the whole absence in seconds, not one payout's share as in the online
  // parts, so the store's amount is 75 * 2 = 150.
  EXPECT_EQ(store->PeriodSeconds, 7200);
  EXPECT_NEAR(store->SignedAmount, 150, kSecondOfIncome);
  EXPECT_DOUBLE_EQ(store->BaseAmount, store->SignedAmount);
}

// All cases run on one portfolio with one salon earning 30 an hour. The order matters a little: a
// case that pays nothing comes right after one that paid 90, so a result left over from the
// earlier call would show.
TEST_F(PortfolioIncomeTest, OfflineIncomeCoversThePeriodWithOrWithoutTheCap) {
  ASSERT_TRUE(h.BootToMain());
  Buy(BusinessType::Salon, "Hair Haven");
  const DateTime now = engine::Time::UtcNow();
  struct Case {
    const char* name;
    // Empty stands for a player without a saved exit time and is passed on as a null pointer.
    std::optional<SaveWrappers::TimeData> data;
    // Also selects the method under test: with a value the limited calculation is called, without
    // one the plain calculation.
    std::optional<TimeSpan> paidHours;  // the capped form, from the exit
    float income;
  };
  const Case cases[] = {
      {"three hours", ExitAt(now - TimeSpan::FromHours(3)), std::nullopt, 90},
      {"capped at one hour of three", ExitAt(now - TimeSpan::FromHours(3)), TimeSpan::FromHours(1), 30},
      {"cap longer than the absence", ExitAt(now - TimeSpan::FromHours(3)), TimeSpan::FromHours(8), 90},
      {"the clock went back past the exit", ExitAt(now + TimeSpan::FromHours(1)), std::nullopt, 0},
      {"capped, clock back", ExitAt(now + TimeSpan::FromHours(1)), TimeSpan::FromHours(1), 0},
      {"no record", std::nullopt, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Points into the case table, which outlives the call.
    const SaveWrappers::TimeData* data = c.data ? &*c.data : nullptr;
    float income = 0;
    if (c.paidHours) {
      const DateTime exit = data ? DateTime::FromUnixSeconds(data->TimeToExit) : now;
      // The paid period runs from the exit to the earlier of the cap's end and now. With an
      // absence of three hours, a cap of one hour pays 30 and a cap of eight hours still pays 90,
      // not 240. If the clock now stands before the exit, the period is not negative but empty,
      // and the income is 0.
      income = portfolio().CalculateLimitedOfflineEarning(data, exit, exit + *c.paidHours, now);
    } else {
      income = portfolio().CalculateOfflineEarning(data);
    }
    EXPECT_NEAR(income, c.income, kSecondOfIncome);
    // The Last... values describe the latest calculation only, so they must go back to zero and to
    // an empty list when nothing was earned.
    EXPECT_NEAR(portfolio().LastOfflineBaseIncome, c.income, kSecondOfIncome);
    // One salon gives one part, or none when the income is zero.
    EXPECT_EQ(portfolio().LastOfflineMoneyMovements.size(), c.income > 0 ? 1u : 0u);
  }
}

// One salon at +30 and one salary business at -40, with the boost running, so that the total goes
// negative while the base that the bonuses use stays positive.
TEST_F(PortfolioIncomeTest, SalariesAreCostsOutsideTheBaseIncomeTheBonusesPayOn) {
  ASSERT_TRUE(h.BootToMain());
  // Must come before the purchase of "Code Shop": without a family that accepts a SalaryConfig,
  // Buy would return null.
  portfolio().AddFamily(std::make_unique<SalaryFamily>());
  SalaryConfig salaries;
  salaries.BusinessType = BusinessType::ITCompany;
  // Salaries are given as a negative income, and this sign carries through to the signed amounts
  // below.
  salaries.PassiveIncome = -40;
  Buy(BusinessType::Salon, "Hair Haven");
  ASSERT_NE(Buy(&salaries, "Code Shop"), nullptr);
  portfolio().OnAdCompleteCompaniesIncomeBoost();  // 30 % for 4 h without remote values

  // 30 - 40 = -10 for the total. The base leaves the salary out and stays at 30, and the boost is
  // 30 % of that base, 9, not a share of the negative total.
  EXPECT_FLOAT_EQ(portfolio().TotalIncomePerHour, -10);
  EXPECT_FLOAT_EQ(portfolio().TotalBaseIncomePerHour, 30);
  EXPECT_FLOAT_EQ(portfolio().CompaniesIncomeAdBoostPerHour, 9);

  // Four payouts an hour, so each one carries a quarter of the salary: -40 / 4 = -10.
  const std::vector<MoneyMovementPart> online = portfolio().CreateOnlineMoneyMovements(4);
  const MoneyMovementPart* salary = PartOf(online, "it_company_2");
  ASSERT_NE(salary, nullptr);
  EXPECT_EQ(salary->SourceDetail2, "salary_online");
  EXPECT_DOUBLE_EQ(salary->SignedAmount, -10);
  // For a cost the base amount is the size of the cost without its sign. Code that adds up base
  // amounts therefore must not take a salary's 10 for income.
  EXPECT_DOUBLE_EQ(salary->BaseAmount, 10);
  // The boost is active at this moment, yet the salary part carries no bonus.
  EXPECT_DOUBLE_EQ(salary->BonusAmount(), 0);

  const SaveWrappers::TimeData exit = ExitAt(engine::Time::UtcNow() - TimeSpan::FromHours(2));
  // Over two hours the salon earns 60 and the salaries cost 80, so the returned income is -20. An
  // absence can thus cost money, and the result is not cut off at zero.
  EXPECT_NEAR(portfolio().CalculateOfflineEarning(&exit), 60 - 80, kSecondOfIncome);
  // Holds only the salon's 60. The salaries are visible in the returned income and in the parts,
  // not here.
  EXPECT_NEAR(portfolio().LastOfflineBaseIncome, 60, kSecondOfIncome);
  const MoneyMovementPart* offline = PartOf(portfolio().LastOfflineMoneyMovements, "it_company_2");
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline->SourceDetail2, "salary_offline");
  EXPECT_NEAR(offline->SignedAmount, -80, kSecondOfIncome);
  EXPECT_DOUBLE_EQ(offline->BaseAmount, -offline->SignedAmount);
}

// Follows three remote settings through the button's text, the record in memory and the record on
// disk. The first case shows the floor: 0.001 hours would be 3.6 seconds, the record gets 60, and
// 60 seconds written as hours with two decimals is "0.02".
TEST_F(PortfolioIncomeTest, TheBoostRecordFollowsTheRemoteValuesWithAOneMinuteFloorAndNoNegativePercent) {
  struct Case {
    const char* remote;
    int shownPercent;       // the remote values as the button writes them, after the remote
    const char* hoursText;  // configuration's own clamps
    // Length of the boost as the record has it, end minus start: 1.5 hours are 5400 seconds, 0.25
    // hours are 900.
    int64_t seconds;
    int percent;
    // A boost of 0 percent counts as not active even while its window is open. The second case has
    // a full 5400 seconds and is still inactive.
    bool active;
  };
  const Case cases[] = {
      {R"({"companies_income_ad_boost_duration_hours": 0.001, "companies_income_ad_boost_percent": 50})", 50,
       "0.02", 60, 50, true},
      {R"({"companies_income_ad_boost_duration_hours": 1.5, "companies_income_ad_boost_percent": -20})", 0,
       "1.5", 5400, 0, false},
      {R"({"companies_income_ad_boost_duration_hours": 0.25, "companies_income_ad_boost_percent": 30})", 30,
       "0.25", 900, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    // Each case gets its own game and save folder, because the remote values have to be in place
    // before the boot and a boost won in one case must not run on into the next.
    testsupport::GameHarness run;
    WriteFile(run.SaveFile("remote_config.json"), c.remote);
    ASSERT_TRUE(run.BootToMain());
    auto& p = *run.FindObjectOfType<Companies::MyCompanies>();
    // Read before the reward, so the text shows what the player is offered and not what a running
    // boost looks like.
    EXPECT_EQ(p._companiesIncomeBoostButtonText->text(),
              loc::GetText("Businesses.Main.RaiseCompaniesIncome", c.shownPercent, c.hoursText));
    // No rewarded ad is ever ready yet, so the offer stays hidden.
    EXPECT_FALSE(p._companiesIncomeBoostButtonContainer->activeSelf());

    // Calls the reward's handler directly, which makes the test independent of an ad being
    // available.
    p.OnAdCompleteCompaniesIncomeBoost();
    const SaveWrappers::CompaniesIncomeAdBoostSaveData& record = p.CompaniesIncomeAdBoostData();
    EXPECT_EQ(record.EndTimeUnix - record.StartTimeUnix, c.seconds);
    EXPECT_EQ(record.BoostPercent, c.percent);
    EXPECT_EQ(p.IsCompaniesIncomeAdBoostActive(), c.active);
    // There was no pause since the reward, so the record must have been written by the reward
    // itself. The last argument makes a failed parse return a discarded value and not throw.
    const nlohmann::json saved =
        nlohmann::json::parse(ReadFile(run.SaveFile("CompaniesIncomeAdBoostData.json")), nullptr, false);
    EXPECT_EQ(saved["BoostPercent"], c.percent);
    EXPECT_EQ(saved["StartTimeUnix"], record.StartTimeUnix);
  }
}

// Takes one boost of two hours through its whole life: the start, a second reward ten minutes
// later, a restart in the middle, and its end with no call from the test.
TEST_F(PortfolioIncomeTest, ABoostRaisesTheTotalsUntilItEndsByItselfAndASecondRewardChangesNothing) {
  WriteFile(h.SaveFile("remote_config.json"),
            R"({"companies_income_ad_boost_duration_hours": 2, "companies_income_ad_boost_percent": 50})");
  ASSERT_TRUE(h.BootToMain());
  Buy(BusinessType::Salon, "Hair Haven");
  portfolio().OnAdCompleteCompaniesIncomeBoost();
  // Held as a copy, not as a reference, so that the state before the second reward is still there
  // to compare with.
  const SaveWrappers::CompaniesIncomeAdBoostSaveData first = portfolio().CompaniesIncomeAdBoostData();
  // 50 % of the salon's 30 is 15, and the boosted total is 30 + 15 = 45.
  EXPECT_FLOAT_EQ(portfolio().CompaniesIncomeAdBoostPerHour, 15);
  EXPECT_FLOAT_EQ(portfolio().BoostedTotalIncomePerHour, 45);
  const std::vector<MoneyMovementPart> parts = portfolio().CreateOnlineMoneyMovements(60);
  const MoneyMovementPart* part = PartOf(parts, "salon_1");
  ASSERT_NE(part, nullptr);
  // With 60 payouts an hour one part has 30 / 60 = 0.5 of base and 15 / 60 = 0.25 of bonus. The
  // signed amount already includes the bonus, 0.75, so the two must not be added again.
  EXPECT_FLOAT_EQ(static_cast<float>(part->CompaniesAdBonus), 0.25f);
  EXPECT_FLOAT_EQ(static_cast<float>(part->SignedAmount), 0.75f);

  h.AdvanceClock(600);
  portfolio().OnAdCompleteCompaniesIncomeBoost();
  // The start stays where it was: a reward during a running boost does not begin the window anew.
  EXPECT_EQ(portfolio().CompaniesIncomeAdBoostData().StartTimeUnix, first.StartTimeUnix);

  // A restart keeps it through its record, and it ends by itself.
  ASSERT_TRUE(h.Restart());
  EXPECT_TRUE(portfolio().IsCompaniesIncomeAdBoostActive());
  EXPECT_FLOAT_EQ(portfolio().BoostedTotalIncomePerHour, 45);
  // Created after the restart, so that the signals of the boot are not counted as the announcement
  // of the boost's end.
  SignalCount totals(SignalNames::UPDATE_ALL_INCOME_VALUE);
  // Ten minutes have passed already, so two more hours lead well past the end.
  h.AdvanceClock(2 * kHour);
  // By the end of this one frame the portfolio has noticed that the boost is over and has
  // announced its totals again.
  h.Frames(1);
  EXPECT_FALSE(portfolio().IsCompaniesIncomeAdBoostActive());
  EXPECT_GE(totals.count, 1);
  EXPECT_FLOAT_EQ(portfolio().BoostedTotalIncomePerHour, 30);
  // The list is a temporary that lives until the end of the full expression, so the bonus is read
  // inside it. Keeping the pointer from PartOf in a variable would leave it dangling.
  EXPECT_FLOAT_EQ(
      static_cast<float>(PartOf(portfolio().CreateOnlineMoneyMovements(60), "salon_1")->CompaniesAdBonus), 0);
}

// The bonus is 50 % of what was earned while absence and boost overlap, so 15 for each shared
// hour. An exit at 0 and a return at 3 share the two hours of the boost, 30. An exit at 2.5 shares
// nothing. From 0.5 to 1.5 and from -1 to 1 the shared time is one hour, 15.
TEST_F(PortfolioIncomeTest, TheOfflineBonusCountsOnlyTheBaseIncomeEarnedInsideTheBoostWindow) {
  struct Case {
    const char* name;
    double exitHours;    // after the boost's start
    double returnHours;  // after the boost's start
    float bonus;
  };
  // A 2-hour boost of 50 % on a salon earning 30 an hour.
  const Case cases[] = {
      {"ends during the absence", 0, 3, 30},
      {"ended before the exit", 2.5, 3, 0},
      {"still running at the return", 0.5, 1.5, 15},
      {"started during the absence", -1, 1, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::GameHarness run;
    WriteFile(run.SaveFile("remote_config.json"),
              R"({"companies_income_ad_boost_duration_hours": 2, "companies_income_ad_boost_percent": 50})");
    ASSERT_TRUE(run.BootToMain());
    auto& p = *run.FindObjectOfType<Companies::MyCompanies>();
    // Bought from this run's own portfolio, with the first configuration of its list, the salon.
    p.Initialize(p._businessConfigsList.front().get(), "Hair Haven", 0);
    // Taken right before the reward with no clock movement in between, so the hours in the cases
    // count from the boost's start.
    const DateTime start = engine::Time::UtcNow();
    p.OnAdCompleteCompaniesIncomeBoost();
    // The clock moves only to the return. The exit is then set by hand relative to the start,
    // which makes it possible to place it before the boost with -1 hours.
    run.AdvanceClock(c.returnHours * kHour);
    const SaveWrappers::TimeData exit = ExitAt(start + TimeSpan::FromHours(c.exitHours));
    const float income = p.CalculateOfflineEarning(&exit);
    // The returned income is the base alone. In the first case it is 30 * 3 = 90, and the bonus of
    // 30 is reported separately in LastOfflineCompaniesIncomeAdBoostBonus.
    EXPECT_NEAR(income, 30 * (c.returnHours - c.exitHours), kSecondOfIncome);
    EXPECT_NEAR(p.LastOfflineCompaniesIncomeAdBoostBonus, c.bonus, kSecondOfIncome);
    // The bonus does not become a part of its own: it sits in the salon's part, whose signed
    // amount is 90 + 30 = 120 in the first case. The caller must add the bonus to the returned
    // income to get the same sum.
    ASSERT_EQ(p.LastOfflineMoneyMovements.size(), 1u);
    const MoneyMovementPart& part = p.LastOfflineMoneyMovements[0];
    EXPECT_FLOAT_EQ(static_cast<float>(part.CompaniesAdBonus), p.LastOfflineCompaniesIncomeAdBoostBonus);
    EXPECT_FLOAT_EQ(static_cast<float>(part.SignedAmount), income + p.LastOfflineCompaniesIncomeAdBoostBonus);
  }
}

// The portfolio's figure is the sum over the businesses it holds plus EarningSoldBusinesses.
// Selling the store moves its 60 from the first to the second, so 40 + 60 stays 100.
TEST_F(PortfolioIncomeTest, TheAllTimeEarningIsSavedAtPauseAndNeverDropsWhenABusinessIsSold) {
  ASSERT_TRUE(h.BootToMain());
  MyCompany* salon = Buy(BusinessType::Salon, "Hair Haven");
  MyCompany* store = Buy(BusinessType::Store, "Corner Shop");
  // Set by hand, so that no hours of payouts have to be played.
  salon->TotalEarning = 40;
  store->TotalEarning = 60;
  portfolio().UpdateTotalEarnings();
  EXPECT_FLOAT_EQ(portfolio().TotalEarning, 100);
  Close(store);
  portfolio().UpdateTotalEarnings();
  EXPECT_FLOAT_EQ(portfolio().TotalEarning, 100);
  // The pause writes the file. The sold businesses' share has its own field there, because once
  // the store is gone no business record holds its 60 any more.
  h.Pause();
  EXPECT_EQ(SavedJson("BusinessEarningData"),
            nlohmann::json::parse(R"({"TotalEarning":100.0,"EarningSoldBusinesses":60.0})"));
  h.Resume();
}

TEST_F(PortfolioIncomeTest, TheTapLevelUpReportsTheBusinessesHourlyIncome) {
  ASSERT_TRUE(h.BootToMain());
  Buy(BusinessType::Salon, "Hair Haven");
  Buy(BusinessType::Store, "Corner Shop");
  // Enough money for the tap level's price, whatever the purchases above left in the wallet.
  Credit(1e6);
  h.FindObjectOfType<Income>()->LevelUp();
  const std::vector<nlohmann::json> levelUps = Events("level_click_up");
  ASSERT_EQ(levelUps.size(), 1u);
  // The event reports the sum over the businesses, 30 + 75, not the income from taps.
  EXPECT_DOUBLE_EQ(levelUps[0]["bussiness_passive_income_per_hour"].get<double>(), 105);
}

// The statistics routine in a scene of the portfolio alone, so that its payout timer can say
// anything, a broken value included.
struct StatisticsScene {
  // The order counts: the network state is set before the services start, and the save file is
  // written before the scene that restores from it is loaded. When the constructor returns, the
  // scene stands and portfolio is set.
  explicit StatisticsScene(int countPiece) {
    engine.SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    services.Start(engine, dir.Path().string(), {"127.0.0.1", 9, 1, 60});
    auto salon = engine::Resources::Load<Companies::StoreFabricSalonSO>("Businesses/Salon");
    // One salon earning 30 an hour, restored when the scene is created.
    SaveWrappers::SFSListWrapper records;
    records.StoreFabricSalonData.resize(1);
    records.StoreFabricSalonData[0].BusinessData = {.CompanyName = "Counter",
                                                    .IncomePerHour = 30,
                                                    .CompanyLevel = 1,
                                                    .CompanyID = 1,
                                                    .BaseIncomePerHour = 30};
    // Lies in the folder that the engine was given as its save folder, from which the family
    // restores its businesses.
    WriteFile(dir / "StoreFabricaSalonData.json", serial::ToJson(records));
    // The function runs when the scene is loaded, not here. It takes the salon and the count by
    // value and writes the portfolio through the captured this.
    engine.Scenes().Register("Main", [this, salon, countPiece](engine::Scene& s) {
      auto& context = s.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
      PlayerWallet* wallet = &s.CreateGameObject("Wallet").AddComponent<PlayerWallet>();
      portfolio = &s.CreateGameObject("MyCompanies").AddComponent<Companies::MyCompanies>();
      // The object under which the portfolio puts its businesses' rows.
      portfolio->_parentObject = &s.CreateGameObject("List", true);
      portfolio->AddFamily(std::make_unique<Companies::StoreFabricSalonFamily>(
          engine::Prefab{
              "Row",
              [](engine::GameObject& root) { root.AddComponent<Companies::MyStoreFabricSalonCompany>(); }},
          nullptr));
      // Provides by hand what the full game would otherwise bind. The wallet is the component made
      // above, so all who ask for it share that one.
      context.AddInstaller([wallet, salon, countPiece](di::Container& c) {
        c.Bind<PlayerWallet>().FromInstance(wallet);
        c.Bind<Services::PiggyBank::PiggyBankService>().FromNewComponentOnNewGameObject().AsSingle();
        // The count goes in as it is, 0 and -3 included, so any correction has to come from the
        // portfolio.
        c.Bind<Companies::UpdateIncomeTimer>().FromInstance(
            std::make_shared<Companies::UpdateIncomeTimer>(Companies::UpdateIncomeTimer{countPiece}));
        // The loaded configuration is shared and const, while the binding asks for a pointer to a
        // non-const object, hence the cast. The id has to match the name under which it is
        // requested.
        c.Bind<Companies::StoreFabricSalonSO>()
            .FromInstance(std::const_pointer_cast<Companies::StoreFabricSalonSO>(salon))
            .WithId("Salon");
      });
    });
    engine.Scenes().LoadSceneAsync("Main");
    // A frame of zero length lets the load finish without any play time passing, so that the
    // payout timer begins at nothing.
    engine.Frame(0);
  }
  // Runs before the members are destroyed, so the engine quits while the services, the clock and
  // the save folder still exist.
  ~StatisticsScene() { engine.Quit(); }

  // Whole frames of play, as long as the engine allows one to be.
  void Play(double seconds) {
    // The time is cut into steps of the longest frame allowed, because a single long frame would
    // be shortened and less time would pass than asked.
    const double step = engine.config().maximumDeltaTime;
    // The last frame takes only what is left: with a step of 0.3, one second is played as 0.3,
    // 0.3, 0.3 and 0.1. The 1e-9 keeps the rounding error of the running sum from adding another,
    // nearly empty frame.
    for (double t = 0; t + 1e-9 < seconds; t += step) engine.Frame(std::min(step, seconds - t));
  }

  // The order of these members matters: the engine's configuration uses the folder's path and the
  // clock's address, so both must be built before the engine and destroyed after it.
  testsupport::TempDir dir;
  engine::ManualClock clock{DateTime::FromCivil(2026, 3, 2, 9)};
  engine::Engine engine{engine::EngineConfig{
      .clock = &clock, .saveDir = dir.Path().string(), .dataDir = std::string(GM_SOURCE_DIR) + "/data"}};
  testsupport::ProjectServices services;
  Companies::MyCompanies* portfolio = nullptr;
};

// The hour is divided by the count of pieces, and each piece pays its share of the hourly income.
// Counts of 0 and -3 behave like 1: one payout of 30 after 3600 seconds.
TEST(PortfolioStatistics, EachPieceOfTheHourAddsItsShareAndACountBelowOneCountsAsOne) {
  struct Case {
    int countPiece;
    int seconds;
    float piece;
  };
  const Case cases[] = {{0, 3600, 30}, {-3, 3600, 30}, {7, 514, 30.0f / 7}, {60, 60, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countPiece);
    StatisticsScene scene(c.countPiece);
    ASSERT_EQ(scene.portfolio->MyBusinessCompanies().size(), 1u);
    MyCompany& business = *scene.portfolio->MyBusinessCompanies()[0];
    // Whole seconds, so 7 pieces give 514. The share is still 30 / 7 and is not shortened with the
    // period.
    EXPECT_EQ(scene.portfolio->StatisticsPieceSeconds(), c.seconds);
    // Stops half a second before the payout is due, and the next second crosses that point. Only
    // seconds + 0.5 have then been played, less than two periods even in the 60-second case, so
    // exactly one piece may have been added.
    scene.Play(c.seconds - 0.5);
    EXPECT_FLOAT_EQ(business.TotalEarning, 0);
    scene.Play(1);
    EXPECT_FLOAT_EQ(business.TotalEarning, c.piece);
    // The portfolio's sum follows in the same payout, with no call to UpdateTotalEarnings from the
    // test.
    EXPECT_FLOAT_EQ(scene.portfolio->TotalEarning, c.piece);
  }
}

}  // namespace
}  // namespace portfoliotest

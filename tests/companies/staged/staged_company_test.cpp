// The clothing brand, holding company and space company through the real main scene: made by the
// portfolio (which opens their screen), invested in through the screen's buttons, restored from
// their files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companies/clothing_holding/clothing_holding_screen.h"
#include "companies/clothing_holding/my_clothing_holding_company.h"
#include "companies/portfolio/my_companies.h"
#include "companies/space_agency/my_space_agency_company.h"
#include "companies/space_agency/space_agency_screen.h"
#include "monetisation/iap/popups/specialist_offer_popup.h"
#include "platform/engine/engine.h"
#include "platform/sdk/remote_config/app.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/resources.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "tests/companies/portfolio/portfolio_fixture.h"

namespace {

using base::TimeSpan;
using Companies::MyCompany;
using Companies::ClothingHoldingConfig;
using Companies::MyClothingHoldingCompany;
using Companies::MySpaceAgencyCompany;
using Companies::MyStagedCompany;
using Companies::SpaceAgencyConfig;
using Companies::StagedBusinessConfig;

// Boots the real main scene for each test and drives one staged business at a time through its
// screen. Make buys it, which opens the screen, Invest pays for a stage and starts its timer, and
// the test then moves the clock and runs frames. Config and ScreenOf map a business id to its
// configuration and to the path prefix of its screen.
struct StagedTest : portfoliotest::PortfolioTest {
  ClothingHoldingConfig shortConfig;  // a test's own; a business takes it only for a while

  // A failed boot is a fatal failure in SetUp, so gtest skips the test body instead of running it
  // against a scene that never loaded.
  void SetUp() override { ASSERT_TRUE(h.BootToMain()); }

  // The brand and the holding company share one configuration class and one screen, so every id
  // other than "SpaceAgency" falls through to the clothing branch. An id of a further class needs
  // its own branch here and in ScreenOf.
  static std::shared_ptr<const StagedBusinessConfig> Config(const std::string& id) {
    if (id == "SpaceAgency") return engine::Resources::Load<SpaceAgencyConfig>("Businesses/" + id);
    return engine::Resources::Load<ClothingHoldingConfig>("Businesses/" + id);
  }
  static std::string ScreenOf(const std::string& id) {
    return id == "SpaceAgency" ? "SpaceAgencyScreen/" : "ClothingHoldingScreen/";
  }
  MyStagedCompany& Make(const std::string& id, const std::string& name = "Maison") {
    MyCompany* made = Buy(Config(id).get(), name);
    EXPECT_NE(made, nullptr) << id;
    // The frame lets the screen opened by the purchase come up before a test reads or clicks it.
    h.Frames(1);
    return *dynamic_cast<MyStagedCompany*>(made);
  }
  // A missing component returns a marker with its path rather than an empty string. Several tests
  // expect "", and those would otherwise pass on a mistyped path.
  std::string Text(const std::string& path) {
    auto* text = h.Component<ui::Text>(path);
    return text ? text->text() : "<missing " + path + ">";
  }
  // Offline, the trusted clock is the device clock.
  static base::DateTime Now() { return engine::Time::UtcNow(); }
  // Elapsed time is subtracted from the duration, so a start in the future gives more than the
  // full duration: 60 minutes with a start 10 minutes ahead reads 70.
  static double MinutesLeft(const MyStagedCompany& company, base::DateTime now) {
    return (company.TimerDuration - (now - company.TimerStartTime)).TotalMinutes();
  }
  // Pays the next stage and starts it through the screen's invest button.
  void Invest(MyStagedCompany& company, const std::string& screen) {
    // Credits exactly the price of the next stage, so paying it brings the wallet back to the
    // balance it had before the call.
    Credit(company.UpgradePrice);
    // An ASSERT inside a helper returns from the helper only. The test goes on after a failed
    // click, so later failures in the same test may be mere consequences.
    ASSERT_TRUE(h.Click(screen + "InvestButton")) << h.LastError();
    ASSERT_TRUE(company.IsTimerRunning);
  }
};

TEST_F(StagedTest, PointsFillsAndNamesAtTheFirstAndTheTopLevel) {
  // A business has one point fewer than it has levels, and the expected fill is (level - 1) /
  // points: level 3 of the holding gives 2 / 4 = 0.5, level 7 of the space company 6 / 6 = 1.
  struct Case {
    const char* id;
    int level;
    int points;
    float fill;
  };
  for (const Case& c : {Case{"ClothingBrand", 1, 4, 0}, Case{"ClothingBrand", 5, 4, 1}, Case{"HoldingCompany", 3, 4, 0.5f},
                        Case{"SpaceAgency", 1, 6, 0}, Case{"SpaceAgency", 7, 6, 1}, Case{"SpaceAgency", 4, 6, 0.5f}}) {
    SCOPED_TRACE(std::string(c.id) + " level " + std::to_string(c.level));
    const auto config = Config(c.id);
    MyStagedCompany& company = Make(c.id);
    company.SetUpgradeData(c.level);
    const std::string screen = ScreenOf(c.id);
    // Make opened the screen at level 1, before the level was set. Leaving it and coming back
    // through the business list checks what the player sees on opening a business that is already
    // at this level.
    ASSERT_TRUE(h.Click(screen + "BackButton")) << h.LastError();
    ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
    h.Play(0.5);
    ASSERT_TRUE(h.Click("BusinessesCanvas/BusinessList/Content/" + std::string(c.id == std::string("SpaceAgency")
                                                                                       ? "SpaceAgencyRow"
                                                                                       : "ClothingHoldingRow")))
        << h.LastError();
    EXPECT_FLOAT_EQ(h.Component<ui::Image>(screen + "Stages/ProgressBar/Fill")->fillAmount(), c.fill);
    for (int k = 1; k <= c.points; ++k) {
      const std::string sprite = h.Component<ui::Image>(screen + "Stages/Point" + std::to_string(k))->sprite();
      // Points below the level are achieved, the one equal to it is next and the rest are off. At
      // the top level no point is next: level 5 with four points shows four achieved ones.
      const char* expected = k < c.level ? "Icons/StagePoint/Achieved"
                                         : k == c.level ? "Icons/StagePoint/Next" : "Icons/StagePoint/Off";
      EXPECT_EQ(sprite, expected) << k;
      const std::string name = Text(screen + "Stages/PointName" + std::to_string(k));
      // Names are shown up to one point past the next one. At level 1 the points 1 and 2 are
      // named, while 3 and 4 stay empty. Points count from 1 and steps from 0, hence k - 1.
      EXPECT_EQ(name, k <= c.level + 1 ? loc::GetText(config->Step(k - 1)->StepName) : "") << k;
    }
    EXPECT_EQ(Text(screen + "StepsGroup/CurrentStepText"), loc::GetText(config->Step(c.level - 1)->StepName));
    EXPECT_EQ(Text(screen + "StepsGroup/StepDescriptionText"),
              loc::GetText(config->Step(c.level - 1)->StepDescription));
    // At the highest level there is nothing left to buy, so the button must be hidden and the
    // price replaced by a dash.
    const bool top = c.level == config->MaxLevel;
    EXPECT_EQ(Shown(screen + "InvestButton"), !top);
    if (top) {
      EXPECT_EQ(Text(screen + "StepsGroup/InvestPriceText"), "-");
    }
    ASSERT_TRUE(h.Click(screen + "BackButton")) << h.LastError();
    // The rows are clicked by kind and not by business, so each case closes its company before the
    // next one may make another of the same kind.
    Close(&company);
    h.Frames(1);
  }
}

TEST_F(StagedTest, TheClothingBrandAndTheHoldingShowTheirOwnStages) {
  for (const char* id : {"ClothingBrand", "HoldingCompany"}) {
    const auto config = std::dynamic_pointer_cast<const ClothingHoldingConfig>(Config(id));
    // The brand is still owned when the holding company is made, so the second pass also checks
    // that the shared screen moved on to the newer business.
    Make(id);
    // Both step tables live in the same configuration object, and the kind decides which one the
    // screen has to read.
    const auto& steps = std::string(id) == "ClothingBrand" ? config->ClothingBrandUpgradeSteps : config->HoldingUpgradeSteps;
    ASSERT_EQ(steps.size(), 5u) << id;
    EXPECT_EQ(Text("ClothingHoldingScreen/StepsGroup/CurrentStepText"), loc::GetText(steps[0].StepName)) << id;
    for (const auto& step : steps) {
      // Checks the keys themselves, because comparing the screen with GetText alone would not show
      // that a translation exists.
      EXPECT_TRUE(loc::Localization::Current().HasText(step.StepName)) << step.StepName;
      EXPECT_TRUE(loc::Localization::Current().HasText(step.StepDescription)) << step.StepDescription;
    }
  }
  const auto space = std::dynamic_pointer_cast<const SpaceAgencyConfig>(Config("SpaceAgency"));
  EXPECT_EQ(space->SpaceAgencySteps.size(), 7u);
}

TEST_F(StagedTest, TheCatalogDoesNotSellTheMergedKinds) {
  // An empty catalog would let the loop below pass without checking a single entry.
  ASSERT_FALSE(portfolio().BusinessConfigs().empty());
  for (const auto& config : portfolio().BusinessConfigs())
    EXPECT_EQ(dynamic_cast<const StagedBusinessConfig*>(config.get()), nullptr) << config->CompanyType;
}

TEST_F(StagedTest, AnInvestmentCompletesAfterItsMinutesAndTheSkipLeavesAQuarter) {
  MyStagedCompany& company = Make("ClothingBrand");
  // Kept before investing, because completing the stage loads the price of the next one into
  // UpgradePrice, and the capitalization check at the end needs the amount that was paid.
  const double price = company.UpgradePrice;
  Invest(company, "ClothingHoldingScreen/");
  EXPECT_DOUBLE_EQ(h.FindObjectOfType<PlayerWallet>()->BalanceValue(), 0);
  EXPECT_TRUE(Shown("ClothingHoldingScreen/UpgradeGroup"));
  EXPECT_FALSE(Shown("ClothingHoldingScreen/StepsGroup"));
  ASSERT_NEAR(MinutesLeft(company, Now()), 40, 0.01);
  auto* screen = h.FindObjectOfType<Screens::ClothingHoldingScreen>();
  // Each skip leaves a quarter of what remains, not of the whole duration: 40 minutes become 10,
  // then 2.5. The handler is called directly, so no ad has to play and no time passes between the
  // two.
  for (const double left : {10.0, 2.5}) {
    screen->OnAdComplete();
    EXPECT_NEAR(MinutesLeft(company, Now()), left, 0.01);
  }
  // Stops one second short of the remaining 150 seconds to show that the stage does not complete
  // early. The clock and the frames move separately, so a frame has to follow each advance for the
  // company to notice.
  h.AdvanceClock(2.5 * 60 - 1);
  h.Frames(1);
  EXPECT_EQ(company.CompanyLevel, 1);
  h.AdvanceClock(1);
  h.Frames(1);
  EXPECT_EQ(company.CompanyLevel, 2);
  EXPECT_FALSE(company.IsTimerRunning);
  EXPECT_TRUE(Shown("ClothingHoldingScreen/StepsGroup"));
  // The value of the business is its purchase price plus the price paid for the stage.
  EXPECT_FLOAT_EQ(company.Capitalization, Config("ClothingBrand")->Price + static_cast<float>(price));
  // Idle, a skip changes nothing.
  const base::DateTime start = company.TimerStartTime;
  screen->OnAdComplete();
  EXPECT_EQ(company.TimerStartTime, start);
  EXPECT_FALSE(company.IsTimerRunning);
}

TEST_F(StagedTest, TheSkipAdWatchedToItsEndLeavesAQuarter) {
  h.Engine().SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The wait comes before the investment, so these 16 seconds are not taken off the stage's timer.
  h.Play(16);  // a connectivity poll finds the internet, an ad is loaded
  MyStagedCompany& company = Make("ClothingBrand");
  Invest(company, "ClothingHoldingScreen/");
  ASSERT_TRUE(Shown("ClothingHoldingScreen/SkipButton"));
  ASSERT_TRUE(h.Click("ClothingHoldingScreen/SkipButton")) << h.LastError();
  // The 16 seconds of the ad run on the stage's timer too: 40 minutes less about 0.27 is 39.73,
  // and a quarter of that is about 9.93, which the tolerance of 0.1 below accepts.
  h.Play(16);
  ASSERT_TRUE(h.Click("AdOverlayCanvas/Close")) << h.LastError();
  h.Frames(1);
  // A quarter of the 40 minutes less the quarter minute the ad took.
  EXPECT_NEAR(MinutesLeft(company, Now()), 10, 0.1);
  EXPECT_TRUE(company.IsTimerRunning);
}

TEST_F(StagedTest, AClockGoingBackOnlyDelaysTheInvestment) {
  MyStagedCompany& company = Make("SpaceAgency");
  Invest(company, "SpaceAgencyScreen/");
  // Read after the payment, so the comparison below would notice money given back as well as money
  // taken twice.
  const double balance = h.FindObjectOfType<PlayerWallet>()->BalanceValue();
  // As if the clock went back ten minutes since the start.
  company.TimerStartTime = Now() + TimeSpan::FromMinutes(10);
  // With the start ahead of the clock the elapsed time is negative. The timer must keep running
  // rather than complete or be cancelled.
  h.Frames(2);
  EXPECT_TRUE(company.IsTimerRunning);
  EXPECT_DOUBLE_EQ(h.FindObjectOfType<PlayerWallet>()->BalanceValue(), balance);  // nothing refunded
  // The full 60 minutes count from the moved start, so completion lies 70 minutes, or 4200
  // seconds, ahead. This stops at 4198, and the next advance goes to 4201.
  h.AdvanceClock(60 * 60 + 10 * 60 - 2);
  h.Frames(1);
  EXPECT_EQ(company.CompanyLevel, 1);
  h.AdvanceClock(3);
  h.Frames(1);
  EXPECT_EQ(company.CompanyLevel, 2);
}

TEST_F(StagedTest, TheBoostEndsAtItsEndTime) {
  MyStagedCompany& company = Make("HoldingCompany");
  // Kept before the boost, since IncomePerHour itself is doubled while it lasts and must return to
  // exactly this value.
  const float base = company.IncomePerHour;
  h.FindObjectOfType<Screens::ClothingHoldingScreen>()->OnAdCompleteIncreaseIncome();
  EXPECT_FLOAT_EQ(company.IncomePerHour, 2 * base);
  // The boost lasts 120 minutes. It is checked one second before its end and again one second
  // after.
  h.AdvanceClock(120 * 60 - 1);
  h.Frames(1);
  EXPECT_TRUE(company.IsIncomeIncreased);
  h.AdvanceClock(2);
  h.Frames(1);
  EXPECT_FALSE(company.IsIncomeIncreased);
  EXPECT_FLOAT_EQ(company.IncomePerHour, base);
}

TEST_F(StagedTest, TheTopLevelLoadsItsRowAndTheBadgeStaysOff) {
  MyStagedCompany& company = Make("ClothingBrand");
  const auto config = Config("ClothingBrand");
  // A level above the highest is brought down to it: 99 becomes 5, which reads row 4, the last of
  // the five.
  company.SetUpgradeData(99);
  EXPECT_EQ(company.CompanyLevel, 5);
  EXPECT_FLOAT_EQ(company.UpgradePrice, config->UpgradeBusinessInfo.at(4).UpgradePrice);
  // The balance passed in is far above any stage price, so only the top level can be what keeps
  // the badge off.
  company.CheckNotificationStatus(1e12);
  EXPECT_FALSE(company.IsNotificationActive());
  const int level = company.CompanyLevel;
  // Completing an upgrade at the top level must not raise the level past it.
  company.CompleteUpgrade();
  EXPECT_EQ(company.CompanyLevel, level);
}

TEST_F(StagedTest, ShortTablesReadTheNearestRowAndAMissingStageShowsNothing) {
  // Works on a copy, because the loaded configuration is shared and shortening it in place would
  // change it for its other users.
  shortConfig = *std::dynamic_pointer_cast<const ClothingHoldingConfig>(Config("ClothingBrand"));
  shortConfig.UpgradeBusinessInfo.resize(2);
  shortConfig.UpgradesTimes.resize(2);
  shortConfig.ClothingBrandUpgradeSteps.resize(2);
  MyStagedCompany& company = Make("ClothingBrand");
  // The company holds a plain pointer to the configuration, so the short one has to stay alive
  // until the pointer is set back at the end of the test.
  company.CurrentConfig = &shortConfig;
  // Cleared here so that the warning looked for below can only come from the level set next.
  h.Logs().Clear();
  // Level 4 asks for row 3, and the tables now have rows 0 and 1, so the price comes from row 1
  // with a warning.
  company.SetUpgradeData(4);
  EXPECT_FLOAT_EQ(company.UpgradePrice, shortConfig.UpgradeBusinessInfo[1].UpgradePrice);
  EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "row 3 is outside the table of 2 rows; row 1 is used"));
  ASSERT_TRUE(h.Click("ClothingHoldingScreen/BackButton")) << h.LastError();
  h.FindObjectOfType<Screens::ClothingHoldingScreen>()->Initialize(&shortConfig,
                                                                   dynamic_cast<MyClothingHoldingCompany*>(&company));
  // Prices fall back to the nearest row but stage texts do not. Showing the name of stage 2 at
  // level 4 would be wrong, so the text stays empty.
  EXPECT_EQ(Text("ClothingHoldingScreen/StepsGroup/CurrentStepText"), "");
  EXPECT_EQ(Text("ClothingHoldingScreen/StepsGroup/StepDescriptionText"), "");
  EXPECT_EQ(Text("ClothingHoldingScreen/Stages/PointName2"), loc::GetText(shortConfig.ClothingBrandUpgradeSteps[1].StepName));
  // Point 3 is within the range that is named at level 4, so it is empty only because its step was
  // cut off.
  EXPECT_EQ(Text("ClothingHoldingScreen/Stages/PointName3"), "");
  company.CurrentConfig = Config("ClothingBrand").get();  // the game outlives the test's configuration
}

TEST_F(StagedTest, SavedAndRestoredWithAnUnknownKindSkippedAndAFutureStartRestarted) {
  MyStagedCompany& brand = Make("ClothingBrand", "Threads");
  Make("HoldingCompany", "Stakes");
  MyStagedCompany& space = Make("SpaceAgency", "Orbiter");
  Invest(space, "SpaceAgencyScreen/");
  brand.SetUpgradeData(3);
  // Quitting writes the files, which are then edited on disk before the restart reads them back.
  h.Quit();
  nlohmann::json file = nlohmann::json::parse(portfoliotest::ReadFile(h.SaveFile("ClothingHoldingData.json")));
  ASSERT_EQ(file["ClothingHoldingData"].size(), 2u);
  // The kind is stored as a number, 3 for the brand and 4 for the holding company. Changing these
  // values would break existing saves.
  EXPECT_EQ(file["ClothingHoldingData"][0]["BusinessType"], 3);
  EXPECT_EQ(file["ClothingHoldingData"][0]["BusinessData"]["CompanyLevel"], 3);
  EXPECT_EQ(file["ClothingHoldingData"][1]["BusinessType"], 4);
  nlohmann::json unknown = file["ClothingHoldingData"][1];
  // A copy of a valid record that differs in kind and name, so only the unknown kind can be the
  // reason for leaving it out.
  unknown["BusinessType"] = 9;
  unknown["BusinessData"]["CompanyName"] = "Nobody";
  file["ClothingHoldingData"].push_back(unknown);
  portfoliotest::WriteFile(h.SaveFile("ClothingHoldingData.json"), file.dump(2));
  nlohmann::json spaceFile = nlohmann::json::parse(portfoliotest::ReadFile(h.SaveFile("SpaceAgencyData.json")));
  ASSERT_EQ(spaceFile["SpaceAgencyData"].size(), 1u);
  spaceFile["SpaceAgencyData"][0]["BusinessData"]["TimerStartTime"] =
      spaceFile["SpaceAgencyData"][0]["BusinessData"]["TimerStartTime"].get<int64_t>() + 86400;
  portfoliotest::WriteFile(h.SaveFile("SpaceAgencyData.json"), spaceFile.dump(2));

  ASSERT_TRUE(h.Restart());
  std::vector<std::string> names;
  for (const MyCompany* company : businesses()) names.push_back(company->CompanyName);
  // The space company comes back first although it was made last, and the indices used below rely
  // on this order. The absence of "Nobody" shows that the unknown record was skipped without
  // losing its neighbours.
  EXPECT_EQ(names, (std::vector<std::string>{"Orbiter", "Threads", "Stakes"}));
  auto* restored = dynamic_cast<MyClothingHoldingCompany*>(businesses()[1]);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->CompanyLevel, 3);
  EXPECT_EQ(restored->BusinessType, Companies::BusinessType::ClothingBrand);
  EXPECT_EQ(dynamic_cast<MyClothingHoldingCompany*>(businesses()[2])->BusinessType,
            Companies::BusinessType::HoldingCompany);
  auto* orbiter = dynamic_cast<MySpaceAgencyCompany*>(businesses()[0]);
  ASSERT_NE(orbiter, nullptr);
  EXPECT_TRUE(orbiter->IsTimerRunning);
  EXPECT_LE(orbiter->TimerStartTime, Now());
  // The whole 60 minutes are left: a start in the future is moved to the present and the stage
  // runs again from its beginning.
  EXPECT_NEAR(MinutesLeft(*orbiter, Now()), 60, 0.1);
}

// With specialists on, a stage reached offers the kind's specialist.
TEST(StagedSpecialist, AStageReachedOffersTheKindsSpecialist) {
  // The fixture is not used here, because it boots before the test body runs and the remote
  // configuration has to be in the save directory before that.
  testsupport::TempDir dir;
  sdk::App::Reset();  // the remote configuration service keeps its values for the process
  // The stream is a temporary that is closed at the end of this statement, so the file is complete
  // when the harness starts.
  std::ofstream(dir / "remote_config.json") << R"({"specialists_enabled": true})";
  testsupport::GameHarness h(testsupport::HarnessOptions{.saveDir = dir.Path().string()});
  ASSERT_TRUE(h.BootToMain());
  h.Frames(10);
  auto& portfolio = *h.FindObjectOfType<Companies::MyCompanies>();
  portfolio.Initialize(engine::Resources::Load<ClothingHoldingConfig>("Businesses/ClothingBrand").get(), "Threads", 0);
  auto* brand = dynamic_cast<MyClothingHoldingCompany*>(portfolio.MyBusinessCompanies().back());
  ASSERT_NE(brand, nullptr);
  auto& offer = *h.FindObjectOfType<IAP::UI::SpecialistOfferPopup>();
  // Shows that making the business did not open the offer, so the check at the end can only be met
  // by the stage reached.
  EXPECT_FALSE(offer.IsOpened());
  // A running timer of zero length is over at the next frame, which reaches level 2 without paying
  // or waiting.
  brand->IsTimerRunning = true;
  brand->TimerDuration = TimeSpan::Zero();
  h.Frames(1);
  EXPECT_EQ(brand->CompanyLevel, 2);
  EXPECT_TRUE(offer.IsOpened());
}

}  // namespace

// The tutorial through the real main scene: steps only move forward and a later trigger skips
// the ones between, a restart resumes at the saved step (a screen step at the Businesses tab),
// a step above 50 ends it, the remote switch off ends it at once, the help panel shows once per
// tab, and the shade takes every tap but those in its hole.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/money/money_movement.h"
#include "core/shell/menu_screen.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/sdk/remote_config/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_rect.h"
#include "progression/tutorial/tutorial_controller.h"
#include "progression/tutorial/tutorial_overlay.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"

namespace {

using namespace SignalBusLogic;
using Tutorial::TutorialController;

// One game in a folder the test knows, so that files can be put there before the boot and read
// back after it. The folder is declared before the harness because members are built in that order
// and destroyed in reverse: its path must exist when the harness is made, and it must outlast the
// harness.
struct TutorialGame {
  testsupport::TempDir dir;
  testsupport::GameHarness h;
  explicit TutorialGame(bool switchOn = true) : h(testsupport::HarnessOptions{.saveDir = dir.Path().string()}) {
    sdk::App::Reset();  // an earlier game's remote values stay for the process otherwise
    // With false no file is written at all, which the game has to treat as the switch being off.
    if (switchOn) Write("remote_config.json", R"({"is_tutorial_enabled": true})");
  }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
  // Must come before BootToMain to count as the record of an earlier session. The step and the
  // finished flag are set apart, as an ended tutorial need not be a finished one; the three help
  // flags stay false, so the help panels are still due.
  void WriteRecord(int step, bool finished = false) const {
    Write("TutorialDataKey.json", nlohmann::json{{"TutorialStep", step},
                                                 {"IsTutorialFinished", finished},
                                                 {"IsInvestmentsTutorialFinished", false},
                                                 {"IsAccountTutorialFinished", false},
                                                 {"IsItemsTutorialFinished", false},
                                                 {"CurrentStepDuration", 0.0},
                                                 {"TotalDuration", 0.0}}
                                      .dump());
  }
  // Reads the disk and not the controller, so a test sees just what the game has written so far.
  // Unreadable text gives a discarded value, not an exception.
  nlohmann::json Saved() const {
    std::ifstream in(dir.Path() / "TutorialDataKey.json");
    return nlohmann::json::parse(in, nullptr, false);
  }
  // Looked up anew at each call, so it can be used on both sides of a Restart. It needs the main
  // scene to be up, since the result is dereferenced unchecked.
  TutorialController& T() const { return *h.FindObjectOfType<TutorialController>(); }
  // A path that finds nothing counts as not shown, the same as an inactive object or one under an
  // inactive parent.
  bool Shown(const std::string& path) const {
    engine::GameObject* g = h.Find(path);
    return g && g->activeInHierarchy();
  }
  // The step panels shown now.
  std::vector<int> ShownSteps() const {
    // Gathers all the active panels instead of stopping at the first, so comparing with a list of
    // one also proves that no second panel was left on.
    std::vector<int> shown;
    for (int i = 0; i < TutorialController::StepCount; ++i)
      if (Shown("TutorialCanvas/Steps/Step" + std::to_string(i))) shown.push_back(i);
    return shown;
  }
  std::vector<nlohmann::json> Events(const std::string& name) const { return testsupport::LoggedEvents(dir.Path(), name); }
  std::vector<int> Stages(const std::string& name) const {
    std::vector<int> stages;
    for (const nlohmann::json& e : Events(name)) stages.push_back(e["stage"].get<int>());
    return stages;
  }
};

// Grants money without tapping, for tests that need a balance and not the way to it.
void Reward(double amount) {
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      Services::MoneyMovementCatalog::Immediate(amount, Services::MoneyMovementCatalog::TypeReward, "test_grant"));
}
void Reach(TrophyType trophy) {
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT, SignalArgs<TrophyType>(trophy));
}
// Sends the signal alone, without touching the tab bar, and gives Income as the screen left
// whatever is really open. Triggers can thus be tried at steps where the shade would stop a real
// tap.
void ScreenChanged(Screens::MenuScreen to) {
  SignalBus<SignalArgs<Screens::MenuScreen, Screens::MenuScreen>>::Fire(
      SignalNames::ACTIVE_SCREEN_CHANGED, {Screens::MenuScreen::Income, to});
}

// Plays a new install from the welcome to the store's purchase screen, as a player does.
void PlayToThePurchase(TutorialGame& g) {
  // A failed ASSERT returns from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE
  // to stop as well.
  testsupport::GameHarness& h = g.h;
  ASSERT_TRUE(h.Click("TutorialCanvas/Steps/Step0")) << h.LastError();
  // Step 2 is not reached by a click on a panel but by the balance: these taps have to earn the
  // price of the upgrade bought next.
  for (int i = 0; i < 25; ++i) ASSERT_TRUE(h.Tap("IncomeCanvas/EarnArea")) << h.LastError();
  ASSERT_EQ(g.T().ActiveStep(), 2);
  ASSERT_TRUE(h.Click("IncomeCanvas/UpgradeButton")) << h.LastError();
  ASSERT_TRUE(h.Click("TutorialCanvas/Steps/Step3")) << h.LastError();
  // Clicking the panel of step 3 has left step 4, which waits for this tab. Opening it with the
  // bonus in the wallet gives step 5, the start button 6 and the Store card 7.
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
  h.Frames(2);
  ASSERT_TRUE(h.Click("BusinessesCanvas/StartBusinessButton")) << h.LastError();
  h.Frames(2);
  ASSERT_EQ(g.T().ActiveStep(), 6);
  ASSERT_TRUE(h.Click("BusinessCatalog/Scroll/Grid/Store")) << h.LastError();
  h.Frames(1);
  ASSERT_EQ(g.T().ActiveStep(), 7);
}

TEST(Tutorial, ANewInstallLeadsFromTheFirstTapToTheFirstBusinessAndEndsWithTheAds) {
  TutorialGame g;
  ASSERT_TRUE(g.h.BootToMain());
  EXPECT_EQ(g.T().ActiveStep(), 0);
  EXPECT_FALSE(g.Shown("UpsellPopupsCanvas"));
  // The catalog cannot be scrolled while the tutorial runs; the same flag is checked again, set,
  // after the end.
  EXPECT_FALSE(g.h.Component<ui::ScrollRect>("BusinessCatalog/Scroll")->vertical);
  // Three seconds spent at the welcome, which come back below as the time_spent of the first stage
  // and as the least possible total_time.
  g.h.Play(3);
  ASSERT_NO_FATAL_FAILURE(PlayToThePurchase(g));
  const double beforePurchase = g.h.FindObjectOfType<PlayerWallet>()->BalanceValue();
  EXPECT_GE(beforePurchase, 5000);
  EXPECT_TRUE(g.Shown("TypeThreeVariantsScreen/Panel/TutorialBlock"));
  // The purchase screen cannot be left by its close button at this step, so buying is the way on.
  EXPECT_FALSE(g.h.Click("TypeThreeVariantsScreen/Panel/CloseButton"));
  ASSERT_TRUE(g.h.Click("TypeThreeVariantsScreen/Panel/RandomNameButton")) << g.h.LastError();
  ASSERT_TRUE(g.h.Click("TypeThreeVariantsScreen/Panel/Stars/StarButton1")) << g.h.LastError();
  ASSERT_TRUE(g.h.Click("TypeThreeVariantsScreen/Panel/BuyButton")) << g.h.LastError();
  EXPECT_EQ(g.T().ActiveStep(), 8);
  EXPECT_FALSE(g.Shown("TypeThreeVariantsScreen/Panel/TutorialBlock"));
  // The purchase and the step reach the disk together, before any pause.
  EXPECT_EQ(g.Saved()["TutorialStep"], 8);
  ASSERT_TRUE(g.h.Click("TutorialCanvas/Steps/Step8")) << g.h.LastError();
  ASSERT_TRUE(g.h.Click("TutorialCanvas/Steps/Step9")) << g.h.LastError();

  EXPECT_TRUE(g.T().IsTutorialFinished());
  EXPECT_EQ(g.T().ActiveStep(), TutorialController::EndedStep);
  EXPECT_TRUE(g.ShownSteps().empty());
  EXPECT_TRUE(g.h.FindObjectOfType<Ads::AdsController>()->IsTutorialFinished());
  EXPECT_TRUE(g.Shown("UpsellPopupsCanvas"));
  EXPECT_TRUE(g.Shown("HudCanvas/NoAdsButton"));
  EXPECT_TRUE(g.h.Component<ui::ScrollRect>("BusinessCatalog/Scroll")->vertical);
  EXPECT_EQ(g.Saved()["IsTutorialFinished"], true);

  // Steps 0 to 9 are reported as five stages, so stage numbers in the log are not step numbers.
  // Comparing whole lists checks the order too, and that no stage is logged twice.
  EXPECT_EQ(g.Stages("tutorial_stage_start"), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(g.Stages("tutorial_stage_complete"), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(g.Events("tutorial_stage_complete").front()["time_spent"], 3);
  EXPECT_EQ(g.Events("tutorial_stage_start").front()["session_number"], 1);
  ASSERT_EQ(g.Events("tutorial_bonus_granted").size(), 1u);
  EXPECT_EQ(g.Events("tutorial_bonus_granted")[0]["bonus_amount"], 5000.0);
  EXPECT_EQ(g.Events("tutorial_upgrade_tapped").size(), 1u);
  EXPECT_EQ(g.Events("tutorial_tab_business_opened").size(), 1u);
  EXPECT_EQ(g.Events("tutorial_business_purchased").size(), 1u);
  ASSERT_EQ(g.Events("tutorial_completed").size(), 1u);
  EXPECT_GE(g.Events("tutorial_completed")[0]["total_time"].get<int>(), 3);
}

TEST(Tutorial, StepsOnlyMoveForwardAndALaterTriggerSkipsTheOnesBetween) {
  struct Case {
    const char* name;
    int from;
    std::function<void()> trigger;
    int to;
  };
  // The triggers are fired directly, so a case can start at a step where a player could not cause
  // it. From 0, a reward of 100 goes straight to 2, past 1; a first business at 4 goes to 8, past
  // the whole catalog. LevelUp normally leads to step 3, so at 8 it must change nothing.
  const std::vector<Case> cases = {
      {"the upgrade's price reached at the welcome", 0, [] { Reward(100); }, 2},
      {"a business bought at the Businesses tab", 4, [] { Reach(TrophyType::OpenFirstBusiness); }, 8},
      {"the tab opened with less than the bonus", 4, [] { ScreenChanged(Screens::MenuScreen::Businesses); }, 4},
      {"the tab opened with the bonus", 4,
       [] {
         // The money goes first: the bonus has to be in the wallet when the screen signal arrives,
         // or the step stays at 4 as in the case above.
         Reward(5000);
         ScreenChanged(Screens::MenuScreen::Businesses);
       },
       5},
      {"the tap upgrade bought again at a later step", 8, [] { Reach(TrophyType::LevelUp); }, 8},
      {"the catalog's store card at the welcome", 0, [] { SignalBus<EventArgs>::Fire(SignalNames::PRELAST_STEP_TUTORIAL); }, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialGame g;
    // Step 0 is tested with no record on disk, as a new install has none.
    if (c.from > 0) g.WriteRecord(c.from);
    ASSERT_TRUE(g.h.BootToMain());
    ASSERT_EQ(g.T().ActiveStep(), c.from);
    c.trigger();
    EXPECT_EQ(g.T().ActiveStep(), c.to);
    EXPECT_EQ(g.ShownSteps(), std::vector<int>{c.to});
    // A direct request for an earlier step must be ignored as well, so the rule holds in the
    // controller and not just in the triggers.
    g.T().SetTutorialStep(c.to - 1);
    EXPECT_EQ(g.T().ActiveStep(), c.to);
  }
}

TEST(Tutorial, ARestartResumesAtTheSavedStep) {
  // Steps 5 to 7 need screens that a restart closes, so they fall back to 4. A step without a
  // panel goes to the nearest one with a warning: 30 and 50 to 9, minus 3 to 0. The border is at
  // 50: 51 ends the tutorial, and without a warning.
  struct Case {
    int saved;
    int resumed;  // 100: ended
    bool warns;
  } cases[] = {{1, 1, false}, {3, 3, false}, {4, 4, false}, {5, 4, false}, {6, 4, false}, {7, 4, false},
               {8, 8, false}, {30, 9, true},  {-3, 0, true},  {50, 9, true},  {51, 100, false}, {100, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    TutorialGame g;
    g.WriteRecord(c.saved);
    ASSERT_TRUE(g.h.BootToMain());
    EXPECT_EQ(g.T().ActiveStep(), c.resumed);
    EXPECT_EQ(g.ShownSteps(), c.resumed == 100 ? std::vector<int>{} : std::vector<int>{c.resumed});
    EXPECT_EQ(g.T().IsEnded(), c.resumed == 100);
    // The ads must follow the end even though the record written here says finished is false.
    EXPECT_EQ(g.h.FindObjectOfType<Ads::AdsController>()->IsTutorialFinished(), c.resumed == 100);
    // Compared with the flag instead of just looked for, so a needless warning fails the case too.
    EXPECT_EQ(g.h.Logs().Contains("[Tutorial] step " + std::to_string(c.saved) + " has no panel"), c.warns);
  }
}

// Takes the fallback from 7 to 4 by real play, so the wallet and the event log come from the
// session before and not from a written record.
TEST(Tutorial, ARestartDuringTheCatalogResumesAtTheBusinessesTab) {
  TutorialGame g;
  ASSERT_TRUE(g.h.BootToMain());
  ASSERT_NO_FATAL_FAILURE(PlayToThePurchase(g));
  ASSERT_TRUE(g.h.Restart());
  EXPECT_EQ(g.T().ActiveStep(), 4);
  EXPECT_EQ(g.ShownSteps(), std::vector<int>{4});
  // The bonus is not granted again, and it still opens the way.
  EXPECT_EQ(g.Events("tutorial_bonus_granted").size(), 1u);
  ASSERT_TRUE(g.h.Click("TabBar/Dock/Panel/BusinessesTab")) << g.h.LastError();
  EXPECT_EQ(g.T().ActiveStep(), 5);
}

TEST(Tutorial, TheRemoteSwitchOffEndsItAtOnce) {
  TutorialGame g(false);
  ASSERT_TRUE(g.h.BootToMain());
  EXPECT_TRUE(g.T().IsEnded());
  // Ended and finished are two states: the switch ends the tutorial, which frees the ads and the
  // offers, but does not mark it finished. The help panels depend on the second.
  EXPECT_FALSE(g.T().IsTutorialFinished());
  EXPECT_TRUE(g.ShownSteps().empty());
  EXPECT_FALSE(g.Shown("TutorialCanvas/Blocker"));
  EXPECT_TRUE(g.Shown("UpsellPopupsCanvas"));
  EXPECT_TRUE(g.h.FindObjectOfType<Ads::AdsController>()->IsTutorialFinished());
  // The first stage is still logged as started, and nothing after it.
  EXPECT_EQ(g.Stages("tutorial_stage_start"), std::vector<int>{1});
  // No help panel either: the tutorial never ran to its end.
  ASSERT_TRUE(g.h.Click("TabBar/Dock/Panel/InvestmentsTab")) << g.h.LastError();
  EXPECT_FALSE(g.Shown("TutorialCanvas/Help/Investments"));
  g.h.Quit();
  EXPECT_EQ(g.Saved()["TutorialStep"], 100);
  EXPECT_EQ(g.Saved()["IsTutorialFinished"], false);
}

TEST(Tutorial, APlayerFromBeforeTheTutorialSkipsItAndItsHelp) {
  // A saved wallet without a tutorial record is what marks such a player. Finished is true here,
  // yet the help stays away, unlike in the next test, where a finished record with its help flags
  // false still shows it.
  TutorialGame g;
  g.Write("PlayerBalance.json",
          R"({"Balance":5.0,"MaxBalance":0.0,"Tickets":0,"LastOfflineIncomeTransactionId":"",)"
          R"("LastQuestRewardTransactionId":"","RecentOfflineIncomeTransactionIds":[],)"
          R"("RecentQuestRewardTransactionIds":[]})");
  ASSERT_TRUE(g.h.BootToMain());
  EXPECT_TRUE(g.T().IsTutorialFinished());
  EXPECT_TRUE(g.T().IsEnded());
  ASSERT_TRUE(g.h.Click("TabBar/Dock/Panel/ProfileTab")) << g.h.LastError();
  EXPECT_FALSE(g.Shown("TutorialCanvas/Help/Profile"));
}

TEST(Tutorial, EachHelpPanelShowsOnceOnTheFirstVisitOfItsTab) {
  const std::pair<const char*, const char*> tabs[] = {
      {"InvestmentsTab", "Investments"}, {"ItemsTab", "Items"}, {"ProfileTab", "Profile"}};
  for (const auto& [tab, panel] : tabs) {
    SCOPED_TRACE(tab);
    TutorialGame g;
    g.WriteRecord(100, true);
    ASSERT_TRUE(g.h.BootToMain());
    const std::string tabPath = std::string("TabBar/Dock/Panel/") + tab;
    const std::string panelPath = std::string("TutorialCanvas/Help/") + panel;
    ASSERT_TRUE(g.h.Click(tabPath)) << g.h.LastError();
    EXPECT_TRUE(g.Shown(panelPath));
    // Modal: the tab bar is under it.
    EXPECT_FALSE(g.h.Click("TabBar/Dock/Panel/IncomeTab"));
    ASSERT_TRUE(g.h.Click(panelPath)) << g.h.LastError();
    EXPECT_FALSE(g.Shown(panelPath));
    ASSERT_TRUE(g.h.Click("TabBar/Dock/Panel/IncomeTab")) << g.h.LastError();
    ASSERT_TRUE(g.h.Click(tabPath)) << g.h.LastError();
    EXPECT_FALSE(g.Shown(panelPath));
    // The visit before this relied on the running game; the one after it can only go by what was
    // saved.
    ASSERT_TRUE(g.h.Restart());
    ASSERT_TRUE(g.h.Click(tabPath)) << g.h.LastError();
    EXPECT_FALSE(g.Shown(panelPath));
  }
}

TEST(Tutorial, TheShadeTakesEveryTapButThoseInItsHole) {
  TutorialGame g;
  g.WriteRecord(4);
  ASSERT_TRUE(g.h.BootToMain());
  for (const char* blocked : {"TabBar/Dock/Panel/InvestmentsTab", "TabBar/Dock/Panel/IncomeTab", "HudCanvas/ShopButton"}) {
    EXPECT_FALSE(g.h.Click(blocked)) << blocked;
    // The reason is checked as well, because Click also fails for other causes, such as a path
    // that finds nothing.
    EXPECT_NE(g.h.LastError().find("covered by TutorialCanvas/Blocker"), std::string::npos) << g.h.LastError();
  }
  EXPECT_TRUE(g.h.Click("TabBar/Dock/Panel/BusinessesTab")) << g.h.LastError();
}

TEST(Tutorial, TheHoleFiltersPassExactlyTheTargetsRectangle) {
  TutorialGame g;
  ASSERT_TRUE(g.h.BootToMain());
  engine::GameObject& object = *g.h.Find("TutorialCanvas/Blocker");
  engine::GameObject& target = object.CreateChild("Target");
  target.rectTransform()->Place({0, 0}, {100, 200}, {50, 40}, {0, 0});
  object.SetActive(true);
  // Lays the new child out at once, so that WorldRect below is read from its final place.
  ui::Canvas::ForceUpdateCanvases();
  auto& click = *object.GetComponent<Tutorial::HoleClickThrough>();
  auto& simple = *object.GetComponent<Tutorial::HoleRaycastFilterSimple>();
  auto& blur = *object.GetComponent<Tutorial::BlurPositionController>();
  // True means the shade catches the tap, and false lets it through to what lies under the hole.
  EXPECT_TRUE(click.IsRaycastLocationValid({120, 220}));  // no target yet: every tap is caught
  EXPECT_TRUE(simple.IsRaycastLocationValid({120, 220}));
  // One call on this component serves both filters: from here on each of them answers by the
  // target's rectangle.
  blur.SetSettings(target.rectTransform());
  const engine::Rect r = target.rectTransform()->WorldRect();
  const engine::Vector4 centre = simple._material->GetVector("_HoleCenter");
  EXPECT_FLOAT_EQ(centre.x, r.Center().x);
  EXPECT_FLOAT_EQ(centre.y, r.Center().y);
  EXPECT_FLOAT_EQ(simple._material->GetVector("_HoleSize").x, r.width);
  // The click filter counts the left and lower edges as inside the hole and the right and upper
  // ones as outside. So the corner at x, y passes, a point 0.01 short of the far corner passes,
  // and one exactly on xMax or yMax is caught.
  struct Point {
    engine::Vector2 at;
    bool caught;
  } points[] = {{r.Center(), false},
                {{r.x, r.y}, false},
                {{r.xMax() - 0.01f, r.yMax() - 0.01f}, false},
                {{r.xMax(), r.Center().y}, true},
                {{r.Center().x, r.yMax()}, true},
                {{r.x - 1, r.Center().y}, true},
                {{r.Center().x, r.y - 5}, true}};
  for (const Point& p : points) {
    SCOPED_TRACE(std::to_string(p.at.x) + "," + std::to_string(p.at.y));
    EXPECT_EQ(click.IsRaycastLocationValid(p.at), p.caught);
    // The material's hole includes its edges all round.
    if (p.caught && p.at.x != r.xMax() && p.at.y != r.yMax()) EXPECT_TRUE(simple.IsRaycastLocationValid(p.at));
    // The two filters differ just on the far edges, so those points are left out of the check
    // above; wherever the click filter lets a tap through, the material's must too.
    if (!p.caught) EXPECT_FALSE(simple.IsRaycastLocationValid(p.at));
  }
}

}  // namespace

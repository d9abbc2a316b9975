/*
 * Checks what a tab press changes: canvas sorting orders, tab colours, the marker, the
 * screen-changed signal and the analytics event. One fixture runs the real main scene through the
 * harness and listens on the signal bus. The other builds only the shell around its own clock,
 * save folder and services, so that event parameters can be compared exactly. In both, tabs are
 * found by object path, and the expectations rest on the shell opening on Income.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/analytics/analytic_events_service.h"
#include "core/save/save_data_service.h"
#include "core/shell/menu_screen.h"
#include "core/shell/navigation_panel.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "core/time/time_service.h"
#include "platform/di/di.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "tests/support/harness.h"

namespace {

using Game::UI::Components::NavigationPanel;
using Screens::MenuScreen;
using ScreenChange = std::pair<MenuScreen, MenuScreen>;
using ScreenChangedArgs = SignalBusLogic::SignalArgs<MenuScreen, MenuScreen>;
using CountArgs = SignalBusLogic::SignalArgs<int>;

const std::string kTabs = "TabBar/Dock/Panel/";
// The position here is the tab number and also the resting sorting order, so Income is 2.
// kTabNames must keep the same order.
const std::vector<std::string> kCanvases = {"InvestmentsCanvas", "BusinessesCanvas", "IncomeCanvas",
                                            "ItemsCanvas", "ProfileCanvas"};
const std::vector<std::string> kTabNames = {"InvestmentsTab", "BusinessesTab", "IncomeTab", "ItemsTab",
                                            "ProfileTab"};

// The real main scene, with the screen changes it announces recorded from its first frame.
struct ShellInGame : ::testing::Test {
  testsupport::GameHarness h;
  std::vector<ScreenChange> changes;
  SignalBusLogic::SignalSubscription subscription;

  void SetUp() override {
    // Subscribing comes before the boot because the shell announces a change while opening. Later,
    // the Investments to Income entry would be missed.
    subscription = SignalBusLogic::SignalBus<ScreenChangedArgs>::SubscribeScoped(
        SignalBusLogic::SignalNames::ACTIVE_SCREEN_CHANGED,
        [this](const ScreenChangedArgs& a) { changes.emplace_back(a.Value1, a.Value2); });
    ASSERT_TRUE(h.BootToMain());
  }
  std::vector<int> Orders() const {
    std::vector<int> out;
    for (const auto& name : kCanvases) out.push_back(h.Component<ui::Canvas>(name)->sortingOrder);
    return out;
  }
  NavigationPanel& Panel() const { return *h.Component<NavigationPanel>("TabBar/Dock/Panel"); }
  float TabX(int tab) const {
    return h.Find(kTabs + kTabNames[static_cast<size_t>(tab)])->transform().position().x;
  }
  float MarkerX() const { return h.Find(kTabs + "SelectedMarker")->transform().position().x; }
  engine::Color IconColor(int tab) const {
    return h.Component<ui::Image>(kTabs + kTabNames[static_cast<size_t>(tab)] + "/Icon")->color();
  }
  engine::Color LabelColor(int tab) const {
    return h.Component<ui::Text>(kTabs + kTabNames[static_cast<size_t>(tab)] + "/Label")->color();
  }
  // Takes the wanted colours from the panel, so a new palette breaks nothing. Checking all five
  // tabs also catches a previous tab left highlighted.
  void ExpectSelected(int selected) const {
    for (int i = 0; i < 5; ++i) {
      const engine::Color want =
          i == selected ? Panel()._selectedButtonColor : Panel()._unselectedButtonColor;
      EXPECT_EQ(IconColor(i), want) << "tab " << i;
      EXPECT_EQ(LabelColor(i), want) << "tab " << i;
    }
  }
};

TEST_F(ShellInGame, OpensOnIncome) {
  // The resting orders are 0 to 4 and the active canvas gets 5, above them all, so Income shows 5
  // in place of 2.
  EXPECT_EQ(Orders(), (std::vector<int>{0, 1, 5, 3, 4}));
  EXPECT_EQ(changes, (std::vector<ScreenChange>{{MenuScreen::Investments, MenuScreen::Income}}));
  EXPECT_EQ(Screens::CurrentScreenContext::ActiveScreen(), MenuScreen::Income);
  ExpectSelected(2);
  EXPECT_TRUE(h.Find(kTabs + "SelectedMarker")->activeSelf());
  EXPECT_FLOAT_EQ(MarkerX(), TabX(2));
  EXPECT_FLOAT_EQ(h.Find("TabBar/Dock/Panel")->rectTransform()->anchoredPosition.y, -300.0f);
}

TEST_F(ShellInGame, APressBringsItsScreenToTheFrontAndSlidesTheMarker) {
  // Drops the entry recorded during the boot, so the whole list can be compared with this click's
  // single change.
  changes.clear();
  ASSERT_TRUE(h.Click(kTabs + "BusinessesTab")) << h.LastError();
  EXPECT_EQ(Orders(), (std::vector<int>{0, 5, 2, 3, 4}));
  EXPECT_EQ(changes, (std::vector<ScreenChange>{{MenuScreen::Income, MenuScreen::Businesses}}));
  EXPECT_EQ(Screens::CurrentScreenContext::ActiveScreen(), MenuScreen::Businesses);
  ExpectSelected(1);
  // The marker slides, so it is compared only after time has been played; the orders, signal and
  // colours are expected straight after the click.
  h.Play(1);
  EXPECT_FLOAT_EQ(MarkerX(), TabX(1));

  // The selected tab again: the same screen stays in front and the signal still fires.
  ASSERT_TRUE(h.Click(kTabs + "BusinessesTab")) << h.LastError();
  EXPECT_EQ(Orders(), (std::vector<int>{0, 5, 2, 3, 4}));
  EXPECT_EQ(changes.back(), ScreenChange(MenuScreen::Businesses, MenuScreen::Businesses));

  ASSERT_TRUE(h.Click(kTabs + "ProfileTab")) << h.LastError();
  EXPECT_EQ(Orders(), (std::vector<int>{0, 1, 2, 3, 5}));
  EXPECT_EQ(changes.back(), ScreenChange(MenuScreen::Businesses, MenuScreen::Profile));
  ExpectSelected(4);
}

TEST_F(ShellInGame, BadgeShowsTheBusinessNotificationCount) {
  const std::string badge = kTabs + "BusinessesTab/Icon/Badge";
  struct Case {
    int count;
    bool shown;
  };
  // The order matters: 0 has to hide a badge that 3 made visible, and 12 has to bring it back. The
  // text follows the count even while hidden.
  for (const Case c : {Case{3, true}, Case{0, false}, Case{12, true}}) {
    SignalBusLogic::SignalBus<CountArgs>::Fire(SignalBusLogic::SignalNames::TOTAL_BUSINESS_NOTIFICATIONS,
                                               CountArgs(c.count));
    EXPECT_EQ(h.Find(badge)->activeSelf(), c.shown) << c.count;
    EXPECT_EQ(h.Component<ui::Text>(badge + "/Count")->text(), std::to_string(c.count));
  }
}

TEST_F(ShellInGame, WithoutEitherPartOfTheBadgeTheCountChangesNothing) {
  const std::string badge = kTabs + "BusinessesTab/Icon/Badge";
  NavigationPanel& panel = Panel();
  ui::Image* icon = panel._businessNotificationIcon;
  ui::Text* text = panel._businessNotificationText;
  // The first pass removes only the icon, the second only the text. The saved pointers put the
  // other part back each time.
  for (const bool dropIcon : {true, false}) {
    panel._businessNotificationIcon = dropIcon ? nullptr : icon;
    panel._businessNotificationText = dropIcon ? text : nullptr;
    SignalBusLogic::SignalBus<CountArgs>::Fire(SignalBusLogic::SignalNames::TOTAL_BUSINESS_NOTIFICATIONS,
                                               CountArgs(3));
    // A count of 3 would normally show the badge and write 3. Here neither happens, so the handler
    // must need both parts before changing either.
    EXPECT_FALSE(h.Find(badge)->activeSelf());
    EXPECT_EQ(text->text(), "0");
  }
}

// Keeps events in logging order. A call without parameters is stored with an empty set, so it
// would still show up in the comparison.
struct RecordingSink : AnalyticEvents::AnalyticEventsService {
  void LogEvent(const std::string& name) override {
    events.emplace_back(name, AnalyticEvents::AnalyticParams{});
  }
  void LogEvent(const std::string& name, const AnalyticEvents::AnalyticParams& p) override {
    events.emplace_back(name, p);
  }
  std::vector<std::pair<std::string, AnalyticEvents::AnalyticParams>> events;
};

// The tab shell in a scene of its own, with a recording sink and a session service on a save
// folder that has seen two earlier starts, the first one three days ago.
struct TabAnalytics : ::testing::Test {
  // Members are destroyed in reverse order, so declaration order matters: the clock outlives the
  // engine that holds its address, and the sink and session outlive the project context they are
  // bound in.
  engine::ManualClock clock{base::DateTime::FromCivil(2026, 6, 1, 12)};
  testsupport::TempDir dir;
  engine::Engine engine{
      engine::EngineConfig{.clock = &clock, .saveDir = dir.Path().string(), .offline = true}};
  Services::TimeService time{ServiceConfigs::TimeServiceConfig{}};
  Services::SaveDataService save{dir.Path().string(), &time};
  std::unique_ptr<Services::SessionService> session;
  RecordingSink sink;
  std::unique_ptr<di::ProjectContext> project;

  void SetUp() override {
    // Each turn constructs and destroys one session service. The shared save service carries the
    // count on, so the session kept below is number 3.
    for (int i = 0; i < 2; ++i) Services::SessionService earlier(time, save);
    // 3 * 86400 + 60 = 259260 seconds, a minute past three full days, which gives 3 for
    // days_since_install.
    clock.Advance(3 * 24 * 3600.0 + 60);
    session = std::make_unique<Services::SessionService>(time, save);
    project = std::make_unique<di::ProjectContext>(
        engine, std::vector<di::Installer>{[this](di::Container& c) {
          c.Bind<AnalyticEvents::AnalyticEventsService>().FromInstance(&sink);
          c.Bind<Services::SessionService>().FromInstance(session.get());
        }});
    engine.Scenes().Register("Main", [](engine::Scene& s) {
      s.CreateGameObject("EventSystem").AddComponent<ui::EventSystem>();
      scenes::MainSceneParts parts;
      parts.scene = &s;
      for (size_t i = 0; i < kCanvases.size(); ++i)
        parts.menuCanvases[i] = &scenes::build::MakeCanvas(s, kCanvases[i], static_cast<int>(i));
      scenes::BuildTabShell(parts);
    });
    engine.Scenes().LoadSceneAsync("Main");
    // The load is asynchronous, so a frame is run before a test looks up scene objects.
    Frame();
  }
  // This body runs before any member is destroyed, so the engine quits while the services still
  // exist.
  ~TabAnalytics() override { engine.Quit(); }

  void Frame() {
    clock.Advance(1.0 / 60);
    engine.Frame(1.0 / 60);
  }
  void Press(const std::string& tab) {
    std::string why;
    engine::GameObject* target = engine.Scenes().GetSceneByName("Main")->Find(kTabs + tab);
    ASSERT_TRUE(ui::EventSystem::current()->ClickObject(*target, why)) << why;
    Frame();
  }
  static AnalyticEvents::AnalyticParams Params(const char* tab, const char* previous) {
    return {{"tab_name", std::string(tab)},
            {"previous_tab", std::string(previous)},
            {"session_number", 3},
            {"days_since_install", 3}};
  }
};

TEST_F(TabAnalytics, EveryPressReportsTheTabItCameFrom) {
  EXPECT_TRUE(sink.events.empty());
  Press("BusinessesTab");
  Press("BusinessesTab");
  Press("IncomeTab");
  Press("InvestmentsTab");
  Press("ItemsTab");
  // Reported names differ from object names: BusinessesTab gives Business and IncomeTab gives
  // Earnings. Each previous_tab repeats the tab_name of the entry before it, and the first is
  // Earnings because the shell opened there. Pressing the selected tab again is logged too.
  const std::vector<std::pair<std::string, AnalyticEvents::AnalyticParams>> expected = {
      {"tab_clicked", Params("Business", "Earnings")}, {"tab_clicked", Params("Business", "Business")},
      {"tab_clicked", Params("Earnings", "Business")}, {"tab_clicked", Params("Investments", "Earnings")},
      {"tab_clicked", Params("Items", "Investments")},
  };
  EXPECT_EQ(sink.events, expected);
}

}  // namespace

/*
 * Drives the internet gate in a running scene on a manual clock and checks when the no-internet
 * popup blocks the game. In the fixture tests, Start builds the bindings, the scene and the remote
 * configuration; the test then switches reachability, plays frames and reads the block state, the
 * popup and the recorded events. The gate blocks only with the configuration key on. It tests
 * about once a second, at once after a retry, and on the next frame after the application comes
 * back.
 */
#include "core/internet/internet_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics/analytic_events_service.h"
#include "core/internet/no_internet_popup.h"
#include "core/remote_config/ads_remote_config.h"
#include "platform/di/di.h"
#include "platform/engine/engine.h"
#include "platform/sdk/remote_config/app.h"
#include "platform/ui/event_system.h"
#include "scenes/main_scene_parts.h"
#include "tests/support/harness.h"

namespace {

using engine::NetworkReachability;

constexpr const char* kRetryButton = "NoInternetPopup/Visual/Window/RetryButton";

// Keeps event names in order of arrival and drops the parameters, so both overloads count alike.
struct RecordingSink : AnalyticEvents::AnalyticEventsService {
  void LogEvent(const std::string& name) override { events.push_back(name); }
  void LogEvent(const std::string& name, const AnalyticEvents::AnalyticParams&) override {
    events.push_back(name);
  }
  size_t Count(const std::string& name) const {
    return static_cast<size_t>(std::count(events.begin(), events.end(), name));
  }
  std::vector<std::string> events;
};

// KeyOn and KeyOff write a configuration file holding true or false. Absent writes no file and
// also leaves the service unbound, so the gate has to work without that dependency.
enum class Remote { KeyOn, KeyOff, Absent };

// The main scene's tab shell on its own, with a real remote configuration read from
// "remote_config.json" and a recording analytics sink.
struct GateFixture : ::testing::Test {
  // The order of these members matters: engine takes the address of clock and the path of dir, so
  // both come first, and project comes last so that it is destroyed before the sink and
  // configuration bound in it.
  engine::ManualClock clock;
  testsupport::TempDir dir;
  engine::Engine engine{
      engine::EngineConfig{.clock = &clock, .saveDir = dir.Path().string(), .offline = true}};
  RecordingSink sink;
  Services::AdsRemoteConfig remoteConfig;
  std::unique_ptr<di::ProjectContext> project;

  // The destructor body runs before any member is destroyed, so whatever quitting calls still
  // finds the sink, the configuration and the bindings alive.
  ~GateFixture() override { engine.Quit(); }

  // Loads the configuration before the scene starts, or after when `configLater`.
  void Start(Remote remote, bool configLater = false) {
    // Clears SDK state that isn't owned by the fixture and could carry over from an earlier test
    // in the same process.
    sdk::App::Reset();
    if (remote != Remote::Absent)
      std::ofstream(dir / "remote_config.json")
          << (remote == Remote::KeyOn ? R"({"internet_connection_required": true})"
                                      : R"({"internet_connection_required": false})");
    // The context has to exist before LoadConfig, which asks its container whether a configuration
    // is bound.
    project = std::make_unique<di::ProjectContext>(
        engine, std::vector<di::Installer>{[this, remote](di::Container& c) {
          c.Bind<AnalyticEvents::AnalyticEventsService>().FromInstance(&sink);
          if (remote != Remote::Absent) c.Bind<Services::AdsRemoteConfig>().FromInstance(&remoteConfig);
        }});
    engine.Scenes().Register("Main", [](engine::Scene& s) {
      s.CreateGameObject("EventSystem").AddComponent<ui::EventSystem>();
      scenes::MainSceneParts parts;
      parts.scene = &s;
      scenes::BuildTabShell(parts);
    });
    if (!configLater) LoadConfig();
    engine.Scenes().LoadSceneAsync("Main");
    // The load is asynchronous; this frame completes it, so that Find can reach the scene's
    // objects.
    Frame();
    if (configLater) LoadConfig();
  }
  void LoadConfig() {
    if (!project->Container().TryResolve<Services::AdsRemoteConfig>()) return;
    remoteConfig.Initialize();
    // Initialization finishes over several frames, and the limit of 100 keeps a stuck one from
    // hanging the test. These frames also move the clock and run the scene if it is already
    // loaded. The ASSERT below leaves only this function, so Start goes on after a failure.
    for (int i = 0; i < 100 && !remoteConfig.IsInitialized(); ++i) Frame();
    ASSERT_TRUE(remoteConfig.IsInitialized());
  }
  void Frame(double dt = 1.0 / 60) {
    // The clock moves first, so code that reads it during the frame sees the new time.
    clock.Advance(dt);
    engine.Frame(dt);
  }
  void Play(double seconds) {
    // Plays whole frames: 1.05 s is about 63 of them, just over the one-second test interval.
    for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
  }
  void SetOnline(bool online) {
    engine.SetReachabilityOverride(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                          : NetworkReachability::NotReachable);
  }
  bool ClickRetry() {
    std::string why;
    const bool clicked = ui::EventSystem::current()->ClickObject(*Find(kRetryButton), why);
    // The frame runs even after a refused click and lets the gate act before the caller looks at
    // the result.
    Frame();
    return clicked;
  }
  engine::GameObject* Find(const std::string& path) {
    return engine.Scenes().GetSceneByName("Main")->Find(path);
  }
  InternetChecker& Gate() { return *Find("InternetChecker")->GetComponent<InternetChecker>(); }
  // Visibility is read from the Visual child, not from the popup's root object.
  bool PopupShown() { return Find("NoInternetPopup/Visual")->activeSelf(); }
};

struct NeverBlocks : GateFixture, ::testing::WithParamInterface<Remote> {};

TEST_P(NeverBlocks, EvenOfflineAndRetryIsIgnored) {
  SetOnline(false);
  Start(GetParam());
  Play(5);
  // Asks the gate directly, since the retry button is hidden while nothing blocks. The request
  // must not record a retry event either.
  Gate().RequestCheck();
  Play(1);
  EXPECT_FALSE(Gate().IsBlocked());
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(sink.events.empty());
}

INSTANTIATE_TEST_SUITE_P(KeyOffOrNoConfig, NeverBlocks, ::testing::Values(Remote::KeyOff, Remote::Absent));

struct BlocksOffline : GateFixture, ::testing::WithParamInterface<bool> {};

TEST_P(BlocksOffline, ShowsThePopupOnceAtTheFirstTestAndHidesItWhenBackOnline) {
  SetOnline(false);
  // With the parameter true, the scene has already run a frame without a loaded configuration, and
  // the gate must still block by the time Start returns.
  Start(Remote::KeyOn, /*configLater=*/GetParam());
  EXPECT_TRUE(Gate().IsBlocked());
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(sink.events, std::vector<std::string>{"no_internet_popup_shown"});

  Play(5);  // further tests while offline report nothing more
  EXPECT_EQ(sink.Count("no_internet_popup_shown"), 1u);

  SetOnline(true);
  Play(1.05);  // within one interval
  EXPECT_FALSE(Gate().IsBlocked());
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(sink.events.size(), 1u);  // no event for the unblock

  // A loss after a recovery is a new showing and is reported again, unlike the repeated tests
  // during one loss.
  SetOnline(false);
  Play(1.05);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(sink.Count("no_internet_popup_shown"), 2u);
}

INSTANTIATE_TEST_SUITE_P(ConfigBeforeOrAfterStart, BlocksOffline, ::testing::Bool());

TEST_F(GateFixture, BlockingClearsTheSelectedControl) {
  SetOnline(false);
  Start(Remote::KeyOn, /*configLater=*/false);
  ASSERT_TRUE(Gate().IsBlocked());
  // Going online first lifts the block from the start, so the tab is selected on an open screen
  // and it is the next block that has to clear it.
  SetOnline(true);
  Play(1.05);
  engine::GameObject* tab = Find("TabBar/Dock/Panel/ItemsTab");
  ui::EventSystem::current()->SetSelectedGameObject(tab);
  ASSERT_EQ(ui::EventSystem::current()->currentSelectedGameObject(), tab);
  SetOnline(false);
  Play(1.05);
  ASSERT_TRUE(Gate().IsBlocked());
  EXPECT_EQ(ui::EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(GateFixture, EachRetryReportsOnceAndTestsAtOnce) {
  SetOnline(false);
  Start(Remote::KeyOn);
  // A retry while still offline is reported but leaves the popup up, and it doesn't count as
  // another showing.
  ASSERT_TRUE(ClickRetry());
  EXPECT_EQ(sink.Count("no_internet_retry_clicked"), 1u);
  EXPECT_TRUE(PopupShown());

  SetOnline(true);
  ASSERT_TRUE(ClickRetry());  // well before the next regular test is due
  EXPECT_EQ(sink.Count("no_internet_retry_clicked"), 2u);
  EXPECT_FALSE(Gate().IsBlocked());
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(sink.Count("no_internet_popup_shown"), 1u);
}

// Pausing or losing focus stops the tests; coming back tests on the next frame.
struct Background : GateFixture, ::testing::WithParamInterface<bool> {
  // Pause takes the away state itself and Focus its opposite, so one flag can drive both.
  void Leave(bool away) {
    if (GetParam())
      engine.Pause(away);
    else
      engine.Focus(!away);
  }
};

TEST_P(Background, StopsTheTestsAndReturningTestsAtOnce) {
  SetOnline(false);
  Start(Remote::KeyOn);
  ASSERT_TRUE(Gate().IsBlocked());
  Play(0.5);  // the next regular test is due in half a second
  Leave(true);
  SetOnline(true);
  // Several intervals pass online here, yet the block stays, because no test runs while away.
  Play(5);
  EXPECT_TRUE(Gate().IsBlocked());
  Leave(false);
  Frame();
  EXPECT_FALSE(Gate().IsBlocked());

  // A short trip away: back within the interval, the test still comes on the next frame.
  SetOnline(false);
  // No frame runs between these two calls, so the return itself has to cause the test, not the
  // time that passed.
  Leave(true);
  Leave(false);
  Frame();
  EXPECT_TRUE(Gate().IsBlocked());
}

INSTANTIATE_TEST_SUITE_P(PauseOrFocus, Background, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Pause" : "Focus"; });

TEST(InternetGateInGame, WithTheDefaultConfigurationTheOfflineGameIsNeverBlocked) {
  testsupport::GameHarness h;  // offline
  ASSERT_TRUE(h.BootToMain());
  // Three seconds cover more than one regular test, enough for a gate that did block to show it.
  h.Play(3);
  auto* gate = h.FindObjectOfType<InternetChecker>();
  ASSERT_NE(gate, nullptr);
  EXPECT_FALSE(gate->IsBlocked());
  EXPECT_FALSE(h.Find("NoInternetPopup/Visual")->activeSelf());
  EXPECT_FALSE(h.Click(kRetryButton)) << "the hidden popup's button can't be pressed";
}

}  // namespace

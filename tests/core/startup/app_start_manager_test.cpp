/*
 * Drives the start-up sequence frame by frame with scripted modules and checks the order of its
 * effects. Boot registers one scene with an AppStartManager and its fake modules, and one that
 * stands for the main scene. Frame advances the manual clock, runs one engine frame and moves the
 * manager's log lines into trail, where analytics events and the building of the main scene are
 * recorded too. Having all three in one list makes their relative order comparable. The last two
 * tests cover the loading screen's dots and a boot of the whole game.
 */
#include <gtest/gtest.h>

#include "core/analytics/analytic_events_service.h"
#include "core/startup/app_start_manager.h"
#include "core/startup/loading_screen.h"
#include "platform/di/di.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/support/harness.h"

namespace {

// Records events in the same list as the log lines, so their order can be checked.
struct RecordingSink : AnalyticEvents::AnalyticEventsService {
  explicit RecordingSink(std::vector<std::string>& out) : out_(out) {}
  void LogEvent(const std::string& name) override { out_.push_back(name); }
  void LogEvent(const std::string& name, const AnalyticEvents::AnalyticParams& p) override {
    // Log lines wait in the capture until a flush, so without this call an event would land ahead
    // of lines written earlier in the same frame.
    if (before) before();
    // Needs a first parameter that holds a string, whose value joins the name, as in
    // "app_loading:start_loadscreen".
    out_.push_back(name + ":" + std::get<std::string>(p.at(0).second));
    if (onEvent) onEvent();
  }
  std::vector<std::string>& out_;
  std::function<void()> before;  // moves the log lines so far into the list first
  std::function<void()> onEvent;
};

// A module that finishes when told to, or at once inside StartInitialize.
struct FakeModule : engine::Behaviour, IInitializer {
  bool doneAtStart = false;
  bool done = false;
  base::Event<IInitializer&> initialized;
  bool IsInitialized() const override { return done; }
  base::Event<IInitializer&>& OnInitialized() override { return initialized; }
  void StartInitialize() override {
    if (doneAtStart) Finish();
  }
  void Finish() {
    // Set before the event, so a listener that asks IsInitialized gets true.
    done = true;
    initialized.Invoke(*this);
  }
};

struct BootFixture : ::testing::Test {
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  std::vector<std::string> trail;
  RecordingSink sink{trail};
  engine::LogCapture logs;
  std::unique_ptr<di::ProjectContext> project;
  // Plain pointers to components of the boot scene, valid only while that scene is loaded.
  std::vector<FakeModule*> modules;
  std::vector<bool> doneAtStart;

  void Boot(std::vector<bool> immediate, bool withSink = true) {
    // The scene builder captures only this and may run after Boot has returned, so it reads the
    // flags from a member.
    doneAtStart = std::move(immediate);
    sink.before = [this] { Flush(); };
    project = std::make_unique<di::ProjectContext>(
        engine, std::vector<di::Installer>{[this, withSink](di::Container& c) {
          if (withSink) c.Bind<AnalyticEvents::AnalyticEventsService>().FromInstance(&sink);
        }});
    engine.Scenes().Register("BootScene", [this](engine::Scene& s) {
      auto& mgr = s.CreateGameObject("AppStartManager").AddComponent<AppStartManager>();
      // An entry that is no IInitializer goes first in the list; with two modules the log still
      // counts to 2, so it is passed over.
      s.CreateGameObject("NotAModule").AddComponent<engine::Behaviour>();
      mgr._initializerObjects.push_back(s.Find("NotAModule")->GetComponent<engine::Behaviour>());
      for (size_t i = 0; i < doneAtStart.size(); ++i) {
        auto& m = s.CreateGameObject("M" + std::to_string(i)).AddComponent<FakeModule>();
        m.doneAtStart = doneAtStart[i];
        modules.push_back(&m);
        mgr._initializerObjects.push_back(&m);
      }
    });
    engine.Scenes().Register("MainSceneNewDesign", [this](engine::Scene&) { trail.push_back("main built"); });
    engine.Scenes().LoadSceneAsync("BootScene");
  }
  void Frame() {
    clock.Advance(0.1);
    engine.Frame(0.1);
    Flush();
  }
  void Flush() {
    for (const auto& l : logs.Lines())
      if (l.text.rfind("[InitManager]", 0) == 0) trail.push_back(l.text);
    // Clearing after the copy keeps a line from entering trail twice; lines without the prefix are
    // dropped here.
    logs.Clear();
  }
  // Gives the index of the first match, or -1 when the entry is absent.
  int At(const std::string& s) const {
    for (size_t i = 0; i < trail.size(); ++i)
      if (trail[i] == s) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(BootFixture, ModulesRunInOrderThenTheMainSceneReplacesTheBootScene) {
  Boot({false, false});
  Frame();
  // The first module starts before "start_loadscreen" is sent.
  EXPECT_EQ(trail, (std::vector<std::string>{"[InitManager] Starting FakeModule", "app_loading:start_loadscreen"}));
  // Finish runs between frames, and the Frame after it logs the completion and starts the next
  // module.
  modules[0]->Finish();
  Frame();
  modules[1]->Finish();
  for (int i = 0; i < 5; ++i) Frame();
  const std::vector<std::string> expected = {
      "[InitManager] Starting FakeModule",     "app_loading:start_loadscreen",
      "[InitManager] FakeModule initialized (1/2)", "[InitManager] FakeModule completed",
      "[InitManager] Starting FakeModule",     "[InitManager] FakeModule initialized (2/2)",
      "[InitManager] FakeModule completed",    "main built",
      "app_loading:finish_loadscreen"};
  EXPECT_EQ(trail, expected);
  EXPECT_EQ(engine.Scenes().GetActiveScene()->name(), "MainSceneNewDesign");
  EXPECT_EQ(engine.Scenes().GetSceneByName("BootScene"), nullptr);
}

TEST_F(BootFixture, EmptyListLoadsAtOnceAndStillReportsBothSteps) {
  Boot({});
  Frame();
  Frame();
  EXPECT_LT(At("app_loading:start_loadscreen"), At("main built"));
  EXPECT_LT(At("main built"), At("app_loading:finish_loadscreen"));
  Frame();
  EXPECT_EQ(engine.Scenes().GetSceneByName("BootScene"), nullptr);
}

TEST_F(BootFixture, ModuleDoneInsideStartLogsInitializedBeforeCompletedAndAdvancesNextFrame) {
  Boot({true, false});
  Frame();
  EXPECT_LT(At("[InitManager] FakeModule initialized (1/2)"), At("app_loading:start_loadscreen"));
  EXPECT_EQ(At("[InitManager] FakeModule completed"), -1);  // the check comes on the next frame
  Frame();
  EXPECT_NE(At("[InitManager] FakeModule completed"), -1);
}

TEST_F(BootFixture, FinishIsSentAfterTheMainSceneIsActiveWhileTheBootSceneStillUnloads) {
  Boot({true});
  std::vector<std::string> stateAtEvents;
  // Takes the scene state at the very moment each event is sent, which reading the scenes after
  // the frame could not show. Entry 0 belongs to start_loadscreen and entry 1 to
  // finish_loadscreen.
  sink.onEvent = [&] {
    engine::Scene* active = engine.Scenes().GetActiveScene();
    stateAtEvents.push_back(std::string(active ? active->name() : "none") + "/" +
                            (engine.Scenes().GetSceneByName("BootScene") ? "boot loaded" : "boot gone"));
  };
  for (int i = 0; i < 4; ++i) Frame();
  ASSERT_EQ(stateAtEvents.size(), 2u);
  EXPECT_EQ(stateAtEvents[1], "MainSceneNewDesign/boot loaded");
  EXPECT_EQ(engine.Scenes().GetSceneByName("BootScene"), nullptr);
}

TEST_F(BootFixture, WithoutASinkTheBootGoesOnSilently) {
  Boot({true}, /*withSink=*/false);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(At("app_loading:start_loadscreen"), -1);
  EXPECT_EQ(engine.Scenes().GetActiveScene()->name(), "MainSceneNewDesign");
}

TEST(LoadingScreenTest, DotsStepEveryInterval) {
  engine::ManualClock clock;
  engine::Engine e(engine::EngineConfig{.clock = &clock});
  ui::Text* dots = nullptr;
  e.Scenes().Register("S", [&](engine::Scene& s) {
    auto& go = s.CreateGameObject("Loading", true);
    dots = &go.CreateChild("Dots").AddComponent<ui::Text>();
    go.AddComponent<LoadingScreen>()._dotsText = dots;
  });
  e.Scenes().LoadSceneAsync("S");
  // Runs a frame with no time passing before the sampling starts; dots is null until the scene
  // builder has run.
  e.Frame(0);
  std::vector<std::string> seen;
  for (int i = 0; i < 25; ++i) {  // 0.1 s frames for 2.5 s
    e.Frame(0.1);
    // Samples after frames 5, 10, 15, 20 and 25, which is every 0.5 s. The fourth sample is empty
    // and the fifth shows one dot again, so the cycle has four states.
    if (i % 5 == 4) seen.push_back(dots->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", "", "."}));
}

TEST(BootInGame, ReachesTheMainSceneAndWritesTheSessionAndExitTime) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  h.Play(1);
  h.Quit();
  EXPECT_TRUE(std::filesystem::exists(h.SaveFile("SessionData.json")));
  EXPECT_TRUE(std::filesystem::exists(h.SaveFile("TimeData.json")));
}

}  // namespace

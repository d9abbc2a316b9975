/*
 * Checks how the analytics module and the remote-configuration module start up next to each other,
 * both in a boot run by AppStartManager and started by hand. A test first calls MakeProject, when
 * it needs the configuration service, and then LoadScene, which creates the modules and fills the
 * fixture's pointers to them. After that it plays small frames until a condition holds, and judges
 * the result by the game time that passed and by the order of the log lines. The analytics module
 * outlives its scene, so tests that load several scenes have to destroy it or expect the later one
 * to give way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/remote_config/ads_remote_config.h"
#include "core/remote_config/analytics_sdk_initializer.h"
#include "core/remote_config/remote_config_initializer.h"
#include "core/startup/app_start_manager.h"
#include "platform/di/di.h"
#include "platform/sdk/remote_config/crash_reports.h"
#include "tests/core/remote_config/remote_config_fixture.h"

namespace {

using namespace remoteconfigtest;

enum class Module { Analytics, RemoteConfig };

constexpr const char* kStartingLine = "[RemoteConfig] Starting Remote Config initialization...";
constexpr const char* kWaitingLine = "[RemoteConfig] Waiting for Analytics initialization...";

struct InitializersTest : RemoteConfigFixture, ::testing::Test {
  // Declared in the derived struct, so it is destroyed before the engine it refers to, which lives
  // in the base.
  std::unique_ptr<di::ProjectContext> project;
  // The three pointers own nothing. The service belongs to the project's container, and the
  // modules belong to their scene objects, so a pointer can outlive its module.
  Services::AdsRemoteConfig* config = nullptr;
  AnalyticsSdkInitializer* analytics = nullptr;
  RemoteConfigInitializer* remote = nullptr;
  // Numbers the scenes without a boot manager: "Scene1", "Scene2" and so on.
  int scenes = 0;

  // An empty object lets the load succeed with the service defaults. With no file, each load would
  // end in the fallback set instead.
  InitializersTest() { Serve("{}"); }

  void MakeProject(bool withService = true) {
    project = std::make_unique<di::ProjectContext>(
        engine, std::vector<di::Installer>{[withService](di::Container& c) {
          // Leaving out the binding gives a project without the service, the case in which the
          // module has to warn and finish.
          if (withService) c.Bind<Services::AdsRemoteConfig>().AsSingle().NonLazy();
        }});
    config = project->Container().TryResolve<Services::AdsRemoteConfig>();
  }
  // Loads a scene holding the modules in the given order and, with `boot`, the boot manager after
  // them, as the boot scene places it.
  void LoadScene(const std::vector<Module>& order, bool boot) {
    const std::string name = boot ? AppStartManager::kBootSceneName : "Scene" + std::to_string(++scenes);
    // The order is copied into the callback, so the callback doesn't depend on the caller's vector
    // still existing when the engine runs it.
    engine.Scenes().Register(name, [this, order, boot](engine::Scene& s) {
      std::vector<engine::Component*> modules;
      for (Module m : order) {
        if (m == Module::Analytics)
          modules.push_back(analytics =
                                &s.CreateGameObject("Analytics").AddComponent<AnalyticsSdkInitializer>());
        else
          modules.push_back(remote =
                                &s.CreateGameObject("RemoteConfig").AddComponent<RemoteConfigInitializer>());
      }
      if (boot)
        s.CreateGameObject("AppStartManager").AddComponent<AppStartManager>()._initializerObjects = modules;
    });
    // The boot ends by going to the main scene, so an empty one must be registered under that
    // name.
    engine.Scenes().Register(AppStartManager::kMainSceneName, [](engine::Scene&) {});
    engine.Scenes().LoadSceneAsync(name);
    // One frame carries out the load, so the module pointers are set when this method returns.
    Frame(0.01);
  }
  bool InMainScene() {
    const engine::Scene* active = engine.Scenes().GetActiveScene();
    return active && active->name() == AppStartManager::kMainSceneName;
  }
  // Seconds of play (in small frames) until the condition holds; infinity if it never does.
  double PlayUntil(const std::function<bool()>& done, double maxSeconds = 30) {
    constexpr double kStep = 0.01;
    for (double t = 0; t < maxSeconds; t += kStep) {
      // Tested before the frame is played, so a condition that already holds gives 0. The infinity
      // returned on a time-out fails each upper bound the tests set.
      if (done()) return t;
      Frame(kStep);
    }
    return std::numeric_limits<double>::infinity();
  }
  double PlayUntilLogged(const std::string& line) {
    // Searches all lines captured so far, not just new ones.
    return PlayUntil([&] { return logs.Contains(line); });
  }
};

// ---- module order ---------------------------------------------------------------------------

TEST_F(InitializersTest, AnalyticsModuleFirstBootsWithoutWaiting) {
  MakeProject();
  LoadScene({Module::Analytics, Module::RemoteConfig}, /*boot=*/true);
  // Well below the five-second limit, so the load can't have waited for it.
  EXPECT_LT(PlayUntil([&] { return InMainScene(); }), 1.0);
  EXPECT_FALSE(logs.Contains(kWaitingLine));
  // The boot manager finishes one module before it starts the next, so analytics is done before
  // the configuration asks for it.
  EXPECT_LT(logs.IndexOf("[InitManager] AnalyticsSdkInitializer completed"),
            logs.IndexOf("[InitManager] Starting RemoteConfigInitializer"));
  ASSERT_TRUE(config->IsInitialized());
  EXPECT_EQ(Snapshot(*config), ServiceDefaults());
  // The analytics module outlives the boot scene.
  ASSERT_EQ(AnalyticsSdkInitializer::Instance(), analytics);
  EXPECT_EQ(analytics->gameObject().scene()->name(), "DontDestroyOnLoad");
}

// The boot manager starts modules one at a time, so analytics can't start until the configuration
// has finished, while the configuration waits for analytics. Only the five-second limit ends this
// standstill.
TEST_F(InitializersTest, RemoteConfigModuleFirstWaitsOutFiveSecondsForTheAnalyticsModule) {
  MakeProject();
  LoadScene({Module::RemoteConfig, Module::Analytics}, /*boot=*/true);
  const double waited = PlayUntilLogged(kStartingLine);
  // Slightly under five, because LoadScene has already played a frame that the measured time
  // leaves out.
  EXPECT_GE(waited, 4.9);
  EXPECT_LT(waited, 6.0);
  EXPECT_TRUE(PlayUntil([&] { return InMainScene(); }) < 2.0);
  // No line marks the time-out; the load goes on as usual.
  EXPECT_EQ(RemoteConfigLines(),
            (std::vector<std::string>{kWaitingLine, kStartingLine, "[RemoteConfig] Defaults set, fetching...",
                                      "[RemoteConfig] Fetch completed, activating..."}));
  EXPECT_EQ(Snapshot(*config), ServiceDefaults());
  EXPECT_LT(logs.IndexOf("[InitManager] RemoteConfigInitializer completed"),
            logs.IndexOf("[InitManager] Starting AnalyticsSdkInitializer"));
}

TEST_F(InitializersTest, WithoutAnAnalyticsModuleTheLoadDoesNotWait) {
  MakeProject();
  LoadScene({Module::RemoteConfig}, /*boot=*/true);
  // An analytics module that doesn't exist isn't waited for, unlike one that exists but hasn't
  // started.
  EXPECT_TRUE(logs.Contains(kStartingLine));  // already in the first frame
  EXPECT_FALSE(logs.Contains(kWaitingLine));
  EXPECT_LT(PlayUntil([&] { return InMainScene(); }), 1.0);
}

TEST_F(InitializersTest, TheLoadWaitsAtMostFiveSecondsForAnAnalyticsModuleThatNeverCompletes) {
  // The dependency check never ends, so the module never reports itself done.
  sdk::App::SetDevice({.checkSeconds = std::numeric_limits<double>::infinity()});
  MakeProject();
  LoadScene({Module::Analytics}, /*boot=*/false);
  // No boot manager in this scene, so both sides are started by hand and overlap, which the boot's
  // one-by-one order wouldn't allow.
  analytics->StartInitialize();
  config->Initialize();
  EXPECT_TRUE(logs.Contains(kWaitingLine));
  const double waited = PlayUntilLogged(kStartingLine);
  EXPECT_GE(waited, 4.9);
  EXPECT_LT(waited, 6.0);
  EXPECT_LT(PlayUntil([&] { return config->IsInitialized(); }), 1.0);
  EXPECT_EQ(Snapshot(*config), ServiceDefaults());
  EXPECT_FALSE(analytics->IsInitialized());
}

TEST_F(InitializersTest, TheLoadGoesOnSoonAfterTheAnalyticsModuleIsDone) {
  sdk::App::SetDevice({.checkSeconds = 1.0});
  MakeProject();
  LoadScene({Module::Analytics}, /*boot=*/false);
  analytics->StartInitialize();
  config->Initialize();
  const double waited = PlayUntilLogged(kStartingLine);
  // The check takes one second; the window allows for the frames around it but is far from the
  // five-second limit.
  EXPECT_GE(waited, 0.95);
  EXPECT_LT(waited, 1.3);
}

// ---- RemoteConfigInitializer ----------------------------------------------------------------

TEST_F(InitializersTest, RemoteConfigModuleWithoutItsServiceWarnsAndIsDoneAtOnce) {
  MakeProject(/*withService=*/false);
  LoadScene({Module::RemoteConfig}, /*boot=*/true);
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Warning,
                    "[RemoteConfigInitializer] AdsRemoteConfig is not injected. Skipping remote config "
                    "initialization."));
  // A missing service must not hold up the boot: the module counts as done, and the main scene
  // still loads.
  EXPECT_TRUE(remote->IsInitialized());
  EXPECT_TRUE(logs.Contains("[InitManager] RemoteConfigInitializer initialized (1/1)"));
  EXPECT_LT(PlayUntil([&] { return InMainScene(); }), 1.0);
}

TEST_F(InitializersTest, RemoteConfigModuleReportsOnceWhenTheConfigurationHasLoaded) {
  MakeProject();
  LoadScene({Module::RemoteConfig}, /*boot=*/false);
  int reports = 0;
  remote->OnInitialized().Add([&](IInitializer& m) {
    // The event passes the module as its interface; the cast makes both pointers the same type,
    // adjusted for where that base lies in the object.
    EXPECT_EQ(&m, static_cast<IInitializer*>(remote));
    ++reports;
  });
  remote->StartInitialize();
  EXPECT_FALSE(remote->IsInitialized());
  PlayUntil([&] { return config->IsInitialized(); });
  EXPECT_TRUE(remote->IsInitialized());
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(config->OnConfigLoaded().Count(), 0u);  // it has unsubscribed
}

// ---- AnalyticsSdkInitializer ----------------------------------------------------------------

TEST_F(InitializersTest, AnalyticsModuleLogsWhatTheCheckFoundAndIsAlwaysDone) {
  struct Case {
    sdk::App::Device device;
    bool analyticsEnabled, crashReportingEnabled;
    // The complete "[Analytics]" output, in order.
    std::vector<std::string> lines;
    bool crashesFatal;
    bool isError;  // the last line is an error
  };
  // Whatever the check finds, the module must end up initialized. With both switches off it still
  // logs success, but uncaught exceptions aren't reported as fatal.
  const std::vector<Case> cases = {
      {{},
       true,
       true,
       {"[Analytics] Analytics is available", "[Analytics] Crash reporting is available",
        "[Analytics] Initialized successfully"},
       true,
       false},
      {{}, false, false, {"[Analytics] Initialized successfully"}, false, false},
      {{.status = sdk::DependencyStatus::UnavailableMissing},
       true,
       true,
       {"[Analytics] NOT READY: UnavailableMissing"},
       false,
       true},
      {{.checkError = "play services crashed"},
       true,
       true,
       {"[Analytics] Init ERROR: play services crashed"},
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    // The first row leaves fatal reporting on and the later rows expect it off, so each row has to
    // start from a fresh state.
    sdk::App::Reset();
    sdk::App::SetDevice(c.device);
    logs.Clear();
    LoadScene({Module::Analytics}, /*boot=*/false);
    // The switches are set before StartInitialize, so they are in place when the module begins.
    analytics->_isAnalyticsEnabled = c.analyticsEnabled;
    analytics->_isCrashReportingEnabled = c.crashReportingEnabled;
    int reports = 0;
    analytics->OnInitialized().Add([&](IInitializer&) { ++reports; });
    analytics->StartInitialize();
    EXPECT_FALSE(analytics->IsInitialized());
    EXPECT_LT(PlayUntil([&] { return analytics->IsInitialized(); }), 1.0);
    EXPECT_EQ(reports, 1);
    std::vector<std::string> lines;
    for (const auto& l : logs.Lines())
      if (l.text.rfind("[Analytics]", 0) == 0) lines.push_back(l.text);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(logs.Contains(engine::LogLevel::Error, c.lines.back()), c.isError);
    EXPECT_EQ(sdk::CrashReports::ReportUncaughtExceptionsAsFatal(), c.crashesFatal);
    // The module survives scene changes, so without this the next row's module would find it,
    // remove itself as a second one and never run. The extra frame lets the removal take effect.
    engine::Destroy(&analytics->gameObject());
    Frame(0.01);
  }
}

TEST_F(InitializersTest, ASecondAnalyticsModuleRemovesItsOwnObject) {
  LoadScene({Module::Analytics}, /*boot=*/false);
  AnalyticsSdkInitializer* first = analytics;
  LoadScene({Module::Analytics}, /*boot=*/false);
  // Only the address is compared here: the second module's object has been removed, so this
  // pointer must not be followed.
  ASSERT_NE(analytics, first);
  EXPECT_EQ(AnalyticsSdkInitializer::Instance(), first);
  EXPECT_EQ(engine.Scenes().GetSceneByName("Scene2")->Find("Analytics"), nullptr);
  engine::Destroy(&first->gameObject());
  Frame(0.01);
  // Destroying the first module also clears the shared instance, which leaves room for a new one.
  EXPECT_EQ(AnalyticsSdkInitializer::Instance(), nullptr);
}

}  // namespace

/*
 * Start-up runs as a chain of coroutines: Awake picks the modules out of the scene's objects and
 * starts the sequence, which waits for each module before starting the next and then loads the
 * main scene. The sequence advances by polling IsInitialized; the OnInitialized event only feeds
 * the progress count and its log line. Analytics is optional: without the service the load-screen
 * steps go unlogged.
 */
#include "core/startup/app_start_manager.h"

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "platform/base/type_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

using AnalyticEvents::AnalyticEventNames;

void AppStartManager::Construct(di::Container& container) {
  _analyticEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
}

void AppStartManager::Awake() {
  _initializers.clear();
  // Null entries and components that are not an IInitializer are passed over silently; the rest
  // keep their order.
  for (engine::Component* c : _initializerObjects)
    if (auto* init = dynamic_cast<IInitializer*>(c)) _initializers.push_back(init);
  StartCoroutine(StartInitialization());
}

void AppStartManager::Start() { LogAppStartStep(AnalyticEventNames::APP_STARTING_LOADSCREEN_SHOWN); }

engine::Routine AppStartManager::StartInitialization() {
  // All modules are subscribed to before the first is started, so one that finishes inside
  // StartInitialize is still counted.
  for (IInitializer* init : _initializers)
    init->OnInitialized().Add([this](IInitializer& i) { OnModuleInitialized(i); });
  for (IInitializer* init : _initializers) {
    const std::string name = base::TypeNameOf(*init);
    engine::Log::Info("[InitManager] Starting " + name);
    init->StartInitialize();
    co_await engine::WaitUntil{[init] { return init->IsInitialized(); }};
    engine::Log::Info("[InitManager] " + name + " completed");
  }
  LoadMainScene();
}

void AppStartManager::OnModuleInitialized(IInitializer& initializer) {
  ++_initializedCount;
  engine::Log::InfoFormat("[InitManager] {0} initialized ({1}/{2})", base::TypeNameOf(initializer), _initializedCount,
                          _initializers.size());
}

void AppStartManager::LoadMainScene() {
  if (_isSceneLoading) return;
  _isSceneLoading = true;
  StartCoroutine(LoadGameplayScene(kMainSceneName));
}

// The name is taken by value because the coroutine reads it again after suspending.
engine::Routine AppStartManager::LoadGameplayScene(std::string sceneName) {
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  co_await scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  if (engine::Scene* scene = scenes.GetSceneByName(sceneName)) scenes.SetActiveScene(scene);
  // The boot scene goes only after the main scene has loaded beside it, so the game is not left
  // without a scene.
  engine::AsyncOperation unload = scenes.UnloadSceneAsync(kBootSceneName);
  LogAppStartStep(AnalyticEventNames::APP_STARTING_LOADSCREEN_HIDDEN);
  co_await unload;
}

void AppStartManager::LogAppStartStep(const std::string& step) {
  if (!_analyticEventsService) return;
  _analyticEventsService->LogEvent(AnalyticEventNames::APP_STARTING,
                                   {{AnalyticEventNames::APP_STARTING_PARAM_STEP, step}});
}

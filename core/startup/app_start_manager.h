#pragma once
// Runs the boot scene's start-up modules one after another, then swaps the boot scene for the
// main scene.
#include <string>
#include <vector>

#include "core/startup/initializer.h"
#include "platform/di/di.h"
#include "platform/engine/object.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}

class AppStartManager : public engine::Behaviour, public di::IInjectable {
 public:
  static constexpr const char* kMainSceneName = "MainSceneNewDesign";
  static constexpr const char* kBootSceneName = "BootScene";

  // Set by the scene: the candidates for start-up modules, in the order they run.
  std::vector<engine::Component*> _initializerObjects;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;

  void OnModuleInitialized(IInitializer& initializer);
  void LoadMainScene();
  void LogAppStartStep(const std::string& step);

  int InitializedCount() const { return _initializedCount; }
  bool IsSceneLoading() const { return _isSceneLoading; }

 private:
  engine::Routine StartInitialization();
  engine::Routine LoadGameplayScene(std::string sceneName);

  std::vector<IInitializer*> _initializers;
  int _initializedCount = 0;
  bool _isSceneLoading = false;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
};

#include "core/startup/app_start_manager.h"
#include "core/startup/fps_target.h"
#include "scenes/scenes.h"

namespace scenes {

void BuildBootScene(engine::Scene& scene) {
  scene.CreateGameObject("FPSTarget").AddComponent<FPSTarget>();
  auto& manager = scene.CreateGameObject("AppStartManager").AddComponent<AppStartManager>();
  // The start-up modules, in the order they run.
  manager._initializerObjects = {};
}

}  // namespace scenes

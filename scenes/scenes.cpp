#include "scenes/scenes.h"

#include "platform/di/di.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager) {
  manager.Register("BootScene", BuildBootScene);
  manager.Register("MainSceneNewDesign", BuildMainScene);
}

std::vector<std::function<void(di::Container&)>> ProjectInstallers() { return {}; }

}  // namespace scenes

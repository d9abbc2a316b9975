#include "scenes/scenes.h"

#include "platform/engine/resources.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager) {
  manager.Register("BootScene", BuildBootScene);
  manager.Register("MainSceneNewDesign", BuildMainScene);
}

DIInstallers::ProjectInstaller MakeProjectInstaller() {
  DIInstallers::ProjectInstaller installer;
  installer._timeServiceConfig = engine::Resources::Load<ServiceConfigs::TimeServiceConfig>("Configs/TimeServiceConfig");
  return installer;
}

}  // namespace scenes

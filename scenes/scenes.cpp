/*
 * Connects the two scene names to the functions that build them, and prepares the project
 * installer with its time service configuration loaded from resources.
 */
#include "scenes/scenes.h"

#include "platform/engine/resources.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager) {
  manager.Register(kFirstScene, BuildBootScene);
  manager.Register(kMainScene, BuildMainScene);
}

DIInstallers::ProjectInstaller MakeProjectInstaller() {
  DIInstallers::ProjectInstaller installer;
  installer._timeServiceConfig = engine::Resources::Load<ServiceConfigs::TimeServiceConfig>("Configs/TimeServiceConfig");
  return installer;
}

}  // namespace scenes

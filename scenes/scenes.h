#pragma once
// The game's scenes and project services, as the editor would set them up.
#include "platform/engine/scene.h"
#include "scenes/installers/project_installer.h"

namespace scenes {

inline constexpr const char* kFirstScene = "BootScene";
inline constexpr const char* kMainScene = "MainSceneNewDesign";

void RegisterScenes(engine::SceneManager& manager);
// The project installer with the values the editor gives it.
DIInstallers::ProjectInstaller MakeProjectInstaller();

void BuildBootScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);

}  // namespace scenes

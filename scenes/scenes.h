#pragma once
// The game's scenes and project services, as the editor would set them up.
#include <functional>
#include <vector>

#include "platform/engine/scene.h"

namespace di {
class Container;
}

namespace scenes {

inline constexpr const char* kFirstScene = "BootScene";

void RegisterScenes(engine::SceneManager& manager);
// The project installers, in order.
std::vector<std::function<void(di::Container&)>> ProjectInstallers();

void BuildBootScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);

}  // namespace scenes

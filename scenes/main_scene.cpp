#include "platform/di/di.h"
#include "scenes/scenes.h"

namespace scenes {

void BuildMainScene(engine::Scene& scene) {
  scene.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
}

}  // namespace scenes

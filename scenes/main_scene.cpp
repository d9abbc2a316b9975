#include "economy/passive_income.h"
#include "platform/di/di.h"
#include "platform/ui/event_system.h"
#include "scenes/scenes.h"

namespace scenes {

void BuildMainScene(engine::Scene& scene) {
  scene.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
  scene.CreateGameObject("EventSystem").AddComponent<ui::EventSystem>();
  scene.CreateGameObject("PassiveIncome").AddComponent<PassiveIncome>();
}

}  // namespace scenes

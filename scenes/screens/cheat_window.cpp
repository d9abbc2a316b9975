#include "scenes/main_scene_parts.h"

namespace scenes {

// Filled in as its feature lands.
void BuildCheatWindow(MainSceneParts&) {}

}  // namespace scenes

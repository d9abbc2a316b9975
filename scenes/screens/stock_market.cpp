#include "scenes/main_scene_parts.h"

namespace scenes {

// Filled in as its feature lands.
void BuildStockMarket(MainSceneParts&) {}

}  // namespace scenes

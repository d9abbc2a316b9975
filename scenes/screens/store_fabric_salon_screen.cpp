#include "scenes/main_scene_parts.h"

namespace scenes {

void BuildStoreFabricSalonScreen(MainSceneParts& /*parts*/) {}

}  // namespace scenes

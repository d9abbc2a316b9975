#include "scenes/main_scene_parts.h"

namespace scenes {

void BuildBusinessesTab(MainSceneParts& /*parts*/) {}

}  // namespace scenes

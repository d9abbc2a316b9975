#include "scenes/main_scene_parts.h"

namespace scenes {

void BuildBusinessCatalog(MainSceneParts& /*parts*/) {}

}  // namespace scenes

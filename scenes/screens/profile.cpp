// The Profile's net worth, chart, statistics and links.
#include "scenes/main_scene_parts.h"

namespace scenes {

void BuildProfile(MainSceneParts&) {}

}  // namespace scenes

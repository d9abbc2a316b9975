// The tutorial's panels and help panels.
#include "scenes/main_scene_parts.h"

namespace scenes {

void BuildTutorial(MainSceneParts&) {}

}  // namespace scenes

#pragma once
// The car repair kind in the main scene: its screen, its rows and the business's row template.
#include <memory>

#include "businesses/industrial/auto_repair/auto_repair_family.h"

namespace scenes {

struct MainSceneParts;

std::unique_ptr<Companies::AutoRepairFamily> BuildAutoRepairScreen(MainSceneParts& parts);

}  // namespace scenes

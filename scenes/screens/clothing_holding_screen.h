#pragma once
// The clothing brand and holding company kind in the main scene: its screen and row template.
#include <memory>

#include "companies/clothing_holding/clothing_holding_family.h"

namespace scenes {

struct MainSceneParts;

std::unique_ptr<Companies::ClothingHoldingFamily> BuildClothingHoldingScreen(MainSceneParts& parts);

}  // namespace scenes

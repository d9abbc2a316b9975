// The screen of every clothing brand and holding company on its own canvas above the main screens, with 4 stage
// points, and the row template of such a business in the portfolio's list.
#include "scenes/screens/clothing_holding_screen.h"

#include "companies/clothing_holding/clothing_holding_screen.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/staged_business_screen.h"

namespace scenes {

std::unique_ptr<Companies::ClothingHoldingFamily> BuildClothingHoldingScreen(MainSceneParts& parts) {
  ui::Canvas& canvas = build::MakeCanvas(*parts.scene, "ClothingHoldingScreen", kBusinessScreenSortingOrder);
  auto& screen = canvas.gameObject().AddComponent<Screens::ClothingHoldingScreen>();
  BuildStagedBusinessScreen(parts, screen, 4);
  return std::make_unique<Companies::ClothingHoldingFamily>(StagedBusinessRowTemplate<Companies::MyClothingHoldingCompany>("ClothingHoldingRow"), &screen);
}

}  // namespace scenes

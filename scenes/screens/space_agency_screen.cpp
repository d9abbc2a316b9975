// The screen of every space company on its own canvas above the main screens, with 6 stage
// points, and the row template of such a business in the portfolio's list.
#include "scenes/screens/space_agency_screen.h"

#include "companies/space_agency/space_agency_screen.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/staged_business_screen.h"

namespace scenes {

std::unique_ptr<Companies::SpaceAgencyFamily> BuildSpaceAgencyScreen(MainSceneParts& parts) {
  ui::Canvas& canvas = build::MakeCanvas(*parts.scene, "SpaceAgencyScreen", kBusinessScreenSortingOrder);
  auto& screen = canvas.gameObject().AddComponent<Screens::SpaceAgencyScreen>();
  BuildStagedBusinessScreen(parts, screen, 6);
  return std::make_unique<Companies::SpaceAgencyFamily>(StagedBusinessRowTemplate<Companies::MySpaceAgencyCompany>("SpaceAgencyRow"), &screen);
}

}  // namespace scenes

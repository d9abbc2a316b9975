#pragma once
// The space company kind in the main scene: its screen and row template.
#include <memory>

#include "companies/space_agency/space_agency_family.h"

namespace scenes {

struct MainSceneParts;

std::unique_ptr<Companies::SpaceAgencyFamily> BuildSpaceAgencyScreen(MainSceneParts& parts);

}  // namespace scenes

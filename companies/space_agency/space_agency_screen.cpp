/*
 * Hands the space company and its configuration to the staged screen's Show, which takes the
 * general types.
 */
#include "companies/space_agency/space_agency_screen.h"

#include "companies/space_agency/my_space_agency_company.h"

namespace Screens {

void SpaceAgencyScreen::Initialize(const Companies::SpaceAgencyConfig* config,
                                   Companies::MySpaceAgencyCompany* myCompany) {
  Show(config, myCompany);
}

}  // namespace Screens

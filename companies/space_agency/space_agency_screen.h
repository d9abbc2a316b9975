#pragma once
// The one screen of every space company: seven levels, six points. The portfolio shows its
// object and calls Initialize with the business the player opened; its rewards are OnAdComplete
// ("space_agency_skip_upgrade_timer") and OnAdCompleteIncreaseIncome ("space_agency_income_booster").
#include "companies/staged/staged_business_screen.h"

namespace Companies {
class SpaceAgencyConfig;
class MySpaceAgencyCompany;
}  // namespace Companies

namespace Screens {

class SpaceAgencyScreen : public StagedBusinessScreen {
 public:
  void Initialize(const Companies::SpaceAgencyConfig* config, Companies::MySpaceAgencyCompany* myCompany);
  // As the business family opens it; the space company has no star variants.
  void Initialize(const Companies::SpaceAgencyConfig* config, Companies::MySpaceAgencyCompany* myCompany,
                  int /*idForStars*/) {
    Initialize(config, myCompany);
  }
};

}  // namespace Screens

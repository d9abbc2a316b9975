#pragma once
// The one screen of every clothing brand and holding company: five levels, four points. The
// portfolio shows its object and calls Initialize with the business the player opened; its
// rewards are OnAdComplete ("clothing_holding_skip_upgrade_timer") and OnAdCompleteIncreaseIncome
// ("clothing_holding_income_booster").
#include "companies/staged/staged_business_screen.h"

namespace Companies {
class ClothingHoldingConfig;
class MyClothingHoldingCompany;
}  // namespace Companies

namespace Screens {

class ClothingHoldingScreen : public StagedBusinessScreen {
 public:
  void Initialize(const Companies::ClothingHoldingConfig* config, Companies::MyClothingHoldingCompany* myCompany);
  // As the business family opens it; these kinds have no star variants.
  void Initialize(const Companies::ClothingHoldingConfig* config, Companies::MyClothingHoldingCompany* myCompany,
                  int /*idForStars*/) {
    Initialize(config, myCompany);
  }
};

}  // namespace Screens

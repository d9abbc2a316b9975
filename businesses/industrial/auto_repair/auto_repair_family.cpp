/*
 * Sets up the car repair family on the shared family template: one configuration id for its
 * records and one trophy for a purchase.
 */
#include "businesses/industrial/auto_repair/auto_repair_family.h"

#include <utility>

#include "businesses/industrial/auto_repair/auto_repair_screen.h"

namespace Companies {

// Pairs with the extern declaration in the header; the instantiation sits here, where the screen's
// full type is included.
template class BusinessFamilyOf<MyAutoRepairCompany, AutoRepairConfig, SaveWrappers::RepairListWrapper,
                                Screens::AutoRepairScreen>;

AutoRepairFamily::AutoRepairFamily(engine::Prefab businessTemplate, Screens::AutoRepairScreen* screen)
    : AutoRepairFamilyBase(kConfigIds, std::move(businessTemplate), screen) {}

std::string_view AutoRepairFamily::ConfigIdOf(const Record& /*record*/, std::string& /*problem*/) const {
  return kConfigIds[0];
}

void AutoRepairFamily::ReachPurchaseAchievements(MyCompanies& portfolio, const BusinessConfig& /*config*/) {
  portfolio.ReachAchievement(TrophyType::OpenAutoRepair, false);
}

}  // namespace Companies

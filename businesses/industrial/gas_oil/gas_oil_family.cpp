/*
 * Instantiates the shared family template once for the whole program and fills in what this kind
 * decides for itself: its configuration and its purchase achievement.
 */
#include "businesses/industrial/gas_oil/gas_oil_family.h"

#include <utility>

#include "businesses/industrial/gas_oil/gas_and_oil_screen.h"

namespace Companies {

template class BusinessFamilyOf<MyGasAndOilCompany, GasAndOilConfig, SaveWrappers::GasOilListWrapper,
                                Screens::GasAndOilScreen>;

GasOilFamily::GasOilFamily(engine::Prefab businessTemplate, Screens::GasAndOilScreen* screen)
    : GasOilFamilyBase(kConfigIds, std::move(businessTemplate), screen) {}

// Neither the record nor the problem text is touched: every saved business maps to the one id.
std::string_view GasOilFamily::ConfigIdOf(const Record& /*record*/, std::string& /*problem*/) const {
  return kConfigIds[0];
}

void GasOilFamily::ReachPurchaseAchievements(MyCompanies& portfolio, const BusinessConfig& /*config*/) {
  portfolio.ReachAchievement(TrophyType::OpenGasAndOil, false);
}

}  // namespace Companies

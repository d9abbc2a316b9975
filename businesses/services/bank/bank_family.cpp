/*
 * Gives the generic family its bank answers: one configuration id for whatever record is asked
 * about, and one trophy for a purchase.
 */
#include "businesses/services/bank/bank_family.h"

#include <utility>

#include "businesses/services/bank/bank_screen.h"

namespace Companies {

// The single instantiation that the header's extern declaration relies on; it stands here because
// this file includes the full screen type.
template class BusinessFamilyOf<MyBankCompany, BankConfig, SaveWrappers::BankListWrapper, Screens::BankScreen>;

BankFamily::BankFamily(engine::Prefab businessTemplate, Screens::BankScreen* screen)
    : BankFamilyBase(kConfigIds, std::move(businessTemplate), screen) {}

std::string_view BankFamily::ConfigIdOf(const Record& /*record*/, std::string& /*problem*/) const {
  return kConfigIds[0];
}

void BankFamily::ReachPurchaseAchievements(MyCompanies& portfolio, const BusinessConfig& /*config*/) {
  portfolio.ReachAchievement(TrophyType::OpenBank, false);
}

}  // namespace Companies

/*
 * Binds the generic business family to salons, factories and stores. Purchases and restores go
 * through one helper that reports the salon trophy, while a saved record is mapped to a
 * configuration id and checked for its star variant. Problems are returned as text for the caller
 * to handle.
 */
#include "companies/store_fabric_salon/store_fabric_salon_family.h"

#include <utility>

#include "companies/store_fabric_salon/store_fabric_salon_screen.h"

namespace Companies {

// The header declares this instantiation extern, so its definition has to be here, where the
// screen's full type is included.
template class BusinessFamilyOf<MyStoreFabricSalonCompany, StoreFabricSalonSO, SaveWrappers::SFSListWrapper,
                                Screens::StoreFabricSalonScreen>;

namespace {

constexpr int kLastStarVariant = static_cast<int>(StarCount::ThreeStars);

void ReachSalonTrophy(MyCompanies& portfolio, const BusinessConfig& config) {
  if (config.BusinessType == BusinessType::Salon) portfolio.ReachAchievement(TrophyType::OpenSalon, true);
}

}  // namespace

StoreFabricSalonFamily::StoreFabricSalonFamily(engine::Prefab businessTemplate,
                                               Screens::StoreFabricSalonScreen* screen)
    : StoreFabricSalonFamilyBase(kConfigIds, std::move(businessTemplate), screen) {}

std::string_view StoreFabricSalonFamily::ConfigIdOf(const Record& record, std::string& problem) const {
  switch (static_cast<BusinessType>(record.BusinessType)) {
    case BusinessType::Salon:
      return "Salon";
    // The id is "Fabric", as listed in kConfigIds, although the enumerator is Factory.
    case BusinessType::Factory:
      return "Fabric";
    case BusinessType::Store:
      return "Store";
    default:
      // Only this branch writes problem; the known kinds leave the caller's string as it was.
      problem = base::StrFormat("'{0}' has the kind {1}, which has no configuration",
                                record.BusinessData.CompanyName, record.BusinessType);
      return {};
  }
}

std::string StoreFabricSalonFamily::RecordProblem(const Record& record) const {
  // Ids 0 to 2 pass with an empty string, which means no problem; 3 or -1 yields the message.
  if (record.IdForStars >= 0 && record.IdForStars <= kLastStarVariant) return {};
  return base::StrFormat("'{0}' has the star variant {1}, which does not exist",
                         record.BusinessData.CompanyName, record.IdForStars);
}

void StoreFabricSalonFamily::ReachPurchaseAchievements(MyCompanies& portfolio, const BusinessConfig& config) {
  ReachSalonTrophy(portfolio, config);
}

void StoreFabricSalonFamily::ReachRestoreAchievements(MyCompanies& portfolio, const BusinessConfig& config) {
  ReachSalonTrophy(portfolio, config);
}

}  // namespace Companies

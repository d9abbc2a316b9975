/*
 * Connects clothing brands and holding companies to the shared business family: builds it with
 * their two asset ids and maps a saved record's kind number to one of them.
 */
#include "companies/clothing_holding/clothing_holding_family.h"

#include <utility>

#include "companies/clothing_holding/clothing_holding_screen.h"

namespace Companies {

// The header declares this instantiation extern, so the members are emitted here; without this
// line, code using the header would not link.
template class BusinessFamilyOf<MyClothingHoldingCompany, ClothingHoldingConfig,
                                SaveWrappers::ClothingHoldingListWrapper, Screens::ClothingHoldingScreen>;

ClothingHoldingFamily::ClothingHoldingFamily(engine::Prefab businessTemplate, Screens::ClothingHoldingScreen* screen)
    : ClothingHoldingFamilyBase(kConfigIds, std::move(businessTemplate), screen) {}

std::string_view ClothingHoldingFamily::ConfigIdOf(const Record& record, std::string& problem) const {
  switch (static_cast<BusinessType>(record.BusinessType)) {
    case BusinessType::ClothingBrand:
      return kConfigIds[0];
    case BusinessType::HoldingCompany:
      return kConfigIds[1];
    default:
      problem = base::StrFormat("'{0}' has the kind {1}, which is neither a clothing brand nor a holding company",
                                record.BusinessData.CompanyName, record.BusinessType);
      // The empty id goes together with the filled problem text.
      return {};
  }
}

}  // namespace Companies

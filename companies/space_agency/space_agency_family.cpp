/*
 * Supplies the space company's configuration id and holds the one instantiation of its family
 * template.
 */
#include "companies/space_agency/space_agency_family.h"

#include <utility>

#include "companies/space_agency/space_agency_screen.h"

namespace Companies {

// Matches the extern declaration in the header; without it the template's members would be missing
// at link time.
template class BusinessFamilyOf<MySpaceAgencyCompany, SpaceAgencyConfig, SaveWrappers::SpaceAgencyListWrapper,
                                Screens::SpaceAgencyScreen>;

SpaceAgencyFamily::SpaceAgencyFamily(engine::Prefab businessTemplate, Screens::SpaceAgencyScreen* screen)
    : SpaceAgencyFamilyBase(kConfigIds, std::move(businessTemplate), screen) {}

// One kind, one configuration.
std::string_view SpaceAgencyFamily::ConfigIdOf(const Record& /*record*/, std::string& /*problem*/) const {
  return kConfigIds[0];
}

}  // namespace Companies

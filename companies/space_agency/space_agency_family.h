/*
 * Fits the general family template to the space company by naming its business, configuration,
 * record list and screen types. What remains here is the identity of the family: its order, save
 * key and configuration id.
 */
#pragma once
// The space company family: businesses of MySpaceAgencyCompany, made by their merger, shown on
// one screen and saved in "SpaceAgencyData".
#include <array>
#include <string>
#include <string_view>

#include "companies/portfolio/business_family_of.h"
#include "companies/space_agency/my_space_agency_company.h"

namespace Screens {
class SpaceAgencyScreen;
}

namespace Companies {

using SpaceAgencyFamilyBase = BusinessFamilyOf<MySpaceAgencyCompany, SpaceAgencyConfig,
                                               SaveWrappers::SpaceAgencyListWrapper, Screens::SpaceAgencyScreen>;
// Keeps including files from instantiating the template themselves; its arguments must stay the
// same as in the source file's definition.
extern template class BusinessFamilyOf<MySpaceAgencyCompany, SpaceAgencyConfig, SaveWrappers::SpaceAgencyListWrapper,
                                       Screens::SpaceAgencyScreen>;

class SpaceAgencyFamily : public SpaceAgencyFamilyBase {
 public:
  static constexpr std::array<std::string_view, 1> kConfigIds{"SpaceAgency"};
  // Public because the typed save and load pair uses the same key.
  static constexpr std::string_view kSaveKey = "SpaceAgencyData";

  SpaceAgencyFamily(engine::Prefab businessTemplate, Screens::SpaceAgencyScreen* screen);

  FamilyOrder Order() const override { return FamilyOrder::SpaceAgency; }
  std::string_view SaveKey() const override { return kSaveKey; }
  bool InCatalog() const override { return false; }

 protected:
  std::string_view ConfigIdOf(const Record& record, std::string& problem) const override;
};

}  // namespace Companies

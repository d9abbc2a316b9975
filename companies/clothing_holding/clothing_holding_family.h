#pragma once
// The clothing brand and holding company family: businesses of MyClothingHoldingCompany, made by
// their mergers, shown on one screen and saved in "ClothingHoldingData". A record picks its
// configuration by its BusinessType (3 clothing brand, 4 holding company).
#include <array>
#include <string>
#include <string_view>

#include "companies/clothing_holding/my_clothing_holding_company.h"
#include "companies/portfolio/business_family_of.h"

namespace Screens {
class ClothingHoldingScreen;
}

namespace Companies {

using ClothingHoldingFamilyBase =
    BusinessFamilyOf<MyClothingHoldingCompany, ClothingHoldingConfig, SaveWrappers::ClothingHoldingListWrapper,
                     Screens::ClothingHoldingScreen>;
extern template class BusinessFamilyOf<MyClothingHoldingCompany, ClothingHoldingConfig,
                                       SaveWrappers::ClothingHoldingListWrapper, Screens::ClothingHoldingScreen>;

class ClothingHoldingFamily : public ClothingHoldingFamilyBase {
 public:
  static constexpr std::array<std::string_view, 2> kConfigIds{"ClothingBrand", "HoldingCompany"};
  static constexpr std::string_view kSaveKey = "ClothingHoldingData";

  ClothingHoldingFamily(engine::Prefab businessTemplate, Screens::ClothingHoldingScreen* screen);

  FamilyOrder Order() const override { return FamilyOrder::ClothingHolding; }
  std::string_view SaveKey() const override { return kSaveKey; }
  bool InCatalog() const override { return false; }

 protected:
  std::string_view ConfigIdOf(const Record& record, std::string& problem) const override;
};

}  // namespace Companies

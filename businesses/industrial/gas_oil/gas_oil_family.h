/*
 * Binds the generic family template to this kind's business, configuration, save wrapper and
 * screen, and overrides the points where the kind has its own answer: order, save key, JSON
 * layout, config id and achievement.
 */
#pragma once
// The oil and gas family: businesses of MyGasAndOilCompany, made from one row template, shown on
// one screen and saved in "GasOilData" (compact).
#include <array>
#include <string>
#include <string_view>

#include "businesses/industrial/gas_oil/gas_oil_records.h"
#include "businesses/industrial/gas_oil/my_gas_and_oil_company.h"
#include "companies/portfolio/business_family_of.h"

namespace Screens {
class GasAndOilScreen;
}

namespace Companies {

using GasOilFamilyBase =
    BusinessFamilyOf<MyGasAndOilCompany, GasAndOilConfig, SaveWrappers::GasOilListWrapper, Screens::GasAndOilScreen>;
// Stops including files from instantiating the template themselves, since the screen is only
// forward declared here; gas_oil_family.cpp holds the one instantiation.
extern template class BusinessFamilyOf<MyGasAndOilCompany, GasAndOilConfig, SaveWrappers::GasOilListWrapper,
                                       Screens::GasAndOilScreen>;

class GasOilFamily : public GasOilFamilyBase {
 public:
  static constexpr std::array<std::string_view, 1> kConfigIds{"GasAndOil"};
  static constexpr std::string_view kSaveKey = "GasOilData";

  GasOilFamily(engine::Prefab businessTemplate, Screens::GasAndOilScreen* screen);

  FamilyOrder Order() const override { return FamilyOrder::GasAndOil; }
  std::string_view SaveKey() const override { return kSaveKey; }
  void ReachPurchaseAchievements(MyCompanies& portfolio, const BusinessConfig& config) override;

 protected:
  // Agrees with the false that SaveGasOilData passes for the same key.
  bool SavesIndented() const override { return false; }
  std::string_view ConfigIdOf(const Record& record, std::string& problem) const override;
};

}  // namespace Companies

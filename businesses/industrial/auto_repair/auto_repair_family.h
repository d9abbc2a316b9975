/*
 * Plugs car repair types into the shared family template and supplies what differs: order, save
 * key, configuration id and trophy.
 */
#pragma once
// The car repair family: businesses of MyAutoRepairCompany, made from one row template, shown on
// one screen and saved in "RepairKey" (compact).
#include <array>
#include <string>
#include <string_view>

#include "businesses/industrial/auto_repair/auto_repair_records.h"
#include "businesses/industrial/auto_repair/my_auto_repair_company.h"
#include "companies/portfolio/business_family_of.h"

namespace Screens {
class AutoRepairScreen;
}

namespace Companies {

using AutoRepairFamilyBase =
    BusinessFamilyOf<MyAutoRepairCompany, AutoRepairConfig, SaveWrappers::RepairListWrapper, Screens::AutoRepairScreen>;
// Keeps files that include this header from instantiating the template themselves, so the forward
// declaration of the screen is enough for them.
extern template class BusinessFamilyOf<MyAutoRepairCompany, AutoRepairConfig, SaveWrappers::RepairListWrapper,
                                       Screens::AutoRepairScreen>;

class AutoRepairFamily : public AutoRepairFamilyBase {
 public:
  // The constructor hands over the whole array, and ConfigIdOf answers with element 0, so it must
  // never be empty.
  static constexpr std::array<std::string_view, 1> kConfigIds{"AutoRepair"};
  // SaveRepairData and LoadRepairData use this constant too, which keeps both routes on one key.
  static constexpr std::string_view kSaveKey = "RepairKey";

  AutoRepairFamily(engine::Prefab businessTemplate, Screens::AutoRepairScreen* screen);

  FamilyOrder Order() const override { return FamilyOrder::AutoRepair; }
  std::string_view SaveKey() const override { return kSaveKey; }
  void ReachPurchaseAchievements(MyCompanies& portfolio, const BusinessConfig& config) override;

 protected:
  bool SavesIndented() const override { return false; }
  std::string_view ConfigIdOf(const Record& record, std::string& problem) const override;
};

}  // namespace Companies

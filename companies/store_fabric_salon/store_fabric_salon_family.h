#pragma once
// The store, factory and salon family: businesses of MyStoreFabricSalonCompany in their star
// variants, made from one row template, shown on one screen and saved in "StoreFabricaSalonData".
// A record picks its configuration by its BusinessType (0 salon, 1 factory, 2 store).
#include <array>
#include <string>
#include <string_view>

#include "companies/portfolio/business_family_of.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "companies/store_fabric_salon/store_fabric_salon_records.h"

namespace Screens {
class StoreFabricSalonScreen;
}

namespace Companies {

using StoreFabricSalonFamilyBase =
    BusinessFamilyOf<MyStoreFabricSalonCompany, StoreFabricSalonSO, SaveWrappers::SFSListWrapper,
                     Screens::StoreFabricSalonScreen>;
extern template class BusinessFamilyOf<MyStoreFabricSalonCompany, StoreFabricSalonSO,
                                       SaveWrappers::SFSListWrapper, Screens::StoreFabricSalonScreen>;

class StoreFabricSalonFamily : public StoreFabricSalonFamilyBase {
 public:
  // The configurations, bound under these ids and listed in the catalog in this order.
  static constexpr std::array<std::string_view, 3> kConfigIds{"Salon", "Store", "Fabric"};
  static constexpr std::string_view kSaveKey = "StoreFabricaSalonData";

  StoreFabricSalonFamily(engine::Prefab businessTemplate, Screens::StoreFabricSalonScreen* screen);

  FamilyOrder Order() const override { return FamilyOrder::StoreFabricSalon; }
  std::string_view SaveKey() const override { return kSaveKey; }
  bool CountsAfterEachRecord() const override { return true; }
  void ReachPurchaseAchievements(MyCompanies& portfolio, const BusinessConfig& config) override;
  void ReachRestoreAchievements(MyCompanies& portfolio, const BusinessConfig& config) override;

 protected:
  std::string_view ConfigIdOf(const Record& record, std::string& problem) const override;
  std::string RecordProblem(const Record& record) const override;
};

}  // namespace Companies

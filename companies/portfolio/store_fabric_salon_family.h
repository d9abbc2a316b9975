#pragma once
// The store, factory and salon family: businesses of MyStoreFabricSalonCompany in their star
// variants, made from one row template, shown on one screen and saved in "StoreFabricaSalonData".
// A record picks its configuration by its BusinessType (0 salon, 1 factory, 2 store).
#include <string>
#include <string_view>
#include <vector>

#include "companies/portfolio/business_family.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace Screens {
class StoreFabricSalonScreen;
}

namespace Companies {

class StoreFabricSalonSO;

class StoreFabricSalonFamily : public BusinessFamily {
 public:
  StoreFabricSalonFamily(engine::Prefab businessTemplate, Screens::StoreFabricSalonScreen* screen);

  FamilyOrder Order() const override { return FamilyOrder::StoreFabricSalon; }
  std::string_view SaveKey() const override { return "StoreFabricaSalonData"; }
  // The configurations bound as "Store", "Fabric" and "Salon", and the save service.
  void Construct(di::Container& container) override;
  bool Creates(const BusinessConfig& config) const override;
  bool Holds(const MyCompany& company) const override;
  MyCompany* Create(MyCompanies& portfolio, const BusinessConfig& config, const std::string& name, int id,
                    int idForStars) override;
  bool Restore(MyCompanies& portfolio) override;
  bool Save(Services::SaveDataService& saveDataService, const std::vector<MyCompany*>& companies) override;
  engine::GameObject* OpenScreen(const BusinessConfig& config, MyCompany& company, int idForStars) override;
  bool CountsAfterEachRecord() const override { return true; }
  void ReachPurchaseAchievements(MyCompanies& portfolio, const BusinessConfig& config) override;
  void ReachRestoreAchievements(MyCompanies& portfolio, const BusinessConfig& config) override;

 private:
  // The configuration a record's BusinessType selects; null for another value or a missing asset.
  const StoreFabricSalonSO* ConfigOfRecord(int businessType) const;

  engine::Prefab _template;
  engine::Ref<Screens::StoreFabricSalonScreen> _screen;
  Services::SaveDataService* _saveDataService = nullptr;
  const StoreFabricSalonSO* _storeConfig = nullptr;
  const StoreFabricSalonSO* _fabricConfig = nullptr;
  const StoreFabricSalonSO* _salonConfig = nullptr;
};

}  // namespace Companies

/*
 * Makes, restores, saves and shows the businesses that share MyStoreFabricSalonCompany, for the
 * portfolio that calls in. Construct has to run before Restore, which needs the save service and
 * the three configurations it resolves. A new business and a restored one both start as a row from
 * the same template, and a row that fails a later check is handed back to the portfolio to
 * discard. Casts to the family's own classes guard the general types that the portfolio passes in.
 */
#include "companies/portfolio/store_fabric_salon_family.h"

#include <utility>

#include "companies/portfolio/my_companies.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "companies/store_fabric_salon/store_fabric_salon_save.h"
#include "companies/store_fabric_salon/store_fabric_salon_screen.h"
#include "core/save/save_data_service.h"
#include "platform/base/strformat.h"

namespace Companies {

namespace {

// The highest variant a saved record may carry; Restore accepts 0 up to this value.
constexpr int kLastStarVariant = static_cast<int>(StarCount::ThreeStars);

void ReachSalonTrophy(MyCompanies& portfolio, const BusinessConfig& config) {
  // Purchase and restore both come through here, so a loaded salon reaches the trophy as well;
  // stores and factories do nothing.
  if (config.BusinessType == BusinessType::Salon) portfolio.ReachAchievement(TrophyType::OpenSalon, true);
}

}  // namespace

StoreFabricSalonFamily::StoreFabricSalonFamily(engine::Prefab businessTemplate,
                                               Screens::StoreFabricSalonScreen* screen)
    : _template(std::move(businessTemplate)), _screen(screen) {}

void StoreFabricSalonFamily::Construct(di::Container& container) {
  // Restore tests the service for null, and a null configuration costs only the records of its
  // kind.
  _saveDataService = container.TryResolve<Services::SaveDataService>();
  _storeConfig = container.TryResolve<StoreFabricSalonSO>("Store");
  _fabricConfig = container.TryResolve<StoreFabricSalonSO>("Fabric");
  _salonConfig = container.TryResolve<StoreFabricSalonSO>("Salon");
}

bool StoreFabricSalonFamily::Creates(const BusinessConfig& config) const {
  // The class of the asset decides, not its BusinessType, so one test covers all three kinds.
  return dynamic_cast<const StoreFabricSalonSO*>(&config) != nullptr;
}

bool StoreFabricSalonFamily::Holds(const MyCompany& company) const {
  return dynamic_cast<const MyStoreFabricSalonCompany*>(&company) != nullptr;
}

MyCompany* StoreFabricSalonFamily::Create(MyCompanies& portfolio, const BusinessConfig& config,
                                          const std::string& name, int id, int idForStars) {
  MyCompany* made = portfolio.MakeBusiness(_template);
  // The row already exists at this point, so each failure below must discard it before returning
  // null.
  auto* company = dynamic_cast<MyStoreFabricSalonCompany*>(made);
  if (!company) {
    if (made) portfolio.DiscardBusiness(*made, "the store, factory and salon template makes another class");
    return nullptr;
  }
  company->Initialize(&config, name, id, idForStars);
  // The kind refuses what it cannot make (and says why); it then has no configuration.
  if (!company->CurrentConfig) {
    portfolio.DiscardBusiness(*company,
                              base::StrFormat("a business of star variant {0} cannot be made", idForStars));
    return nullptr;
  }
  return company;
}

const StoreFabricSalonSO* StoreFabricSalonFamily::ConfigOfRecord(int businessType) const {
  // A saved number that matches no kind, such as 7, lands in the default case and gives null.
  switch (static_cast<BusinessType>(businessType)) {
    case BusinessType::Salon:
      return _salonConfig;
    case BusinessType::Factory:
      return _fabricConfig;
    case BusinessType::Store:
      return _storeConfig;
    default:
      return nullptr;
  }
}

bool StoreFabricSalonFamily::Restore(MyCompanies& portfolio) {
  // False here and below means nothing was restored: no service, or no list could be loaded.
  if (!_saveDataService) return false;
  const auto list = Services::LoadStoreFabricSalonData(*_saveDataService);
  if (!list) return false;
  for (const SaveWrappers::StoreFabricSalonData& record : list->StoreFabricSalonData) {
    const std::string& name = record.BusinessData.CompanyName;
    // Looked up early but judged only after the template check: a wrong template ends the whole
    // restore, a bad record loses only its own business.
    const StoreFabricSalonSO* config = ConfigOfRecord(record.BusinessType);
    MyCompany* made = portfolio.MakeBusiness(_template);
    auto* company = dynamic_cast<MyStoreFabricSalonCompany*>(made);
    // A template that makes no business of the family restores nothing and keeps the file.
    if (!company) {
      if (made) portfolio.DiscardBusiness(*made, "the store, factory and salon template makes another class");
      return false;
    }
    // The order matters: the configuration and the star variant are checked before
    // InitializeFromData gets them, so a variant of -1 is discarded without reaching it.
    if (!config) {
      portfolio.DiscardBusiness(
          *company,
          base::StrFormat("'{0}' has the kind {1}, which has no configuration", name, record.BusinessType));
    } else if (record.IdForStars < 0 || record.IdForStars > kLastStarVariant) {
      portfolio.DiscardBusiness(
          *company,
          base::StrFormat("'{0}' has the star variant {1}, which does not exist", name, record.IdForStars));
    } else if (!company->InitializeFromData(config, record)) {
      portfolio.DiscardBusiness(*company, base::StrFormat("'{0}' cannot be restored", name));
    } else {
      // Only a fully initialized business is adopted; the portfolio gets the configuration and
      // variant it was restored with.
      portfolio.AdoptRestoredBusiness(*this, *company, *config, record.IdForStars);
    }
  }
  // True also for an empty list or when single records were discarded.
  return true;
}

bool StoreFabricSalonFamily::Save(Services::SaveDataService& saveDataService,
                                  const std::vector<MyCompany*>& companies) {
  return Services::SaveStoreFabricSalonData(saveDataService, companies);
}

engine::GameObject* StoreFabricSalonFamily::OpenScreen(const BusinessConfig& config, MyCompany& company,
                                                       int idForStars) {
  const auto* sfsConfig = dynamic_cast<const StoreFabricSalonSO*>(&config);
  auto* business = dynamic_cast<MyStoreFabricSalonCompany*>(&company);
  // All three are checked before the screen is activated, so a refused call leaves it as it was.
  if (!_screen || !sfsConfig || !business) return nullptr;
  _screen->gameObject().SetActive(true);
  _screen->Initialize(sfsConfig, business, idForStars);
  return &_screen->gameObject();
}

void StoreFabricSalonFamily::ReachPurchaseAchievements(MyCompanies& portfolio, const BusinessConfig& config) {
  ReachSalonTrophy(portfolio, config);
}

void StoreFabricSalonFamily::ReachRestoreAchievements(MyCompanies& portfolio, const BusinessConfig& config) {
  ReachSalonTrophy(portfolio, config);
}

}  // namespace Companies

/*
 * Evaluates the merger recipes against the businesses owned. Each check picks the best candidate
 * for every ingredient, tells the card which businesses were picked, and lets the card compare
 * them with its requirements and the wallet's answer. The card keeps the thresholds and shows the
 * outcome, while the choice of candidates is made here. Awake stores each check in its card, so a
 * purchase can run the same recipe again on the portfolio as it is then.
 */
#include "companies/mergers/company_merger.h"

#include "assets/stocks/my_shares.h"
#include "companies/capabilities.h"
#include "companies/my_company.h"
#include "companies/portfolio/my_companies.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "economy/wallet/player_wallet.h"

namespace Companies {

namespace {

// Stands in for an absent portfolio, so a recipe still runs, finds no ingredients and updates its
// card. It is static because callers keep a reference to it.
const std::vector<MyCompany*>& NoBusinesses() {
  static const std::vector<MyCompany*> none;
  return none;
}

// The business of the highest level among those `accepts` takes; among equals the first.
template <class Accepts>
const MyCompany* HighestLevel(const std::vector<MyCompany*>& owned, Accepts accepts) {
  const MyCompany* best = nullptr;
  // Only a strictly higher level replaces the best so far: levels 2, 4, 4 give the second
  // business. Null comes back when nothing is accepted.
  for (const MyCompany* company : owned)
    if (accepts(*company) && (!best || company->CompanyLevel > best->CompanyLevel)) best = company;
  return best;
}

// A store, factory or salon of that kind and, when given, that star variant.
auto StoreFabricSalon(BusinessType type, int idForStars) {
  // Captures by value, since the returned predicate outlives this call's parameters. A negative
  // idForStars accepts every star variant; otherwise the index counts from 0, so 2 means three
  // stars.
  return [type, idForStars](const MyCompany& company) {
    const auto* sfs = dynamic_cast<const MyStoreFabricSalonCompany*>(&company);
    const StoreFabricSalonSO* config = sfs ? sfs->StoreFabricSalonConfig() : nullptr;
    return config && config->BusinessType == type && (idForStars < 0 || sfs->IdForStars == idForStars);
  };
}

// The chosen fleet with its two counts; a null company with zero counts means that no fleet
// qualified.
struct Fleet {
  const MyCompany* company = nullptr;
  int longDistance = 0;
  int city = 0;
};

// The first fleet with at least those counts of both vehicle types.
Fleet FirstQualifyingFleet(const std::vector<MyCompany*>& owned, int longDistance, int city) {
  for (const MyCompany* company : owned) {
    const auto* fleet = CapabilityOf<IFleetCarCounts>(*company);
    if (!fleet) continue;
    const int longCount = fleet->GetCarCountByType(TypeOfTransport::LongDistance);
    const int cityCount = fleet->GetCarCountByType(TypeOfTransport::City);
    // One fleet must meet both counts by itself. If 5 and 3 are needed, fleets with 5 and 0 and
    // with 0 and 3 do not add up, and a later one with 6 and 3 is taken.
    if (longCount >= longDistance && cityCount >= city) return {company, longCount, cityCount};
  }
  return {};
}

}  // namespace

void CompanyMerger::Construct(di::Container& container) {
  _myCompanies = container.TryResolve<MyCompanies>();
  _playerWallet = container.TryResolve<PlayerWallet>();
  _myShares = container.TryResolve<Items::MyShares>();
}

void CompanyMerger::Awake() {
  const auto give = [this](MergerCard* card, bool (CompanyMerger::*check)()) {
    // The card keeps this callback, so it holds an engine reference instead of a bare this and
    // answers false once the merger is gone.
    if (card) card->_recipeCheck = [merger = engine::Ref<CompanyMerger>(this), check] {
      return merger && (merger.get()->*check)();
    };
  };
  give(_plasticSurgery.get(), &CompanyMerger::CheckCanMergePlasticSurgery);
  give(_clothingBrand.get(), &CompanyMerger::CheckCanMergeClothingBrand);
  give(_holdingCompany.get(), &CompanyMerger::CheckCanMergeHoldingCompany);
  give(_spaceAgency.get(), &CompanyMerger::CheckCanMergeSpaceAgency);
}

bool CompanyMerger::CanPay(const MergerCard* card) const {
  // A missing card or wallet counts as being unable to pay.
  return card && _playerWallet && _playerWallet->CheckCanBuy(card->RequirePrice());
}

bool CompanyMerger::CheckCanBuyPlasticSurgery() const { return CanPay(_plasticSurgery.get()); }
bool CompanyMerger::CheckCanBuyClothingBrand() const { return CanPay(_clothingBrand.get()); }
bool CompanyMerger::CheckCanBuyHoldingCompany() const { return CanPay(_holdingCompany.get()); }
bool CompanyMerger::CheckCanBuySpaceAgency() const { return CanPay(_spaceAgency.get()); }

bool CompanyMerger::CheckCanMergePlasticSurgery() {
  PlasticSurgery* card = _plasticSurgery.get();
  if (!card) return false;
  const auto& owned = _myCompanies ? _myCompanies->MyBusinessCompanies() : NoBusinesses();
  const MyCompany* hospital = HighestLevel(owned, [](const MyCompany& company) {
    const auto* clinic = CapabilityOf<IClinic>(company);
    const ClinicConfig* config = clinic ? clinic->ClinicConfig() : nullptr;
    // Other clinic types share the capability, so the type decides: a level 5 vet clinic is passed
    // over for a level 1 hospital.
    return config && config->ClinicType == ClinicType::Hospital;
  });
  // The salon may be of any star variant, hence -1.
  const MyCompany* salon = HighestLevel(owned, StoreFabricSalon(BusinessType::Salon, -1));
  // The picks are recorded even when the requirements then fail, and a null marks an ingredient
  // that was not found.
  card->SetCompanies(hospital, salon);
  return card->CheckRequirements(hospital, salon, hospital ? hospital->CompanyLevel : 0,
                                 salon ? salon->CompanyLevel : 0, CheckCanBuyPlasticSurgery());
}

bool CompanyMerger::CheckCanMergeClothingBrand() {
  ClothingBrand* card = _clothingBrand.get();
  if (!card) return false;
  const auto& owned = _myCompanies ? _myCompanies->MyBusinessCompanies() : NoBusinesses();
  // Star indexes start at 0: 2 is the three-star store, and 0 on the next line is the one-star
  // factory.
  const MyCompany* store = HighestLevel(owned, StoreFabricSalon(BusinessType::Store, 2));
  const MyCompany* factory = HighestLevel(owned, StoreFabricSalon(BusinessType::Factory, 0));
  // The card's own thresholds select the fleet, so a smaller fleet is not reported as a near miss:
  // the card then gets null and zero counts.
  const Fleet fleet = FirstQualifyingFleet(owned, card->RequireNumLongDistanceCars(), card->RequireNumCityCars());
  card->SetCompanies(store, factory, fleet.company);
  return card->CheckRequirements(store, factory, fleet.company, fleet.longDistance, fleet.city,
                                 store ? store->CompanyLevel : 0, factory ? factory->CompanyLevel : 0,
                                 CheckCanBuyClothingBrand());
}

bool CompanyMerger::CheckCanMergeHoldingCompany() {
  HoldingCompany* card = _holdingCompany.get();
  if (!card) return false;
  const auto& owned = _myCompanies ? _myCompanies->MyBusinessCompanies() : NoBusinesses();
  // The bank of the highest level decides, not the one with the most funds.
  const MyCompany* bank = HighestLevel(owned, [](const MyCompany& company) { return Has<IBankFunds>(company); });
  // The bank was admitted by Has<IBankFunds>, so its capability is used without a null test. A
  // level 3 bank with 10 in funds is read here even if a level 2 bank holds 500.
  const float funds = bank ? CapabilityOf<IBankFunds>(*bank)->CurrentTotalFunds() : 0.0f;
  card->SetCompanies(bank);
  return card->CheckRequirements(bank, funds, _myShares ? _myShares->StockPortfolio() : 0.0f,
                                 CheckCanBuyHoldingCompany());
}

bool CompanyMerger::CheckCanMergeSpaceAgency() {
  SpaceAgency* card = _spaceAgency.get();
  if (!card) return false;
  const auto& owned = _myCompanies ? _myCompanies->MyBusinessCompanies() : NoBusinesses();
  // Construction firms are ranked by total earnings, not by level, because earnings are what this
  // recipe requires; on a tie the first one stays.
  const MyCompany* construction = nullptr;
  for (const MyCompany* company : owned)
    if (Has<IConstructionFirm>(*company) && (!construction || company->TotalEarning > construction->TotalEarning))
      construction = company;
  const MyCompany* factory = HighestLevel(owned, StoreFabricSalon(BusinessType::Factory, 1));
  const Fleet fleet = FirstQualifyingFleet(owned, card->RequireNumLongDistanceCars(), card->RequireNumCityCars());
  card->SetCompanies(construction, factory, fleet.company);
  return card->CheckRequirements(construction, factory, fleet.company,
                                 construction ? construction->TotalEarning : 0.0f, fleet.longDistance, fleet.city,
                                 factory ? factory->CompanyLevel : 0, CheckCanBuySpaceAgency());
}

bool CompanyMerger::HasAnyMerge() {
  // Every card is evaluated, whatever the ones before found.
  const bool plasticSurgery = CheckCanMergePlasticSurgery();
  const bool clothingBrand = CheckCanMergeClothingBrand();
  const bool holdingCompany = CheckCanMergeHoldingCompany();
  const bool spaceAgency = CheckCanMergeSpaceAgency();
  // The results are joined only now, because || placed between the calls would stop at the first
  // true one and leave the later cards with an old state.
  return plasticSurgery || clothingBrand || holdingCompany || spaceAgency;
}

}  // namespace Companies

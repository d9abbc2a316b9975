/*
 * Buys a merger: makes the combined business, charges for it and closes the businesses it is made
 * from. One of the AddCompanies methods first fills _companyList with ids, and BuyBusiness
 * replaces that list with the recipe's fresh answer when a recipe is set. Payment and closing come
 * after the new business is seen in the portfolio, so a creation that adds nothing leaves the
 * ingredients untouched.
 */
#include "companies/mergers/type_merge_screen.h"

#include <algorithm>

#include "companies/catalog/business_info_screen.h"
#include "companies/my_company.h"
#include "companies/portfolio/my_companies.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/log.h"

namespace Screens {

using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

void TypeMergeScreen::AddCompaniesForPlasticSurgery(int hospital, int salon) { _companyList = {hospital, salon}; }
void TypeMergeScreen::AddCompaniesForClothingBrand(int store, int factory, int delivery) {
  _companyList = {store, factory, delivery};
}
void TypeMergeScreen::AddCompaniesForHoldingCompany(int bank) { _companyList = {bank}; }
void TypeMergeScreen::AddCompaniesForSpaceAgency(int construction, int factory, int delivery) {
  _companyList = {construction, factory, delivery};
}

void TypeMergeScreen::BuyBusiness() {
  if (!CanBuy()) return;
  if (!_myCompanies) {
    engine::Log::Warning("[TypeMergeScreen] No portfolio in the scene: the merger can't be bought.");
    return;
  }
  // What was chosen when the card was evaluated may have been sold or changed since.
  if (_recipe) {
    // An empty answer also clears _recipeHolds, which keeps CanBuy false until SetRecipe is called
    // again.
    std::optional<std::vector<int>> ingredients = _recipe();
    if (!ingredients) {
      engine::Log::Warning("[TypeMergeScreen] the merger's requirements no longer hold; nothing is bought");
      _recipeHolds = false;
      CheckCanBuy();
      return;
    }
    _companyList = std::move(*ingredients);
  }
  SendBusinessOpened();
  // The merged business, its payment and the closing of its ingredients reach their files together.
  std::optional<Services::SaveDataService::TogetherScope> together;
  // Optional because the save service may be absent, and so that reset() can end the scope before
  // the callback and the screen changes run.
  if (_saveDataService) together.emplace(*_saveDataService);
  // Success is read from the portfolio's size: 4 before and 5 after goes on, 4 and 4 stops before
  // the payment.
  const size_t before = _myCompanies->MyBusinessCompanies().size();
  _myCompanies->Initialize(_currentConfig, _inputValue, _id);
  if (_myCompanies->MyBusinessCompanies().size() <= before) {
    engine::Log::WarningFormat("[TypeMergeScreen] no business of the kind {0} could be made; nothing is charged or closed",
                               std::string(_currentConfig->GetBusinessNameForEvent()));
    return;
  }
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_CAPITALIZATION);
  PayPrice();
  // The portfolio is searched afresh for each id, so no iterator is kept across a close signal; an
  // id no longer owned is passed over.
  for (const int id : _companyList) {
    const auto& owned = _myCompanies->MyBusinessCompanies();
    const auto it = std::find_if(owned.begin(), owned.end(),
                                 [id](const Companies::MyCompany* c) { return c->CompanyID == id; });
    if (it != owned.end())
      SignalBus<Companies::CloseBusinessArgs>::Fire(SignalNames::CLOSE_BUSINESS, Companies::CloseBusinessArgs(*it));
  }
  _companyList.clear();
  _myCompanies->SaveCompanies();
  _wallet->Save();
  together.reset();
  if (_onBusinessMerged) _onBusinessMerged();
  HideScreens();
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT,
                                          SignalArgs<TrophyType>(TrophyType::OpenMergeBusiness));
}

}  // namespace Screens

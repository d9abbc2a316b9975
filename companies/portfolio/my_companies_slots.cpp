// The portfolio's slots, catalog tiles, badge counts and the removal of sold or merged businesses.
#include <algorithm>
#include <exception>

#include "companies/catalog/business_creator.h"
#include "companies/catalog/start_new_business_screen.h"
#include "companies/catalog/type_variant_screen.h"
#include "companies/capabilities.h"
#include "companies/my_company.h"
#include "companies/portfolio/buy_slots_popup.h"
#include "companies/portfolio/my_companies.h"
#include "companies/portfolio/portfolio_save.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "core/ui/widgets.h"
#include "economy/income/income.h"
#include "economy/passive_income/passive_income.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/iap/iap_controller.h"
#include "monetisation/iap/product_configs.h"
#include "platform/base/strformat.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/sdk/analytics/analytics.h"

namespace Companies {

using AnalyticEvents::AnalyticEventNames;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

// A reference that is not set is ignored, so callers need no check of their own.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---- Catalog tiles and merger cards

void MyCompanies::InitializeBusinessCreatorButtons() {
  if (!_container || !_businessCreatorTemplate.build) return;
  // The tiles are built inside an active screen.
  if (_startNewBusinessScreen) _startNewBusinessScreen->gameObject().SetActive(true);
  // The sorting works on a list of plain pointers, which leaves the order of _businessConfigsList
  // untouched. That list goes on holding the configs.
  std::vector<const BusinessConfig*> catalog;
  for (const auto& config : _businessConfigsList)
    if (config) catalog.push_back(config.get());
  // Cheapest first. The stable sort keeps configs of equal price in their original order.
  std::stable_sort(catalog.begin(), catalog.end(),
                   [](const BusinessConfig* a, const BusinessConfig* b) { return a->Price < b->Price; });
  for (const BusinessConfig* config : catalog) {
    if (config->BusinessType == BusinessType::MMA && !IsMmaBusinessAvailable()) continue;
    // A kind that no family can make gets no tile, since it could not be opened; the rest of the
    // catalog is still built.
    if (!FamilyFor(*config)) {
      engine::Log::WarningFormat(
          "[MyCompanies] the catalog lists the kind {0}, which no business family makes",
          std::string(config->GetBusinessNameForEvent()));
      continue;
    }
    engine::GameObject& object =
        _container->InstantiatePrefab(_businessCreatorTemplate, _newBusinessesParentObject.get());
    BusinessCreator* tile = object.GetComponent<BusinessCreator>();
    // The component may sit on the root of the template or on one of its children.
    if (!tile) tile = object.GetComponentInChildren<BusinessCreator>(true);
    // All tiles share one template, so a further attempt would fail the same way. The useless
    // instance is destroyed and no more tiles are made.
    if (!tile) {
      engine::Log::Warning("[MyCompanies] the catalog tile template holds no BusinessCreator");
      engine::Destroy(&object);
      return;
    }
    _businessCreators.push_back(tile);
    // The simple screen is the default; a factory gets the screen with two variants and a store
    // the one with three.
    Screens::TypeVariantScreen* screen = _typeSimpleScreen.get();
    if (config->BusinessType == BusinessType::Factory) screen = _typeTwoVariantsScreen.get();
    if (config->BusinessType == BusinessType::Store) screen = _typeThreeVariantsScreen.get();
    tile->Initialize(config, screen, _purchasedBusinessTypes.contains(config->BusinessType),
                     _wallet ? _wallet->BalanceValue() : 0.0);
    // The tile is already in _businessCreators at this point, so a recount started by its badge
    // includes it.
    ListenToBadge(*tile, *tile, [this] { HandleNewBusinessNotification(); });
  }
  if (_startNewBusinessScreen) _startNewBusinessScreen->gameObject().SetActive(false);
}

void MyCompanies::InitializeBusinessMergers() {
  for (const engine::Ref<engine::Component>& member : _businessMergers) {
    engine::Component* component = member.get();
    // The members are held as general components. The cast passes over an empty reference and a
    // component without a badge alike.
    if (auto* card = dynamic_cast<INotifiable*>(component))
      ListenToBadge(*card, *component, [this] { HandleMergeNotificationChanged(); });
  }
  // Counts badges that were already lit before the listeners were attached.
  HandleMergeNotificationChanged();
}

// ---- Badge counts, each recounted from scratch

void MyCompanies::HandleNewBusinessNotification() {
  _newBusinessNotifications =
      static_cast<int>(std::count_if(_businessCreators.begin(), _businessCreators.end(),
                                     [](const BusinessCreator* t) { return t->IsNotificationActive(); }));
  // The icon disappears at zero, while the counter text is written in either case. The total is
  // sent last, after this count has its new value.
  SetShown(_startNewBusinessNotificationIcon, _newBusinessNotifications > 0);
  if (_newBusinessNotificationCounter)
    _newBusinessNotificationCounter->SetText(base::StrFormat("{0}", _newBusinessNotifications));
  UpdateTotalNotifications();
}

void MyCompanies::HandleMergeNotificationChanged() {
  // The previous count has to be dropped first, because the loop only adds. Members without a
  // badge are skipped, as in InitializeBusinessMergers.
  _mergeNotifications = 0;
  for (const engine::Ref<engine::Component>& member : _businessMergers)
    if (const auto* card = dynamic_cast<const INotifiable*>(member.get());
        card && card->IsNotificationActive())
      ++_mergeNotifications;
  SetShown(_mergeNotificationIcon, _mergeNotifications > 0);
  if (_mergeNotificationCounter)
    _mergeNotificationCounter->SetText(base::StrFormat("{0}", _mergeNotifications));
  UpdateTotalNotifications();
}

// Unlike the other two counts, this one has no icon or counter to draw here and only feeds the
// total.
void MyCompanies::HandleBusinessNotification() {
  _businessNotifications =
      static_cast<int>(std::count_if(_myBusinessCompanies.begin(), _myBusinessCompanies.end(),
                                     [](const MyCompany* c) { return c->IsNotificationActive(); }));
  UpdateTotalNotifications();
}

// The three recounts end here, so a change in one of them sends the combined number again.
void MyCompanies::UpdateTotalNotifications() {
  SignalBus<SignalArgs<int>>::Fire(SignalNames::TOTAL_BUSINESS_NOTIFICATIONS,
                                   SignalArgs<int>(TotalNotifications()));
}

// ---- Slots

void MyCompanies::UpdateButtonsVisibility() {
  // Calls that come before initialization change nothing on the screen.
  if (!_isInitialized) return;
  const bool slotFree = BusinessSlotsAvailable();
  SetShown(_startBusinessButton, slotFree);
  // The merger button has two forms, exactly one of which is requested at a time: the small one
  // beside the start button while a slot is free, the large one when all are taken.
  SetShown(_businessMergersButtonSmall, slotFree);
  SetShown(_businessMergersButtonLarge, !slotFree);
  if (Game::UI::Components::BubbleButton* bubble = _bubbleButton.get()) {
    // Played again only when it stopped, so a repeated update does not cut a pulse short.
    if (_numberOfBusinesses > 0) bubble->Stop();
    else if (!bubble->IsPlaying()) bubble->Play();
  }
  // The ad offer needs both an unused ad unlock and a controller that can serve it. With 2 of 2
  // unlocks used it is hidden.
  const bool adSlot = _curNumberOfBusinessUnlockByAds < _maxNumberOfBusinessUnlockByAds && _adsController &&
                      _adsController->IsIncreaseBusinessCountAvailable();
  SetShown(_addBusinessSlotByAds, adSlot);
  // The purchase is offered only when the ad is not, so the two buttons never show together. It
  // also stops once the overall slot limit is reached.
  const bool shopSlot = !adSlot && _maxNumberOfBusinesses < _maxNumberOfBusinessTotal && _iapController &&
                        _iapController->IsShopEnabled() && _iapController->IsBusinessSlotsAvailable();
  SetShown(_addBusinessSlotByBuy, shopSlot);
}

void MyCompanies::UpdateBusinessCounter() {
  if (!_businessCounter) return;
  // Shows free slots out of all slots: 5 slots with 2 businesses read as 3/5.
  _businessCounter->SetText(
      base::StrFormat("{0} {1}/{2}", loc::Localization::Current().GetText("Businesses.Main.FreeSlots"),
                      _maxNumberOfBusinesses - _numberOfBusinesses, _maxNumberOfBusinesses));
}

void MyCompanies::OnAdCompleteAddBusiness() {
  // Two counters rise: the unlocks used up, which limit further ad offers, and the slots
  // themselves. Both are changed before the refresh and the save, which read them.
  ++_curNumberOfBusinessUnlockByAds;
  ++_maxNumberOfBusinesses;
  UpdateButtonsVisibility();
  UpdateBusinessCounter();
  SaveBusinessSlots();
}

// Raises only the number of slots, so a purchase does not use up an ad unlock.
void MyCompanies::OnBoughtAddBusiness() {
  ++_maxNumberOfBusinesses;
  UpdateButtonsVisibility();
  UpdateBusinessCounter();
  SaveBusinessSlots();
}

void MyCompanies::SaveBusinessSlots() {
  Services::SaveBusinessSlots(*_saveDataService, _maxNumberOfBusinesses, _curNumberOfBusinessUnlockByAds);
}

void MyCompanies::OpenBuySlotsPopUp() {
  if (_analyticEventsService) {
    // Stays empty when there is no shop controller, no slot config or no known price; the event is
    // sent anyway.
    std::string price;
    if (_iapController && _businessSlotsConfig)
      price = _iapController->GetProductPrice(_businessSlotsConfig->AndroidProductId).value_or("");
    _analyticEventsService->LogEvent(
        AnalyticEventNames::SLOTS_OFFER_SHOWN,
        {{AnalyticEventNames::SLOTS_OFFER_SHOWN_PARAM_CURRENT_SLOTS, _numberOfBusinesses},
         {AnalyticEventNames::SLOTS_OFFER_SHOWN_PARAM_FREE_SLOTS,
          _maxNumberOfBusinesses - _numberOfBusinesses},
         {AnalyticEventNames::SLOTS_OFFER_SHOWN_PARAM_PRICE, price},
         {AnalyticEventNames::SLOTS_OFFER_SHOWN_PARAM_BALANCE, _wallet ? _wallet->BalanceValue() : 0.0}});
  }
  // The event above goes out even if there is no popup to open.
  if (!_slotsPopUp) return;
  _slotsPopUp->gameObject().SetActive(true);
  _slotsPopUp->OpenScreen(_maxNumberOfBusinesses);
}

// ---- Removal

void MyCompanies::RemoveBusinessFromMyCompanies(MyCompany* company) {
  const auto it = std::find(_myBusinessCompanies.begin(), _myBusinessCompanies.end(), company);
  // A null pointer or a business that is not in the list is ignored, so a second removal finds
  // nothing and cannot add the earnings twice.
  if (!company || it == _myBusinessCompanies.end()) return;
  // A sale or merger during an upgrade would otherwise keep the price of an upgrade that never ends.
  company->RefundUnfinishedUpgrades();
  // Leaving the list comes before the recounts and signals, which must see only the remaining
  // businesses. The object itself lives until the end of the method, so it can still be read
  // below.
  _myBusinessCompanies.erase(it);
  if (Has<ICarRepairShop>(*company)) {
    // Looks through the remaining businesses, since another repair shop keeps the fleets linked.
    // They are unlinked only when the last one goes.
    _hasAutoRepairCompany = std::any_of(_myBusinessCompanies.begin(), _myBusinessCompanies.end(),
                                        [](const MyCompany* c) { return Has<ICarRepairShop>(*c); });
    if (!_hasAutoRepairCompany) LinkFleetsToRepairShop(false);
  }
  TrackSellBusinessEvent(*company);
  // Moves the earnings to the sold share just as the business drops out of the sum, so
  // UpdateTotalEarnings still arrives at the same all-time total.
  EarningSoldBusinesses += company->TotalEarning;
  // The listener is detached while the business still exists.
  StopListeningToBadge(*company);
  CounterOfBusinesses();
  UpdateButtonsVisibility();
  HandleBusinessNotification();
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_CAPITALIZATION);
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_BUSINESS_INCOME);
  // Comes last because the steps above still read the business.
  engine::Destroy(&company->gameObject());
}

// "price" is the business's capitalization when it closes: the value its sale is a share of.
void MyCompanies::TrackSellBusinessEvent(const MyCompany& company) {
  // Runs while the business still exists, because its config, name and capitalization are read
  // here. Missing services are reported as 0 and a missing config as "unknown".
  if (!_analyticEventsService) return;
  try {
    const std::string type =
        company.CurrentConfig ? std::string(company.CurrentConfig->GetBusinessNameForEvent()) : "unknown";
    _analyticEventsService->LogEvent(
        AnalyticEventNames::BUSINESS_CLOSED,
        {{AnalyticEventNames::BUSINESS_CLOSED_PARAM_TYPE, type},
         {AnalyticEventNames::BUSINESS_CLOSED_PARAM_BUSINESS_NAME, company.CompanyName},
         {AnalyticEventNames::BUSINESS_CLOSED_PARAM_TIER, company.CompanyID},
         {AnalyticEventNames::BUSINESS_CLOSED_PARAM_PRICE, company.Capitalization},
         {AnalyticEventNames::BUSINESS_CLOSED_PARAM_SESSION_NUMBER,
          _sessionService ? _sessionService->SessionNumber() : 0},
         {AnalyticEventNames::BUSINESS_CLOSED_PARAM_DAYS_SINCE_INSTALL,
          _sessionService ? _sessionService->DaysSinceInstall() : 0},
         {AnalyticEventNames::LEVEL_CLICK_UP_PARAM_TAP_LEVEL, _income ? _income->CurrentLevel() : 0},
         {AnalyticEventNames::PARAM_REAL_ESTATE_PASSIVE_INCOME_PER_HOUR,
          _passiveIncome ? _passiveIncome->RentPerHour() : 0.0f},
         {AnalyticEventNames::PARAM_STOKS_PASSIVE_INCOME_PER_HOUR,
          _passiveIncome ? _passiveIncome->DividendsPerHour() : 0.0f},
         {AnalyticEventNames::PARAM_BUSINESS_PASSIVE_INCOME_PER_HOUR, TotalIncomePerHour}});
  } catch (const std::exception& e) {
    // A standard exception from building or sending the event ends in a warning, so the removal
    // that called this goes on to its remaining steps.
    engine::Log::Warning(std::string(sdk::Analytics::ProductName) + " event error: " + e.what());
  }
}

}  // namespace Companies

/*
 * Turns the building catalog into a list of offers and carries out a purchase.
 * RealEstateMarket::Awake makes the rows once, keyed by catalog index; afterwards signals carrying
 * that index hide a row on purchase and show it again on sale. A click on a row announces the
 * purchase, takes the payment, hides the offer and then saves. Construct has to run before Awake,
 * since the rows are built only when the catalog and container are already set.
 */
#include "assets/real_estate/real_estate_market.h"

#include "assets/real_estate/my_property.h"

#include <string>
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/format/format_utility.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

namespace SignalNames = SignalBusLogic::SignalNames;
using AnalyticEvents::AnalyticEventNames;
using Extensions::FormatUtility;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

namespace {
constexpr const char* kParamBalance = "balance";
constexpr const char* kParamSessionNumber = "session_number";
}  // namespace

// ---- Building

void Building::Construct(di::Container& c) {
  _wallet = c.TryResolve<PlayerWallet>();
  _property = c.TryResolve<MyProperty>();
}

// A row under the hidden offers wakes when first shown; it follows the language from then on
// (and leaves it in OnDestroy, which only an awake row gets).
void Building::Awake() {
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateLocalization(); });
  UpdateLocalization();
}

void Building::Start() {
  ui::Button* button = _buyButton.get();
  SignalBus<SignalArgs<ui::Button*>>::Fire(SignalNames::BUILDING_ENABLED, SignalArgs<ui::Button*>(button));
  // The handler holds a Ref rather than a bare this and tests it first, so a click that outlives
  // the row does nothing.
  if (button)
    button->onClick.AddListener([self = engine::Ref<Building>(this)] {
      if (self) self->BuyButton_Clicked();
    });
}

// The language listener captures a bare this, so it has to be removed before the row goes away. An
// id of 0 means nothing is registered.
void Building::OnDestroy() {
  if (ui::Button* button = _buyButton.get()) button->onClick.RemoveAllListeners();
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

// Keeps a pointer to the config, not a copy, so the entry must outlive the row.
void Building::Initialize(const BuildingConfig& config) {
  Config = &config;
  if (ui::Image* image = _image.get()) image->SetSprite(config.BuildingView);
  if (ui::Text* text = _incomeText.get()) text->SetText(FormatUtility::FormatWithMetricSuffix(config.Income, "N2", "$"));
  if (ui::Text* text = _priceText.get()) text->SetText(FormatUtility::FormatWithMetricSuffix(config.Price, "N2", "$"));
  // If Awake ran during instantiation, Config was still null and the place was left blank; this
  // call fills it in. A row that wakes later gets its text from Awake instead.
  UpdateLocalization();
}

void Building::UpdateLocalization() {
  if (ui::Text* text = _locationText.get()) text->SetText(Config ? loc::GetText(Config->Location) : std::string());
}

void Building::BuyButton_Clicked() {
  if (!Config || !_wallet || !_wallet->CheckCanBuy(Config->Price)) return;
  SignalBus<SignalArgs<const BuildingConfig*, int>>::Fire(SignalNames::BUY_BUILDING,
                                                         SignalArgs<const BuildingConfig*, int>(Config, Id));
  // The amount is negative because money leaves the wallet: a price of 500 is booked as -500.
  _wallet->Spend(MyBuilding::Movement(Id, Services::MoneyMovementCatalog::TypePurchase, -Config->Price));
  SignalBus<SignalArgs<int>>::Fire(SignalNames::REMOVE_BUILDING_IN_MARKET, SignalArgs<int>(Id));
  // Saving comes last so that the stored state holds both the building and its payment. Saving
  // before Spend would record a building that has not been paid for.
  if (_property) _property->SaveWithWallet();
}

// ---- RealEstateMarket

void RealEstateMarket::Construct(di::Container& c) {
  _container = &c;
  _buildingsCatalog = c.TryResolve<BuildingsCatalog>();
  _wallet = c.TryResolve<PlayerWallet>();
  _analyticService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = c.TryResolve<Services::SessionService>();
  _property = c.TryResolve<MyProperty>();
}

void RealEstateMarket::Awake() {
  _subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::REMOVE_BUILDING_IN_MARKET, [this](const SignalArgs<int>& a) { SetRowActive(a.Value, false); }));
  _subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::SELL_MY_BUILDING, [this](const SignalArgs<int>& a) { SetRowActive(a.Value, true); }));
  if (_buildingsCatalog && _container && _buildingTemplate.build) {
    // The loop index serves as catalog index, row Id and map key at once. The signals carry this
    // number, so the three must stay equal.
    for (int id = 0; id < _buildingsCatalog->Count(); ++id) {
      engine::GameObject& row = _container->InstantiatePrefab(_buildingTemplate, _parentObj.get());
      row.SetName(_buildingTemplate.name + std::to_string(id));  // a path per offer, for scripts
      Building* building = row.GetComponentInChildren<Building>(true);
      if (!building) {
        engine::Log::Warning("[RealEstateMarket] the offer template holds no offer");
        engine::Destroy(&row);
        // Every further copy would come from the same template and fail the same way, so the loop
        // ends at the first failure.
        break;
      }
      building->Initialize(*_buildingsCatalog->GetById(id));
      building->SetId(id);
      Buildings[id] = building;
    }
  }
  // The holdings may have woken first: their buildings' offers are hidden from the start either way.
  if (_property)
    for (const MyBuilding* building : _property->Buildings()) SetRowActive(building->Id, false);
  if (ui::Button* button = _realEstateMarketButton.get())
    button->onClick.AddListener([self = engine::Ref<RealEstateMarket>(this)] {
      if (self) self->RealEstateMarketButton_Clicked();
    });
}

void RealEstateMarket::OnDestroy() { _subscriptions.clear(); }

// An id without a row is ignored: with three catalog entries the keys are 0 to 2, and id 5 changes
// nothing.
void RealEstateMarket::SetRowActive(int id, bool active) {
  if (auto it = Buildings.find(id); it != Buildings.end() && it->second) it->second->gameObject().SetActive(active);
}

void RealEstateMarket::RealEstateMarketButton_Clicked() {
  if (_analyticService && _sessionService) {
    _analyticService->LogEvent(AnalyticEventNames::REAL_ESTATE_OFFERS_OPENED,
                               {{kParamBalance, _wallet ? _wallet->BalanceValue() : 0.0},
                                {kParamSessionNumber, _sessionService->SessionNumber()}});
  }
  if (engine::GameObject* market = _market.get()) market->SetActive(true);
  for (const auto& [id, row] : Buildings) {
    // The buttons are set only when the screen opens, hidden rows included, and do not follow
    // later balance changes. With a balance of 100 and two offers at 60, both are enabled; after
    // one purchase 40 is left, and the click on the other stops at the check in BuyButton_Clicked.
    if (ui::Button* button = row ? row->BuyButton() : nullptr)
      button->SetInteractable(_wallet && row->Config && _wallet->CheckCanBuy(row->Config->Price));
  }
}

}  // namespace Items

/*
 * Keeps one owned building: its rent, its value, its bought improvements and the row that shows
 * them. It is filled either from an offer by Initialize or from the save by InitializeFromData,
 * and both end in ShowView. StartPrice holds the purchase price plus the improvements bought
 * since, and Price is always derived from it as StartPrice × _sellTax, the amount a sale pays. The
 * wallet is not touched here: purchases and sales fire signals with their amounts, and the panel
 * calls in for both.
 */
#include "assets/real_estate/my_building.h"

#include <cmath>

#include "assets/real_estate/building_properties.h"
#include "assets/real_estate/my_property.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/analytics/analytic_string_formatter.h"
#include "core/format/format_utility.h"
#include "core/localization/localization_keys.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "core/time/time_service.h"
#include "economy/income/income.h"
#include "economy/passive_income/asset_income.h"
#include "economy/portfolio_income.h"
#include "platform/engine/engine.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

namespace SignalNames = SignalBusLogic::SignalNames;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
using Extensions::FormatUtility;
using AnalyticEvents::AnalyticEventNames;
using AnalyticEvents::AnalyticStringFormatter;
using Keys = Game::Localization::LocalizationKeys;

namespace {

std::string Money(float value) { return FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }

}  // namespace

// The sign gives the direction of the money: an improvement passes its price as a negative amount,
// a sale passes Price as a positive one.
Services::MoneyMovementArgs MyBuilding::Movement(int id, std::string_view operationType, float signedAmount) {
  Services::MoneyMovementPart part;
  part.Source = std::string(Services::MoneyMovementCatalog::SourceRealEstate);
  part.SourceId = Services::MoneyMovementCatalog::Building(id);
  part.SourceDetail2 = std::string(operationType);
  part.SignedAmount = static_cast<double>(signedAmount);
  return Services::MoneyMovementArgs(part, false);
}

void MyBuilding::Construct(di::Container& c) {
  _analyticService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = c.TryResolve<Services::SessionService>();
  _timeService = c.TryResolve<Services::TimeService>();
  _shares = c.TryResolve<IDividendIncome>();
  _property = c.TryResolve<MyProperty>();
  _companies = c.TryResolve<IPortfolioIncome>();
  _income = c.TryResolve<::Income>();
  _properties = c.TryResolve<BuildingProperties>();
  _buildingsCatalog = c.TryResolve<BuildingsCatalog>();
}

void MyBuilding::OnDestroy() {
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

// A row under a hidden list wakes when first shown; it follows the language from then on (and
// leaves it in OnDestroy, which only an awake row gets).
void MyBuilding::Awake() {
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateLocalization(); });
  // A change of language before the row woke went unheard, so the texts are written once more
  // here.
  UpdateLocalization();
}

void MyBuilding::Initialize(const BuildingConfig& config, int id) {
  BuyedImprovements.clear();
  // Each improvement gets an entry, unbought ones too: the panel walks this map to show its
  // buttons, so an id without an entry would show neither button nor mark.
  for (int key = 0; key < Improvements::kCount; ++key) BuyedImprovements[key] = false;
  // Only the address is kept, so the configuration must outlive this building.
  Config = &config;
  StartPrice = config.Price;
  Improvements = config.Improvements;
  BuildingView = config.BuildingView;
  Location = config.Location;
  Income = config.Income;
  Price = config.Price * _sellTax;
  Id = id;
  PurchaseTimeUnix = _timeService ? _timeService->CurrentTime().UnixSeconds() : engine::Time::UtcNow().UnixSeconds();
  ShowView();
}

// Price, rent and improvement prices come from the save rather than the catalog, because
// improvements have raised the first two since the purchase.
void MyBuilding::InitializeFromData(const SaveWrappers::MyBuildingData& data) {
  BuyedImprovements.clear();
  // The defaults go in first and the saved entries over them: an id the save lacks counts as
  // unbought, and one outside 0 to 4 is dropped.
  for (int key = 0; key < Improvements::kCount; ++key) BuyedImprovements[key] = false;
  for (const SaveWrappers::ImprovementData& entry : data.BuyedImprovements)
    if (entry.Id >= 0 && entry.Id < Improvements::kCount) BuyedImprovements[entry.Id] = entry.IsBought;
  // Null when the catalog has no such id. The building then keeps its numbers but shows no place
  // name and has an empty picture path.
  Config = _buildingsCatalog ? _buildingsCatalog->GetById(data.Id) : nullptr;
  StartPrice = data.StartPrice;
  Improvements = data.Improvements;
  BuildingView = Config ? Config->BuildingView : std::string();
  Location = data.Location;
  Income = data.Income;
  Price = StartPrice * _sellTax;
  Id = data.Id;
  PurchaseTimeUnix = data.PurchaseTimeUnix;
  ShowView();
  // Sent with the id on a load only; Initialize fires no such signal.
  SignalBus<SignalArgs<int>>::Fire(SignalNames::REMOVE_BUILDING_IN_MARKET, SignalArgs<int>(Id));
}

// Price is left out on purpose of the format: the load works it out again from StartPrice.
SaveWrappers::MyBuildingData MyBuilding::ToData() const {
  SaveWrappers::MyBuildingData data;
  data.BuildingViewPath = BuildingView;
  data.Income = Income;
  data.StartPrice = StartPrice;
  data.Location = Location;
  data.Improvements = Improvements;
  data.Id = Id;
  for (const auto& [key, bought] : BuyedImprovements) data.BuyedImprovements.push_back({key, bought});
  data.PurchaseTimeUnix = PurchaseTimeUnix;
  return data;
}

void MyBuilding::ShowView() {
  if (ui::Image* image = _image.get()) image->SetSprite(BuildingView);
  SetPriceText();
  UpdateLocalization();
  if (ui::Button* button = _propertiesButton.get()) {
    // Cleared first, so that filling the row again does not make one click open the panel twice.
    button->onClick.RemoveAllListeners();
    // The click goes through a Ref that is tested when it comes, since a sale destroys the
    // building.
    button->onClick.AddListener([self = engine::Ref<MyBuilding>(this)] {
      if (self) self->PropertiesButton_Clicked();
    });
  }
}

void MyBuilding::SetPriceText() {
  if (ui::Text* text = _priceText.get()) text->SetText(Money(Price));
}

void MyBuilding::UpdateLocalization() {
  if (ui::Text* text = _incomeText.get())
    text->SetText(Money(Income) + " " + loc::GetText(Keys::InvestmentsScreen::MyProperty::IncomePerHour));
  if (ui::Text* text = _locationText.get()) text->SetText(Config ? loc::GetText(Config->Location) : std::string());
}

void MyBuilding::BuyImprovement(int id) {
  const std::vector<float>& prices = Improvements.ImprovementPrices;
  // An id without a price ends here before anything has changed, which also keeps the index in
  // UpdateBuildingPrice within range.
  if (id < 0 || id >= Improvements::kCount || static_cast<size_t>(id) >= prices.size()) return;
  BuyedImprovements[id] = true;
  UpdateBuildingPrice(id);
  const float price = prices[static_cast<size_t>(id)];
  SignalBus<Services::MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE,
                                               Movement(Id, Services::MoneyMovementCatalog::TypeUpgrade, -price));
  const float raise = IncreaseIncome(price);
  // Carries the raise and not the new rent: a rent going from 50 to 60 sends 10.
  SignalBus<SignalArgs<float>>::Fire(SignalNames::INCREASE_INCOME_PROPERTY, SignalArgs<float>(raise));
}

void MyBuilding::UpdateBuildingPrice(int id) {
  // An improvement of 200 on a StartPrice of 1000 makes 1200, and Price becomes 1200 × _sellTax,
  // so the sale returns the same fraction of improvements as of the purchase.
  StartPrice += Improvements.ImprovementPrices[static_cast<size_t>(id)];
  Price = StartPrice * _sellTax;
  SetPriceText();
}

// Returns the raise so that the caller can report exactly what was added to the rent.
float MyBuilding::IncreaseIncome(float improvementPrice) {
  const float raise = IncomeRaiseOf(improvementPrice);
  Income += raise;
  UpdateLocalization();
  return raise;
}

// The signals go out before the object is destroyed, because one of them carries a pointer to this
// building. A listener must not hold on to that pointer.
void MyBuilding::SellBuilding() {
  SignalBus<Services::MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE,
                                               Movement(Id, Services::MoneyMovementCatalog::TypeSale, Price));
  SignalBus<SignalArgs<int>>::Fire(SignalNames::SELL_MY_BUILDING, SignalArgs<int>(Id));
  SignalBus<SignalArgs<MyBuilding*>>::Fire(SignalNames::DECREASE_INCOME, SignalArgs<MyBuilding*>(this));
  // Stands before Destroy, as it reads this building's configuration, price and purchase time.
  TrackRealEstateSoldEvent();
  engine::Destroy(&gameObject());
  if (_properties) _properties->Hide();
}

void MyBuilding::PropertiesButton_Clicked() {
  // The event needs the configuration for the property's name; a building without one still opens
  // its panel.
  if (_analyticService && Config) {
    _analyticService->LogEvent(AnalyticEventNames::REAL_ESTATE_SELL_CLICKED,
                               {{AnalyticEventNames::REAL_ESTATE_SELL_CLICKED_PARAM_PROPERTY_ID,
                                 AnalyticStringFormatter::ItemNameFromLocalizationKey(Config->Location)}});
  }
  if (!_properties) return;
  // Shown before it is filled, so the layout rebuild that ends the filling works on a panel
  // already switched on.
  _properties->Show();
  _properties->InitializeProperties(this);
}

void MyBuilding::TrackRealEstateSoldEvent() const {
  if (!_analyticService || !_sessionService || !Config) return;
  int days = 0;
  // A purchase time of 0 or less counts as unknown and reports 0 days.
  if (PurchaseTimeUnix > 0) {
    const base::DateTime now = _timeService ? _timeService->CurrentTime() : engine::Time::UtcNow();
    // Only whole days count: 2.9 days give 2. A clock set back by half a day gives 0, as the cut
    // goes towards zero.
    days = static_cast<int>(std::trunc((now - base::DateTime::FromUnixSeconds(PurchaseTimeUnix)).TotalDays()));
  }
  // A source of income that was not resolved is reported as 0, so the event goes out with the same
  // set of parameters.
  _analyticService->LogEvent(
      AnalyticEventNames::REAL_ESTATE_SELL_SOLD,
      {{AnalyticEventNames::REAL_ESTATE_SELL_SOLD_PARAM_PROPERTY_ID,
        AnalyticStringFormatter::ItemNameFromLocalizationKey(Config->Location)},
       {AnalyticEventNames::REAL_ESTATE_SELL_SOLD_PARAM_PRICE, Price},
       {AnalyticEventNames::REAL_ESTATE_SELL_SOLD_PARAM_TIME_OWNED_DAYS, days},
       {AnalyticEventNames::TAP_SESSION_SUMMARY_PARAM_TAP_LEVEL, _income ? _income->CurrentLevel() : 0},
       {AnalyticEventNames::PARAM_REAL_ESTATE_PASSIVE_INCOME_PER_HOUR, _property ? _property->IncomeValue() : 0.0f},
       {AnalyticEventNames::PARAM_STOKS_PASSIVE_INCOME_PER_HOUR, _shares ? _shares->DividendPeriod() : 0.0f},
       {AnalyticEventNames::PARAM_BUSINESS_PASSIVE_INCOME_PER_HOUR,
        _companies ? _companies->GetTotalIncomePerHour() : 0.0f}});
}

}  // namespace Items

/*
 * Shows one car repair business at a time and turns the player's clicks into calls on it.
 * Initialize binds a configuration and a business, and the methods that need them return early
 * while they are missing. The business keeps the cars, capacities and timers; the screen holds
 * pointers to them, the choices not yet confirmed and a repair countdown for display. After asking
 * the business to act, the screen reads its flags to learn whether it did. Awake connects clicks
 * and signals, and OnDestroy must undo those connections.
 */
#include "businesses/industrial/auto_repair/auto_repair_screen.h"

#include <charconv>
#include <cmath>

#include "businesses/industrial/auto_repair/car_in_market.h"
#include "businesses/industrial/auto_repair/car_in_service.h"
#include "businesses/industrial/auto_repair/my_auto_repair_company.h"
#include "companies/business_screen_support.h"
#include "core/format/format_utility.h"
#include "core/format/time_span_extensions.h"
#include "core/localization/localization_keys.h"
#include "core/signals/signal_names.h"
#include "monetisation/ads/ad_buttons.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/ref_setters.h"

namespace Screens {

using Companies::AutoRepairConfig;
using Companies::CarInMarket;
using Companies::CarInService;
using Companies::MyAutoRepairCompany;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;
using Keys = Game::Localization::LocalizationKeys::Businesses;

namespace {

using ui::SetActive;
using ui::SetText;

// Localization keys. The texts of kPlacesPostfixKey and kPriceKey take an argument: a number of
// places and an already formatted price.
constexpr const char* kPlacesPostfixKey = "Businesses.Repair.PlacesPostfix";
constexpr const char* kChangeDescriptionKey = "Businesses.Repair.ChangeDescription";
constexpr const char* kPriceKey = "Construction.NewObject.Price";
constexpr const char* kSpecialistDetailsKey = "Specialists.Popup.Autorepair";
// The condition bar runs from red (a wreck) to green (as new).
constexpr engine::Color kConditionLow = engine::Color::FromRgba8(0xF0, 0x44, 0x38);
constexpr engine::Color kConditionHigh = engine::Color::FromRgba8(0x12, 0xB7, 0x6A);
// Colors of the net income figure; an income of exactly zero counts as a gain.
constexpr engine::Color kGain = engine::Color::FromRgba8(0x12, 0xB7, 0x6A);
constexpr engine::Color kLoss = engine::Color::FromRgba8(0xF0, 0x44, 0x38);

// Formats the screen's money texts in one way: two decimals, a metric suffix and a dollar sign.
std::string Money(float value) { return Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }

// A float in its shortest exact text, as a default number-to-text conversion gives it.
std::string DefaultFloatText(float value) {
  // Ample for a float: its longest shortest-form text, such as -1.17549435e-38, takes 15
  // characters, so the conversion cannot run out of room.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end of the text comes from result.ptr; 37.5 gives
  // "37.5" and 50.0 gives "50".
  return std::string(buffer, result.ptr);
}

// Like the next helper, it skips a button that is not assigned, so callers need no check of their
// own.
void SetInteractable(const engine::Ref<ui::Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}
void OnClick(const engine::Ref<ui::Button>& button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

// Condition as a share from 0 to 1: 45 of 90 gives 0.5. A maximum of zero or less gives 0 instead
// of a division by zero.
float ConditionShare(float condition, float maxCondition) {
  return maxCondition > 0 ? std::clamp(condition / maxCondition, 0.0f, 1.0f) : 0.0f;
}

// Expects a share from 0 to 1, as ConditionShare returns it, because the same number sets both the
// bar's length and its place between the two colors.
void PaintCondition(ui::Image* bar, float share) {
  if (!bar) return;
  bar->SetFillAmount(share);
  bar->SetColor(engine::Color::Lerp(kConditionLow, kConditionHigh, share));
}

}  // namespace

// ---- The chart

void AutoRepairChart::Draw(MyAutoRepairCompany& company) {
  // The ring has two sectors, used and free, so a used share of 25 becomes 25 and 75.
  const double used = company.CheckPercentage();
  _sectorValues = {used, 100.0 - used};
  // An empty sector gets a tiny value, so neither segment is exactly zero. With 0 used the values
  // are 0.00001 and 100.
  for (double& value : _sectorValues)
    if (value == 0) value = 0.00001;
  // Summed after the replacement above, so the shares divided by it still add up to one.
  _total = 0;
  for (const double value : _sectorValues) _total += value;
  charts::ChartView* view = _chart.get();
  if (!view) return;
  charts::RingChart& ring = view->Show<charts::RingChart>();
  // Draw runs again with every service update; without the clearing, new segments would join the
  // old ones.
  ring.Clear();
  ring.SetInnerRadiusRatio(0.18f / 0.28f);
  for (size_t i = 0; i < _sectorValues.size(); ++i)
    ring.AddSegment({std::to_string(i), _sectorValues[i] / _total,
                     i < _sectorColors.size() ? _sectorColors[i] : engine::Color::White()});
}

// ---- A market row

void CarInMarketView::Initialize(const CarInMarket& car, AutoRepairScreen& screen) {
  // The row keeps a plain pointer to the offer, not a copy, so it must not outlive the offer.
  // RefreshCarListView therefore builds new rows instead of binding old ones again.
  _carInMarket = &car;
  _screen = &screen;
  SetText(_nameText, loc::GetText(car.Name));
  if (_carImage) _carImage->SetSprite(car.Icon);
  SetText(_priceText, loc::GetText(kPriceKey, Money(car.CurrentPrice)));
  // Adds a listener without removing an earlier one, so a row is initialized once only; a second
  // call would make one click buy twice.
  OnClick(_buyButton, [this] { BuyCar(); });
  PaintCondition(_conditionBar.get(), ConditionShare(car.CurrentCondition, car.MaxCondition));
  SetButton();
}

// The offer's two checks must both pass before the row can be clicked. The result is not kept up
// to date by itself: the screen calls this again when the balance, the service's capacity or its
// occupancy changes.
void CarInMarketView::SetButton() {
  SetInteractable(_buyButton, _carInMarket && _carInMarket->CheckCanBuy() && _carInMarket->GetServiceCount());
}

// Hands the purchase to the screen, which knows the bound business; the row changes nothing
// itself.
void CarInMarketView::BuyCar() {
  if (_carInMarket && _screen) _screen->BuyNewCar(*_carInMarket);
}

// ---- The screen

void AutoRepairScreen::Construct(di::Container& container) {
  // Ads are optional: when nothing is resolved the pointer stays empty, and Awake and OnDestroy
  // check it before use.
  _adsController = container.TryResolve<Ads::AdsController>();
}

// Connects the signals first, then the buttons. The handlers can run before Initialize has bound a
// business, so each one, or the method it calls, copes with having none.
void AutoRepairScreen::Awake() {
  // The timer signals carry a company id. IsBound drops those of other car repair businesses,
  // whose timers also run while this screen shows a different one.
  _subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::COMPANY_TIMER_COMPLETED, [this](const SignalArgs<int>& args) {
        if (IsBound(args.Value)) UpdateScreenAfterChangeSpecialization();
      }));
  // Also frees market purchases: the handler checks the rows' buy buttons again, since the service
  // may have gained places.
  _subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::SERVICE_TIMER_COMPLETED, [this](const SignalArgs<int>& args) {
        if (IsBound(args.Value)) UpdateScreenAfterImproveService();
      }));
  _subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::SHOWROOM_TIMER_COMPLETED, [this](const SignalArgs<int>& args) {
        if (IsBound(args.Value)) UpdateScreenAfterImproveShowroom();
      }));
  // This signal carries the business itself, so it is matched by pointer instead of by id. The
  // null check comes first because with no business bound two null pointers would match.
  _subscriptions.push_back(SignalBus<SignalArgs<int, MyAutoRepairCompany*>>::SubscribeScoped(
      SignalNames::UPDATE_CAR_MARKET, [this](const SignalArgs<int, MyAutoRepairCompany*>& args) {
        if (args.Value2 && args.Value2 == CurrentCompany()) RefreshCarListView();
      }));
  // What the wallet can pay changes with every balance: the buy, confirm and repair buttons follow.
  _subscriptions.push_back(SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_BALANCE_VALUE, [this](const SignalArgs<double>&) {
        if (!CurrentCompany()) return;
        for (const auto& row : _carsInMarketList)
          if (row) row->SetButton();
        RefreshConfirmButtons();
        if (_currentCarForRepair) CheckCurrentCarButtons();
      }));
  // Whether a rewarded ad can be offered may change with the connection, so the skip buttons are
  // decided again.
  _subscriptions.push_back(SignalBus<SignalArgs<bool>>::SubscribeScoped(
      SignalNames::INTERNET_CONNECTION_CHANGED, [this](const SignalArgs<bool>&) { RefreshSkipButtons(); }));
  // Not filtered by business: the handler reads the bound business's specialist again, which does
  // no harm when the purchase was for another.
  _subscriptions.push_back(SignalBus<Companies::SpecialistPurchasedArgs>::SubscribeScoped(
      SignalNames::SPECIALIST_PURCHASED, [this](const Companies::SpecialistPurchasedArgs&) { UpdateSpecialistState(); }));
  // The id is kept because OnDestroy needs it to remove this handler.
  if (Ads::AdsController* ads = _adsController.get())
    _rewardedReadyId = ads->OnRewardedReadyStateChanged().Add([this](bool) { RefreshSkipButtons(); });
  // Writes the translated texts again. UpdateShowroomInfo is left out because it shows only counts
  // and money, and UpdateSpecialization rebuilds the market rows along the way.
  _languageChangedId = loc::Localization::Current().LanguageChanged().Add([this] {
    if (!CurrentCompany()) return;
    SetSpecializationChangeScreenData();
    UpdateCompanyScreen();
    UpdateServiceInfo();
    UpdateSpecialization();
    FillOptionButtons();
  });

  OnClick(_openServiceButton, [this] { OpenCarService(); });
  OnClick(_openStoreButton, [this] { OpenCarStore(); });
  OnClick(_openShowroomButton, [this] { OpenCarShowroom(); });
  OnClick(_openSpecializationButton, [this] { OpenSpecializationScreen(); });
  OnClick(_openServiceExpandButton, [this] { OpenImproveService(); });
  OnClick(_openShowroomExpandButton, [this] { OpenImproveShowroom(); });
  OnClick(_changeSpecializationButton, [this] { ChangeSpecialization(); });
  OnClick(_improveServiceSpaceButton, [this] { IncreaseServiceSpace(); });
  OnClick(_improveShowroomSpaceButton, [this] { IncreaseShowroomSpace(); });
  OnClick(_startRepairButton, [this] { StartCarRepair(); });
  OnClick(_putUpForSaleButton, [this] { MoveCarToShowroom(); });
  // Forgetting the car matters as much as hiding the panel: otherwise Update would go on counting
  // down for it, and balance changes would go on refreshing its buttons.
  OnClick(_closeCarPanelButton, [this] {
    SetActive(_carPanel, false);
    _currentCarForRepair = nullptr;
  });
  OnClick(_filterAllButton, [this] { SortAllServiceCars(); });
  OnClick(_filterPendingButton, [this] { SortPendingServiceCars(); });
  OnClick(_filterRepairingButton, [this] { SortRepairingServiceCars(); });
  OnClick(_specialistButton, [this] { OpenSpecialistInfoPopup(); });
  // The position of a button is its option id and the index into the configuration's arrays, so
  // the order of the buttons must match them. The index is captured by value because the loop
  // variable is gone when the click comes.
  for (size_t i = 0; i < _improveServiceButtons.size(); ++i)
    if (_improveServiceButtons[i]) OnClick(_improveServiceButtons[i]->_button, [this, i] { SelectServiceVariant(static_cast<int>(i)); });
  for (size_t i = 0; i < _improveCarshowroomButtons.size(); ++i)
    if (_improveCarshowroomButtons[i])
      OnClick(_improveCarshowroomButtons[i]->_button, [this, i] { SelectShowroomVariant(static_cast<int>(i)); });
  // Here the index is also the number of a ServiceSpecialization: 0 Ordinary, 1 Luxury, 2 Premium.
  for (size_t i = 0; i < _specializationButtons.size(); ++i)
    if (_specializationButtons[i])
      OnClick(_specializationButtons[i]->_button, [this, i] { SelectSpecializationVariant(static_cast<int>(i)); });
}

// The handlers capture this, so they must not outlive the screen. Clearing the list ends the
// scoped subscriptions; the two events below were joined by id and need explicit removal.
void AutoRepairScreen::OnDestroy() {
  _subscriptions.clear();
  if (Ads::AdsController* ads = _adsController.get()) ads->OnRewardedReadyStateChanged().Remove(_rewardedReadyId);
  loc::Localization::Current().LanguageChanged().Remove(_languageChangedId);
}

// Writes the running timers every frame. The three upgrade times come from the business, while the
// repair time is counted down here.
void AutoRepairScreen::Update() {
  MyAutoRepairCompany* company = CurrentCompany();
  if (!company) return;
  if (company->IsTimerRunning) SetText(_specializationTimerText, company->GetRemainingTimeOfChangeSpecialization());
  if (company->IsTimerRunningInService) SetText(_serviceTimerText, company->GetRemainingTimeOfImprovingService());
  if (company->IsTimerRunningInShowroom) SetText(_showroomTimerText, company->GetRemainingTimeOfImprovingShowroom());
  CarInService* car = CurrentCarForRepair();
  if (!car || !car->IsRepairing) return;
  RefreshConditionBar(*car);
  // For display only: reaching zero does not finish the repair, which the car's own IsRepairing
  // flag decides.
  _remainingRepairTime -= engine::Time::DeltaTime();
  // At zero or below the texts keep their last value, so no negative time is shown while the
  // repair is finishing.
  if (_remainingRepairTime <= 0) return;
  const std::string time =
      Extensions::TimeSpanExtensions::ToTimeMinSec(base::TimeSpan::FromSeconds(_remainingRepairTime));
  SetText(_adRepairTimeText, time);
  SetText(_repairTimeText, loc::GetText(Keys::Main::TimeLeft) + " " + time);
}

// Binds the screen to a business and fills every section, ending on the market panel. With a null
// argument the earlier binding stays as it was.
void AutoRepairScreen::Initialize(const AutoRepairConfig* config, MyAutoRepairCompany* myCompany) {
  if (!config || !myCompany) {
    engine::Log::Warning("[AutoRepairScreen] Initialize needs a configuration and a business");
    return;
  }
  // Compared before the new pointer is stored. Opening the same business again keeps its car panel
  // and unconfirmed choices; another business must not inherit them, since the car and the prices
  // belong to the old one.
  if (myCompany != CurrentCompany()) {
    SetActive(_carPanel, false);
    _currentCarForRepair = nullptr;
    IsCpecializationSelected = IsServicePlacesSelected = IsShowroomPlacesSelected = false;
    ResetChoiceIcons();
  }
  // Both are set before the calls below, which read them and would return early or show the
  // earlier business.
  _currentConfig = config;
  _currentCompany = myCompany;
  FillOptionButtons();
  UpdateCompanyScreen();
  UpdateServiceInfo();
  UpdateShowroomInfo();
  UpdateSpecialization();
  UpdateSpecialistState();
  RefreshConfirmButtons();
  OpenCarStore();
}

// Fills three groups of options from the configuration. Button i reads element i, and At gives 0
// or an empty text when the array is shorter, so a surplus button cannot read past its end.
void AutoRepairScreen::FillOptionButtons() {
  if (!_currentConfig) return;
  const AutoRepairConfig& config = *_currentConfig;
  for (size_t i = 0; i < _improveServiceButtons.size(); ++i)
    if (ImproveServiceButton* option = _improveServiceButtons[i].get()) {
      SetText(option->_placesText, loc::GetText(kPlacesPostfixKey, AutoRepairConfig::At(config.QuantityPlacesForAddInService, static_cast<int>(i))));
      SetText(option->_priceText, Money(AutoRepairConfig::At(config.IncreaseServicePrice, static_cast<int>(i))));
    }
  for (size_t i = 0; i < _improveCarshowroomButtons.size(); ++i)
    if (ImproveCarshowroomButton* option = _improveCarshowroomButtons[i].get()) {
      SetText(option->_placesText, loc::GetText(kPlacesPostfixKey, AutoRepairConfig::At(config.QuantityPlacesForAddInShowroom, static_cast<int>(i))));
      SetText(option->_priceText, Money(AutoRepairConfig::At(config.IncreaseShowroomPrice, static_cast<int>(i))));
    }
  for (size_t i = 0; i < _specializationButtons.size(); ++i)
    if (SpecializationButton* option = _specializationButtons[i].get()) {
      SetText(option->_placesText, loc::GetText(AutoRepairConfig::At(config.SpecializationName, static_cast<int>(i))));
      SetText(option->_priceText, Money(AutoRepairConfig::At(config.SpecializationChangePrice, static_cast<int>(i))));
    }
}

// False when no business is bound, so a signal that arrives before Initialize is ignored.
bool AutoRepairScreen::IsBound(int companyId) const {
  const MyAutoRepairCompany* company = CurrentCompany();
  return company && company->CompanyID == companyId;
}

// ---- Summaries

void AutoRepairScreen::UpdateCompanyScreen() {
  MyAutoRepairCompany* company = CurrentCompany();
  if (!company || !_currentConfig) return;
  SetText(_businessNameText, company->CompanyName);
  SetText(_companyTypeText, loc::GetText(_currentConfig->CompanyType));
  // The same Pending figure that UpdateShowroomInfo shows as the showroom's total.
  SetText(_headerValueText, Money(company->Pending));
}

// Reads the service figures afresh from the business, so it can be called after any change without
// knowing what changed.
void AutoRepairScreen::UpdateServiceInfo() {
  MyAutoRepairCompany* company = CurrentCompany();
  if (!company) return;
  SetText(_servicePlacesText, std::to_string(company->ServiceCapacity));
  SetText(_carsRepairingText, std::to_string(company->GetRepairingCars()));
  SetText(_carsPendingText, std::to_string(company->GetPendingCars()));
  // The chart below asks for the same percentage, so text and ring agree.
  SetText(_usedShareText, loc::GetText(Keys::Main::Used) + " " + DefaultFloatText(company->CheckPercentage()) + "%");
  if (AutoRepairChart* chart = _autoRepairChart.get()) chart->Draw(*company);
  // The count is written only while the notification is active; otherwise its text is hidden and
  // the old number cannot be seen.
  const bool active = company->IsNotificationActive();
  SetActive(_notificationIcon, active);
  SetActive(_notificationCountText, active);
  if (active) SetText(_notificationCountText, std::to_string(company->GetRepairedCars()));
}

void AutoRepairScreen::UpdateShowroomInfo() {
  MyAutoRepairCompany* company = CurrentCompany();
  if (!company) return;
  SetText(_showroomPlacesText, std::to_string(company->CarShowroomCapacity));
  SetText(_showroomTotalText, Money(company->Pending));
  SetText(_carsForSaleText, std::to_string(company->GetShowroomCount()));
}

void AutoRepairScreen::UpdateSpecialization() {
  MyAutoRepairCompany* company = CurrentCompany();
  if (!company) return;
  // The enum's number serves as button index, icon index and localization index.
  const int current = static_cast<int>(company->Specialization);
  for (size_t i = 0; i < _specializationButtons.size(); ++i)
    if (SpecializationButton* option = _specializationButtons[i].get()) {
      const bool chosen = static_cast<int>(i) == current;
      SetActive(option->_selectedIcon, chosen);
      // The current class cannot be chosen again, and while a change is running none can.
      SetInteractable(option->_button, !chosen && !company->IsTimerRunning);
    }
  // A negative number would turn into a huge one in the cast and fail this check too.
  if (_specializationImage && static_cast<size_t>(current) < _specializationIcons.size())
    _specializationImage->SetSprite(_specializationIcons[static_cast<size_t>(current)]);
  SetText(_specializationText, loc::GetText(Keys::RepairSpecializtions::GetLocalization(current)));
  // Rebuilds the market rows as well, so callers need no separate refresh of the list.
  RefreshCarListView();
}

void AutoRepairScreen::UpdateSpecialistState() {
  ShowOwnedSpecialist(_specialistButton.get(), _specialistIcon.get(), CurrentCompany());
}

// Compares the sale value of the repaired showroom cars without and with the specialist. Cars
// whose repair is not complete are left out of both sums.
void AutoRepairScreen::OpenSpecialistInfoPopup() {
  MyAutoRepairCompany* company = CurrentCompany();
  if (!company || !_specialistButton) return;
  float base = 0, withSpecialist = 0;
  for (const auto& car : company->GetShowroomList())
    if (car && car->IsRepairComplete) {
      base += car->CurrentSellPrice;
      withSpecialist += company->GetCarSellPriceWithSpecialist(car->CurrentSellPrice);
    }
  // The second figure is the gain alone. If cars of 1000 and 2000 would sell for 1100 and 2200
  // with the specialist, the details are 3000 and 300.
  company->OpenBusinessSpecialistPopup(_specialistButton->rectTransform(), kSpecialistDetailsKey,
                                       {Money(base), Money(withSpecialist - base)});
}

// Destroys the old rows and builds one for each offer in the filtered list. Safe to call at any
// time: with no business, no offers or no template the list just ends up empty.
void AutoRepairScreen::RefreshCarListView() {
  for (const auto& row : _carsInMarketList)
    if (row) engine::Destroy(&row->gameObject());
  // Cleared before the early return, so that no reference to a destroyed row remains for SetButton
  // calls.
  _carsInMarketList.clear();
  MyAutoRepairCompany* company = CurrentCompany();
  // Tests the unfiltered market; when the filter alone leaves nothing, the loop simply makes no
  // rows.
  if (!company || company->GetMarketList().empty() || !_marketParent || !_marketRowTemplate.build) return;
  for (const CarInMarket* offer : company->GetMarketFilteredList()) {
    engine::GameObject& row = engine::Instantiate(_marketRowTemplate, _marketParent.get());
    if (auto* view = row.GetComponent<CarInMarketView>()) {
      view->Initialize(*offer, *this);
      // Rows are remembered so that their buttons can be checked again and so that the next
      // refresh can destroy them.
      _carsInMarketList.emplace_back(view);
    }
  }
}

// ---- Calls of the business and the rows

void AutoRepairScreen::BuyNewCar(const CarInMarket& car) {
  MyAutoRepairCompany* company = CurrentCompany();
  if (!company) return;
  // The business decides whether the purchase happens; the offer is not read again after this
  // call.
  company->BuyNewCar(car);
  // With a full service, say 3 cars on 3 places, the buttons of the remaining offers are checked
  // again.
  if (company->GetServiceCount() >= company->ServiceCapacity)
    for (const auto& row : _carsInMarketList)
      if (row) row->SetButton();
}

// Covers what a purchase touches: the offers, the header and the occupied service places.
void AutoRepairScreen::UpdateScreenAfterPurchase() {
  RefreshCarListView();
  UpdateCompanyScreen();
  UpdateServiceInfo();
}

void AutoRepairScreen::UpdateScreenAfterStartRepair() { UpdateServiceInfo(); }

// A transfer changes both sides, so the service and the showroom are both written again.
void AutoRepairScreen::UpdateScreenAfterTransfer() {
  UpdateCompanyScreen();
  UpdateServiceInfo();
  UpdateShowroomInfo();
  // Showroom rows are switched on only by OpenCarShowroom, so an open showroom has to be opened
  // again to show the car that arrived.
  if (_carShowroomCanvas && _carShowroomCanvas->activeSelf()) OpenCarShowroom();
}

void AutoRepairScreen::UpdateScreenAfterCompletedRepair() { UpdateServiceInfo(); }

// Writes again the figures that depend on a specialist; the car panel joins in only while a car is
// open.
void AutoRepairScreen::RefreshSpecialistPricing() {
  UpdateCompanyScreen();
  UpdateShowroomInfo();
  if (CarInService* car = CurrentCarForRepair()) UpdateStatisticsForCar(*car);
}

void AutoRepairScreen::OpenCurrentCarInServiceScreen(CarInService& myCar) {
  // Must come before UpdateStatisticsForCar, which ignores any car but the current one.
  _currentCarForRepair = &myCar;
  const MyAutoRepairCompany* company = CurrentCompany();
  const float interval = company ? company->RepairProgressIntervalSeconds : 0;
  // Counts one interval for each missing point of condition, a started point as a whole one. At
  // 97.5 of 100 with an interval of 20 seconds, 2.5 rounds up to 3 and the time is 60 seconds.
  // Condition above the maximum gives zero.
  _remainingRepairTime = interval * std::ceil(std::max(0.0f, myCar.MaxCondition - myCar.CurrentCondition));
  SetActive(_carPanel, true);
  if (_carImage) _carImage->SetSprite(myCar.Icon);
  SetText(_carNameText, loc::GetText(myCar.Name));
  SetText(_repairPriceText, Money(myCar.RepairPrice));
  UpdateStatisticsForCar(myCar);
}

// Writes the car panel's figures and buttons from the car's present state.
void AutoRepairScreen::UpdateStatisticsForCar(CarInService& myCar) {
  // A repair of another car finishing leaves the panel as it is.
  if (&myCar != CurrentCarForRepair()) return;
  const MyAutoRepairCompany* company = CurrentCompany();
  CheckCurrentCarButtons();
  RefreshConditionBar(myCar);
  SetText(_purchasePriceText, Money(myCar.CurrentPrice));
  SetText(_investedText, Money(myCar.InvestInRepair));
  // Shows the price with the specialist's effect, so it can differ from the stored
  // CurrentSellPrice.
  SetText(_marketValueText,
          Money(company ? company->GetCarSellPriceWithSpecialist(myCar.CurrentSellPrice) : myCar.CurrentSellPrice));
  SetText(_netIncomeText, Money(myCar.NetIncome));
  const bool gain = myCar.NetIncome >= 0;
  // Sprite 0 is the gain arrow and sprite 1 the loss arrow; with fewer than two sprites the arrow
  // is left as it is.
  if (_netIncomeArrow && _arrowSprites.size() > 1) _netIncomeArrow->SetSprite(_arrowSprites[gain ? 0 : 1]);
  if (_netIncomeText) _netIncomeText->SetColor(gain ? kGain : kLoss);
}

void AutoRepairScreen::RefreshConditionBar(const CarInService& car) {
  PaintCondition(_conditionBar.get(), ConditionShare(car.CurrentCondition, car.MaxCondition));
}

// Chooses between two states of the car panel. During a repair both actions are hidden and either
// the ad skip or the remaining time is shown; otherwise both actions are shown and enabled by
// their own conditions.
void AutoRepairScreen::CheckCurrentCarButtons() {
  const CarInService* car = CurrentCarForRepair();
  const MyAutoRepairCompany* company = CurrentCompany();
  if (!car || !company) return;
  const bool showroomFree = company->GetShowroomCount() < company->CarShowroomCapacity;
  if (car->IsRepairing) {
    // The skip button and the time text exclude each other, so exactly one of them is switched on.
    const bool skip = RepairSkipShowable();
    SetActive(_startRepairButton, false);
    SetActive(_aDSkipRepairButton, skip);
    SetActive(_repairTimeText, !skip);
    SetActive(_putUpForSaleButton, false);
    return;
  }
  SetActive(_aDSkipRepairButton, false);
  SetActive(_repairTimeText, false);
  SetActive(_startRepairButton, true);
  // A finished car cannot be repaired again, and the wallet must cover the price.
  SetInteractable(_startRepairButton, !car->IsRepairComplete && company->CheckCanBuy(car->RepairPrice));
  SetActive(_putUpForSaleButton, true);
  // Needs a free place: 2 cars on 3 places enable the button, 3 on 3 disable it.
  SetInteractable(_putUpForSaleButton, showroomFree);
}

// The business may refuse, for instance without reporting it here, so success is read from the
// car's IsRepairing flag.
void AutoRepairScreen::StartCarRepair() {
  CarInService* car = CurrentCarForRepair();
  MyAutoRepairCompany* company = CurrentCompany();
  if (!car || !company) return;
  company->StartCarRepair(*car);
  if (car->IsRepairing) {
    const MyAutoRepairCompany& shown = *company;
    // Starts the countdown anew by the same rule as OpenCurrentCarInServiceScreen, because the
    // panel may have been open for a while.
    _remainingRepairTime =
        shown.RepairProgressIntervalSeconds * std::ceil(std::max(0.0f, car->MaxCondition - car->CurrentCondition));
  }
  // Runs after a refusal too, so the buttons match the car and the wallet either way.
  CheckCurrentCarButtons();
  UpdateServiceInfo();
}

void AutoRepairScreen::MoveCarToShowroom() {
  CarInService* car = CurrentCarForRepair();
  MyAutoRepairCompany* company = CurrentCompany();
  if (!car || !company) return;
  company->MoveCarToShowroom(*car);
  // When the business did not accept the move, the panel stays open on the same car.
  if (!car->IsInShowroom) return;
  SetActive(_carPanel, false);
  // The car has left the service, so the panel's pointer and countdown are dropped together.
  _currentCarForRepair = nullptr;
  _remainingRepairTime = 0;
  // The moved row now stands in the showroom's grid, which is not shown.
  if (_carServiceCanvas && _carServiceCanvas->activeSelf()) car->gameObject().SetActive(false);
  UpdateServiceInfo();
}

// ---- Panels and filters

void AutoRepairScreen::ShowOnly(const engine::Ref<engine::GameObject>& panel) {
  // Shows the given panel by comparing object pointers and hides the others. The car panel is not
  // in the list, so switching sections does not close it.
  for (const auto* canvas : {&_carServiceCanvas, &_carStoreCanvas, &_carShowroomCanvas, &_specializationCanvas,
                             &_serviceExpandCanvas, &_showroomExpandCanvas})
    SetActive(*canvas, canvas->get() == panel.get());
}

void AutoRepairScreen::OpenCarStore() {
  ShowOnly(_carStoreCanvas);
  RefreshCarListView();
}

// Shows the service panel with only the cars that pass the filter. The filter is a plain function
// pointer, so the lambdas given to it cannot capture anything.
void AutoRepairScreen::ShowServiceRows(bool (*filter)(const CarInService&)) {
  ShowOnly(_carServiceCanvas);
  // Everything in the grid is hidden first, which also covers rows an earlier filter had shown;
  // the loop below then switches on the matches.
  if (engine::GameObject* grid = _serviceGrid.get())
    for (const auto& row : grid->children()) row->SetActive(false);
  if (MyAutoRepairCompany* company = CurrentCompany())
    for (const auto& car : company->GetServiceList())
      if (car && filter(*car)) car->gameObject().SetActive(true);
}

// This and the next two methods filter the rows; they do not change their order.
void AutoRepairScreen::SortAllServiceCars() {
  ShowServiceRows([](const CarInService&) { return true; });
}
void AutoRepairScreen::SortPendingServiceCars() {
  ShowServiceRows([](const CarInService& car) { return car.IsPending; });
}
void AutoRepairScreen::SortRepairingServiceCars() {
  ShowServiceRows([](const CarInService& car) { return car.IsRepairing; });
}

// Hides the whole grid and then shows the showroom's cars, so rows that arrived hidden appear and
// rows outside the list do not.
void AutoRepairScreen::OpenCarShowroom() {
  ShowOnly(_carShowroomCanvas);
  if (engine::GameObject* grid = _showroomGrid.get())
    for (const auto& row : grid->children()) row->SetActive(false);
  if (MyAutoRepairCompany* company = CurrentCompany())
    for (const auto& car : company->GetShowroomList())
      if (car) car->gameObject().SetActive(true);
}

// Unassigned buttons stay in the list as null, because ShowExpansion compares positions with
// option ids and a gap would shift them. Users of the list therefore check each entry.
std::vector<OptionButton*> AutoRepairScreen::ServiceOptions() const {
  std::vector<OptionButton*> options;
  for (const auto& option : _improveServiceButtons) options.push_back(option.get());
  return options;
}
std::vector<OptionButton*> AutoRepairScreen::ShowroomOptions() const {
  std::vector<OptionButton*> options;
  for (const auto& option : _improveCarshowroomButtons) options.push_back(option.get());
  return options;
}
std::vector<OptionButton*> AutoRepairScreen::SpecializationOptions() const {
  std::vector<OptionButton*> options;
  for (const auto& option : _specializationButtons) options.push_back(option.get());
  return options;
}

// Asked for the three upgrade timers; a car's repair uses a different availability check, in
// RepairSkipShowable.
bool AutoRepairScreen::SkipUpgradeShowable() const {
  return Ads::RewardedAdShowable(_adsController.get(), &Ads::AdsController::IsSkipUpgradeAvailable);
}
bool AutoRepairScreen::RepairSkipShowable() const {
  return Ads::RewardedAdShowable(_adsController.get(), &Ads::AdsController::IsProjectAccelerationAvailable);
}

// Sets up an expansion panel for both the service and the showroom. While a timer runs the options
// are locked, the running one is marked, and progress takes the place of the confirm button.
void AutoRepairScreen::ShowExpansion(bool running, int runningId, const std::vector<OptionButton*>& options,
                                     const engine::Ref<ui::Button>& confirm,
                                     const engine::Ref<engine::GameObject>& progress, const engine::Ref<ui::Button>& skip,
                                     const engine::Ref<engine::GameObject>& outline) {
  for (size_t i = 0; i < options.size(); ++i)
    if (OptionButton* option = options[i]) {
      SetInteractable(option->_button, !running);
      SetActive(option->_selectedIcon, running && static_cast<int>(i) == runningId);
    }
  SetActive(confirm, !running);
  SetActive(progress, running);
  SetActive(skip, running && SkipUpgradeShowable());
  // Hidden only while running; at other times the outline stays on the option the player has
  // chosen but not confirmed.
  if (running) SetActive(outline, false);
}

// Switches to the panel even with no business bound; its contents are then left as they were.
void AutoRepairScreen::OpenImproveService() {
  ShowOnly(_serviceExpandCanvas);
  const MyAutoRepairCompany* company = CurrentCompany();
  if (!company) return;
  ShowExpansion(company->IsTimerRunningInService, company->CurrentServiceImproveId, ServiceOptions(),
                _improveServiceSpaceButton, _serviceProgressPanel, _aDSSkipServiceImprovingButton, _serviceOutline);
  // ShowExpansion only shows or hides the confirm button; whether it can be pressed is decided
  // here.
  RefreshConfirmButtons();
}

void AutoRepairScreen::OpenImproveShowroom() {
  ShowOnly(_showroomExpandCanvas);
  const MyAutoRepairCompany* company = CurrentCompany();
  if (!company) return;
  ShowExpansion(company->IsTimerRunningInShowroom, company->CurrentShowroomImproveId, ShowroomOptions(),
                _improveShowroomSpaceButton, _showroomProgressPanel, _aDSSkipShowroomImprovingButton, _showroomOutline);
  RefreshConfirmButtons();
}

// Shows either the list of classes or the change in progress, depending on the business's timer.
void AutoRepairScreen::OpenSpecializationScreen() {
  ShowOnly(_specializationCanvas);
  const MyAutoRepairCompany* company = CurrentCompany();
  if (!company) return;
  const bool running = company->IsTimerRunning;
  SetActive(_specializationList, !running);
  SetActive(_changingPanel, running);
  SetActive(_changeSpecializationButton, !running);
  SetActive(_aDSSkipChangeSpecializationButton, running && SkipUpgradeShowable());
  if (running) {
    // Takes the id from the business, since the screen may hold another choice or none, as when
    // the change was started before this binding. It must be set before the next call, which reads
    // it.
    _requaredSpecializationId = static_cast<int>(company->RequestedSpecialization);
    SetSpecializationChangeScreenData();
  }
  RefreshConfirmButtons();
}

// Clears the service and showroom marks only; UpdateSpecialization sets each specialization mark
// from the business.
void AutoRepairScreen::ResetChoiceIcons() {
  for (OptionButton* option : ServiceOptions())
    if (option) SetActive(option->_selectedIcon, false);
  for (OptionButton* option : ShowroomOptions())
    if (option) SetActive(option->_selectedIcon, false);
}

// Each skip button needs its own timer running as well as an ad to show, so a change in ad
// availability cannot reveal a button for an idle upgrade.
void AutoRepairScreen::RefreshSkipButtons() {
  const MyAutoRepairCompany* company = CurrentCompany();
  if (!company) return;
  const bool skip = SkipUpgradeShowable();
  SetActive(_aDSSkipChangeSpecializationButton, company->IsTimerRunning && skip);
  SetActive(_aDSSkipServiceImprovingButton, company->IsTimerRunningInService && skip);
  SetActive(_aDSSkipShowroomImprovingButton, company->IsTimerRunningInShowroom && skip);
  if (_currentCarForRepair) CheckCurrentCarButtons();
}

// ---- Choices and confirmations

namespace {

// Each panel has a single outline that moves from option to option, so choosing another one takes
// the mark off the earlier choice.
void MoveOutline(const engine::Ref<engine::GameObject>& outline, OptionButton* option) {
  if (!outline || !option) return;
  outline->SetParent(&option->gameObject(), false);
  outline->SetActive(true);
}

}  // namespace

// Only remembers the choice and its price; nothing is started until IncreaseServiceSpace. The
// price is kept so that each balance change can test it without another look at the configuration.
void AutoRepairScreen::SelectServiceVariant(int id) {
  if (!_currentConfig) return;
  IsServicePlacesSelected = true;
  _currentServiceExpandId = id;
  _currentServicePlacesPrice = AutoRepairConfig::At(_currentConfig->IncreaseServicePrice, id);
  if (static_cast<size_t>(id) < _improveServiceButtons.size())
    MoveOutline(_serviceOutline, _improveServiceButtons[static_cast<size_t>(id)].get());
  RefreshConfirmButtons();
}

// Works like SelectServiceVariant, with the showroom's own flag, id and price, so a choice in one
// panel does not disturb the other.
void AutoRepairScreen::SelectShowroomVariant(int id) {
  if (!_currentConfig) return;
  IsShowroomPlacesSelected = true;
  _currentShowroomExpandId = id;
  _currentShowroomPlacesPrice = AutoRepairConfig::At(_currentConfig->IncreaseShowroomPrice, id);
  if (static_cast<size_t>(id) < _improveCarshowroomButtons.size())
    MoveOutline(_showroomOutline, _improveCarshowroomButtons[static_cast<size_t>(id)].get());
  RefreshConfirmButtons();
}

void AutoRepairScreen::SelectSpecializationVariant(int id) {
  if (!_currentConfig) return;
  IsCpecializationSelected = true;
  // The panel of a running change reads this same field, which OpenSpecializationScreen then sets
  // from the business.
  _requaredSpecializationId = id;
  _currentSpecializationPrice = AutoRepairConfig::At(_currentConfig->SpecializationChangePrice, id);
  if (static_cast<size_t>(id) < _specializationButtons.size())
    MoveOutline(_specializationOutline, _specializationButtons[static_cast<size_t>(id)].get());
  RefreshConfirmButtons();
}

// A confirm button can be pressed only with a bound business, a chosen option and enough money. It
// runs after each choice and each balance change, so both conditions stay current.
void AutoRepairScreen::RefreshConfirmButtons() {
  const MyAutoRepairCompany* company = CurrentCompany();
  const auto canPay = [company](bool chosen, float price) { return company && chosen && company->CheckCanBuy(price); };
  SetInteractable(_changeSpecializationButton, canPay(IsCpecializationSelected, _currentSpecializationPrice));
  SetInteractable(_improveServiceSpaceButton, canPay(IsServicePlacesSelected, _currentServicePlacesPrice));
  SetInteractable(_improveShowroomSpaceButton, canPay(IsShowroomPlacesSelected, _currentShowroomPlacesPrice));
}

// Passes the chosen id to the business, first for its improvement data and then for the start.
void AutoRepairScreen::IncreaseServiceSpace() {
  MyAutoRepairCompany* company = CurrentCompany();
  if (!company || !IsServicePlacesSelected) return;
  company->SetServiceImprovingData(_currentServiceExpandId);
  company->StartServiceImproving(_currentServiceExpandId);
  // The running flag tells whether the start succeeded; if not, the choice and its outline stay
  // for another try.
  if (!company->IsTimerRunningInService) return;
  IsServicePlacesSelected = false;
  SetActive(_serviceOutline, false);
  // Opens the panel again, now with the timer running, which swaps the confirm button for the
  // progress.
  OpenImproveService();
}

// Follows the same steps as IncreaseServiceSpace, with the showroom's timer flag as the sign of
// success.
void AutoRepairScreen::IncreaseShowroomSpace() {
  MyAutoRepairCompany* company = CurrentCompany();
  if (!company || !IsShowroomPlacesSelected) return;
  company->SetShowroomImprovingData(_currentShowroomExpandId);
  company->StartShowroomImproving(_currentShowroomExpandId);
  if (!company->IsTimerRunningInShowroom) return;
  IsShowroomPlacesSelected = false;
  SetActive(_showroomOutline, false);
  OpenImproveShowroom();
}

void AutoRepairScreen::ChangeSpecialization() {
  MyAutoRepairCompany* company = CurrentCompany();
  if (!company || !IsCpecializationSelected) return;
  company->SetSpecializationData(_requaredSpecializationId);
  company->StartChangingSpecialization(_requaredSpecializationId);
  // A refused change keeps the choice, as with the expansions.
  if (!company->IsTimerRunning) return;
  IsCpecializationSelected = false;
  SetActive(_specializationOutline, false);
  OpenSpecializationScreen();
  // Needed after the start because the class buttons are disabled while the timer runs.
  UpdateSpecialization();
}

// Fills the progress panel from _requaredSpecializationId; id 1 takes the second name, price and
// icon. At covers an id outside the arrays, and the icon has its own range check.
void AutoRepairScreen::SetSpecializationChangeScreenData() {
  if (!_currentConfig) return;
  const int id = _requaredSpecializationId;
  SetText(_changingNameText, loc::GetText(AutoRepairConfig::At(_currentConfig->SpecializationName, id)));
  SetText(_changingDescriptionText, loc::GetText(kChangeDescriptionKey));
  SetText(_changingPriceText, Money(AutoRepairConfig::At(_currentConfig->SpecializationChangePrice, id)));
  if (_changingImage && id >= 0 && static_cast<size_t>(id) < _specializationIcons.size())
    _changingImage->SetSprite(_specializationIcons[static_cast<size_t>(id)]);
  SetText(_changingText, loc::GetText(Keys::RepairSpecializtions::GetLocalization(id)));
}

// ---- Signals of the bound business

void AutoRepairScreen::UpdateScreenAfterChangeSpecialization() {
  // Restores the idle look of the panel without ShowOnly, so a player who is looking at another
  // section stays there.
  SetActive(_specializationList, true);
  SetActive(_changingPanel, false);
  SetActive(_changeSpecializationButton, true);
  SetActive(_aDSSkipChangeSpecializationButton, false);
  // Marks the new current class and enables the other options, since the timer has stopped.
  UpdateSpecialization();
}

// Counterpart of ShowExpansion for a finished timer: it frees the options and removes the running
// mark, but does not bring the panel to the front.
void AutoRepairScreen::ShowExpansionEnded(const std::vector<OptionButton*>& options, const engine::Ref<ui::Button>& confirm,
                                          const engine::Ref<engine::GameObject>& progress,
                                          const engine::Ref<ui::Button>& skip) {
  SetActive(confirm, true);
  SetActive(progress, false);
  SetActive(skip, false);
  for (OptionButton* option : options)
    if (option) {
      SetInteractable(option->_button, true);
      SetActive(option->_selectedIcon, false);
    }
}

void AutoRepairScreen::UpdateScreenAfterImproveService() {
  ShowExpansionEnded(ServiceOptions(), _improveServiceSpaceButton, _serviceProgressPanel,
                     _aDSSkipServiceImprovingButton);
  UpdateServiceInfo();
  for (const auto& row : _carsInMarketList)
    if (row) row->SetButton();
}

// No market rows are touched here, because buying an offer depends on places in the service, not
// in the showroom.
void AutoRepairScreen::UpdateScreenAfterImproveShowroom() {
  ShowExpansionEnded(ShowroomOptions(), _improveShowroomSpaceButton, _showroomProgressPanel,
                     _aDSSkipShowroomImprovingButton);
  UpdateShowroomInfo();
  // A new showroom place may allow the open car to be put up for sale.
  if (_currentCarForRepair) CheckCurrentCarButtons();
}

// ---- Rewards

void AutoRepairScreen::OnAdCompleteSpecialization() {
  // The rewards only ask the business to skip the matching timer and change no widget themselves.
  // Without a bound business the call has no effect.
  if (MyAutoRepairCompany* company = CurrentCompany()) company->SkipChangeSpecializationTimer();
}
void AutoRepairScreen::OnAdCompleteServiceImprove() {
  if (MyAutoRepairCompany* company = CurrentCompany()) company->SkipServiceImprovingTimer();
}
void AutoRepairScreen::OnAdCompleteShowroomImprove() {
  if (MyAutoRepairCompany* company = CurrentCompany()) company->SkipShowroomImprovingTimer();
}
void AutoRepairScreen::OnAdCompleteSkipRepairCar() {
  // This reward goes to the car open in the panel, not to the business; if the panel was closed in
  // the meantime, nothing is skipped.
  if (CarInService* car = CurrentCarForRepair()) car->SkipRepair();
}

}  // namespace Screens

/*
 * Keeps one bought car's values and drives its row through waiting, repairing, repaired and
 * showroom. The values come from a market offer or from a saved record; after that the business
 * starts the repair, raises the condition step by step and sells the car. Each change of state
 * updates the flags and prices first, then the net income, and then tells the business or the
 * screen, which read those values back. Button and language listeners hold a plain pointer to the
 * row, so they have to be removed when it is destroyed.
 */
#include "businesses/industrial/auto_repair/car_in_service.h"

#include "businesses/industrial/auto_repair/auto_repair_screen.h"
#include "businesses/industrial/auto_repair/car_in_market.h"
#include "businesses/industrial/auto_repair/my_auto_repair_company.h"
#include "core/format/format_utility.h"
#include "platform/localization/localization.h"

namespace Companies {

namespace {

constexpr const char* kMarketValuePrefixKey = "Businesses.Repair.MarketValuePrefix";
constexpr int kRepairingSprite = 0;
constexpr int kWaitingSprite = 1;

}  // namespace

// Expects a fresh row: the repairing, complete and showroom flags are not reset here and keep
// their default of false.
void CarInService::Initialize(const CarInMarket& car, MyAutoRepairCompany* company,
                              Screens::AutoRepairScreen* screen) {
  _autoRepairScreen = screen;
  _myCompany = company;
  ServiceSpecialization = car.ServiceSpecialization;
  Name = car.Name;
  Icon = car.Icon;
  MarketValue = car.MarketValue;
  CurrentPrice = car.CurrentPrice;
  CurrentSellPrice = car.CurrentSellPrice;
  RepairPrice = car.RepairPrice;
  MaxCondition = car.MaxCondition;
  CurrentCondition = car.CurrentCondition;
  InvestInRepair = 0;
  // Needs the business and the prices set above, since the specialist's share of the sale value
  // comes from the business.
  RecalculateNetIncome();
  ShowStatus(kWaitingSprite);
  RefreshTexts();
  if (_carView) _carView->SetSprite(Icon);
  IsPending = true;
  HookButtons();
  if (_sellButton) _sellButton->gameObject().SetActive(false);
}

void CarInService::InitializeFromData(const SaveWrappers::CarInAutoRepairData& data, MyAutoRepairCompany* company,
                                      Screens::AutoRepairScreen* screen) {
  _myCompany = company;
  _autoRepairScreen = screen;
  ServiceSpecialization = static_cast<Companies::ServiceSpecialization>(data.Specialization);
  Name = data.Name;
  Icon = data.IconPath;
  MarketValue = data.MarketValue;
  CurrentPrice = data.CurrentPrice;
  CurrentSellPrice = data.CurrentSellPrice;
  RepairPrice = data.RepairPrice;
  InvestInRepair = data.InvestInRepair;
  MaxCondition = data.MaxCondition;
  CurrentCondition = data.CurrentCondition;
  IsPending = data.IsPending;
  IsRepairing = data.IsRepairing;
  IsRepairComplete = data.IsRepairComplete;
  IsInShowroom = data.IsInShowroom;
  RepairingStart = RepairingEnd = base::DateTime::MinValue();
  // The record also holds a net income, but it is computed anew so that it matches the specialist
  // boost in force at load.
  RecalculateNetIncome();
  RefreshTexts();
  if (_carView) _carView->SetSprite(Icon);
  HookButtons();
  if (_sellButton) _sellButton->gameObject().SetActive(IsInShowroom);
  // The two buttons exclude each other: a car in the service can be viewed, a car in the showroom
  // can be sold.
  if (_viewButton) _viewButton->gameObject().SetActive(!IsInShowroom);
  ShowStatus(IsRepairing ? kRepairingSprite : kWaitingSprite);
}

SaveWrappers::CarInAutoRepairData CarInService::ToData() const {
  return {static_cast<int>(ServiceSpecialization),
          Name,
          MarketValue,
          CurrentPrice,
          CurrentSellPrice,
          RepairPrice,
          InvestInRepair,
          NetIncome,
          MaxCondition,
          CurrentCondition,
          IsPending,
          IsRepairing,
          IsRepairComplete,
          IsInShowroom,
          Icon};
}

// Runs inside the payment callback of StartCarRepair, so the new flags and the invested sum are
// already set when the business saves.
void CarInService::StartRepair() {
  if (_myCompany) RepairingStart = _myCompany->Now();
  IsPending = false;
  IsRepairing = true;
  InvestInRepair += RepairPrice;
  ShowStatus(kRepairingSprite);
  if (_statusImage) _statusImage->gameObject().SetActive(true);
  RecalculateNetIncome();
  if (Screens::AutoRepairScreen* screen = _autoRepairScreen.get()) screen->UpdateStatisticsForCar(*this);
}

void CarInService::FinishRepair() {
  if (_myCompany) RepairingEnd = _myCompany->Now();
  // The repaired car sells at its full market value. This has to precede RecalculateNetIncome,
  // which would otherwise still use the as-is price.
  CurrentSellPrice = MarketValue;
  IsRepairComplete = true;
  IsPending = true;
  IsRepairing = false;
  RecalculateNetIncome();
  ShowStatus(kWaitingSprite);
  // The business recounts its cars from the flags, so they must be final before this call.
  if (MyAutoRepairCompany* company = _myCompany.get()) company->FinishCarRepair();
  if (Screens::AutoRepairScreen* screen = _autoRepairScreen.get()) screen->UpdateStatisticsForCar(*this);
  RefreshSellPriceText();
}

void CarInService::SkipRepair() {
  // The reward may arrive after the repair finished by itself: it must not count it twice.
  if (!IsRepairing || IsRepairComplete) return;
  // The regular path gets to FinishRepair only once the condition has reached the maximum, so a
  // skipped repair is brought to the same state first.
  CurrentCondition = MaxCondition;
  FinishRepair();
}

void CarInService::SetButtonForSell() {
  if (_viewButton) _viewButton->gameObject().SetActive(false);
  if (_sellButton) _sellButton->gameObject().SetActive(true);
}

// CurrentSellPrice is stored without the boost, so a change of boost only requires these two
// derived values to be refreshed.
void CarInService::RefreshSpecialistPricing() {
  RecalculateNetIncome();
  RefreshSellPriceText();
}

void CarInService::RecalculateNetIncome() {
  const float sale = _myCompany ? _myCompany->GetCarSellPriceWithSpecialist(CurrentSellPrice) : CurrentSellPrice;
  // A car bought for 6400 with an as-is value of 6000 shows -400 without a boost. After a repair
  // for 1600 that lifts the value to 10000 it shows 10000 - (6400 + 1600) = 2000.
  NetIncome = sale - (CurrentPrice + InvestInRepair);
}

void CarInService::RefreshTexts() {
  if (_carNameText) _carNameText->SetText(loc::GetText(Name));
  RefreshSellPriceText();
}

void CarInService::RefreshSellPriceText() {
  if (!_carSellPriceText) return;
  const float sale = _myCompany ? _myCompany->GetCarSellPriceWithSpecialist(CurrentSellPrice) : CurrentSellPrice;
  _carSellPriceText->SetText(
      loc::GetText(kMarketValuePrefixKey, Extensions::FormatUtility::FormatWithMetricSuffix(sale, "N2", "$")));
}

void CarInService::ShowStatus(int sprite) {
  // A negative index turns into a huge unsigned number and fails the check, and a template with
  // too few sprites keeps its current picture.
  if (_statusImage && static_cast<size_t>(sprite) < _statusSprite.size())
    _statusImage->SetSprite(_statusSprite[static_cast<size_t>(sprite)]);
}

void CarInService::HookButtons() {
  // An id of 0 means not subscribed yet, so calling this again does not add a second language
  // listener.
  if (_languageListener == 0)
    _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { RefreshTexts(); });
  if (ui::Button* view = _viewButton.get()) {
    // The previous listener is dropped before a new one is added; otherwise one click could open
    // the car's screen or ask for the sale twice.
    view->onClick.RemoveListener(_viewListener);
    _viewListener = view->onClick.AddListener([this] {
      if (Screens::AutoRepairScreen* screen = _autoRepairScreen.get()) screen->OpenCurrentCarInServiceScreen(*this);
    });
  }
  if (ui::Button* sell = _sellButton.get()) {
    sell->onClick.RemoveListener(_sellListener);
    _sellListener = sell->onClick.AddListener([this] {
      if (MyAutoRepairCompany* company = _myCompany.get()) company->SellCar(*this);
    });
  }
}

void CarInService::OnDestroy() {
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  if (ui::Button* view = _viewButton.get()) view->onClick.RemoveListener(_viewListener);
  if (ui::Button* sell = _sellButton.get()) sell->onClick.RemoveListener(_sellListener);
}

}  // namespace Companies

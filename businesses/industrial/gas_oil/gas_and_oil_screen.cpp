/*
 * Binds one gas and oil business at a time to its panels: the contract on offer or in progress,
 * production and income, and the window for building wells. Initialize stores the business and
 * redraws everything; afterwards signals, button listeners and the fixed-step timer poll call the
 * same small refresh methods. These fetch the business again through CurrentCompany and mostly do
 * nothing while none is bound. In the wells window, the selected type and the cleaned input text
 * lead to a total cost, which decides whether the build button works. Signing, buying and boosting
 * are left to the business, and the screen then shows its new state.
 */
#include "businesses/industrial/gas_oil/gas_and_oil_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "businesses/industrial/gas_oil/my_gas_and_oil_company.h"
#include "core/format/format_utility.h"
#include "core/signals/signal_names.h"
#include "monetisation/ads/ad_buttons.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/ref_setters.h"

namespace Screens {

using Companies::MyGasAndOilCompany;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
using WellType = Companies::MyGasAndOilCompany::WellType;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

using ui::SetActive;
using ui::SetText;

// The two production texts take one formatted amount, while the two minimum texts take a second
// argument as well, which CheckCanSignContract fills with an empty string.
constexpr const char* kGasProductionKey = "Businesses.GasOil.GasProduction";
constexpr const char* kOilProductionKey = "Businesses.GasOil.OilProduction";
constexpr const char* kGasMinimumKey = "Businesses.GasOil.GasProductionIcon";
constexpr const char* kOilMinimumKey = "Businesses.GasOil.OilProductionIcon";

std::string Money(double value) { return Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }
std::string Amount(double value) { return Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", ""); }

const char* ProductionKey(WellType type) { return type == WellType::Oil ? kOilProductionKey : kGasProductionKey; }

}  // namespace

// The ads controller is optional: without one the screen skips the readiness subscription here and
// its removal in OnDestroy.
void GasAndOilScreen::Construct(di::Container& container) {
  _adsController = container.TryResolve<Ads::AdsController>();
}

// Connects the screen once, whichever business it shows. The handlers look the business up when
// they fire instead of capturing it, so a later Initialize with another business needs no new
// subscriptions. Handlers that receive a business id first compare it through IsBound.
void GasAndOilScreen::Awake() {
  _subscriptions.push_back(
      SignalBus<SignalArgs<int>>::SubscribeScoped(SignalNames::COMPANY_TIMER_COMPLETED, [this](const SignalArgs<int>& args) {
        if (!IsBound(args.Value)) return;
        UpdateContract();
        CheckCanSignContract();
        UpdateCompanyScreen();
        UpdateNewWellsScreen();
        // The sign button too: a screen opened while the contract ran had hidden it.
        SetActive(_startContractButton, true);
        SetActive(_contractScreen, true);
        SetActive(_contractProgressPanel, false);
        RefreshSkipButton();
      }));
  _subscriptions.push_back(SignalBus<EventArgs>::SubscribeScoped(
      SignalNames::GAS_OIL_CONTRACTS_COMPLETED, [this](const EventArgs&) {
        // Another business's last contract leaves the shown one's panel open.
        const MyGasAndOilCompany* company = CurrentCompany();
        if (company && company->HasContract()) return;
        SetActive(_buildNewWellsButton, false);
        SetActive(_contractsPanel, false);
      }));
  _subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::BOOST_INCOME_TIMER_COMPLETED, [this](const SignalArgs<int>& args) {
        if (!IsBound(args.Value)) return;
        RefreshRaiseIncomeButton();
        UpdateCompanyScreen();
      }));
  // The build button follows what the wallet can pay.
  _subscriptions.push_back(SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_BALANCE_VALUE, [this](const SignalArgs<double>&) { CheckBuildButton(); }));
  _subscriptions.push_back(SignalBus<EventArgs>::SubscribeScoped(SignalNames::UPDATE_BUSINESS_INCOME,
                                                                 [this](const EventArgs&) {
                                                                   // This signal carries no business id, so the income
                                                                   // is simply read again from the business on display.
                                                                   if (const MyGasAndOilCompany* c = CurrentCompany())
                                                                     SetText(_incomePerHourText, Money(c->IncomePerHour));
                                                                 }));
  _subscriptions.push_back(SignalBus<SignalArgs<bool>>::SubscribeScoped(SignalNames::INTERNET_CONNECTION_CHANGED,
                                                                        [this](const SignalArgs<bool>&) {
                                                                          RefreshSkipButton();
                                                                          RefreshRaiseIncomeButton();
                                                                        }));
  _subscriptions.push_back(SignalBus<Companies::SpecialistPurchasedArgs>::SubscribeScoped(
      SignalNames::SPECIALIST_PURCHASED, [this](const Companies::SpecialistPurchasedArgs&) { UpdateSpecialistState(); }));
  if (Ads::AdsController* ads = _adsController.get())
    _rewardedReadyId = ads->OnRewardedReadyStateChanged().Add([this](bool) {
      RefreshSkipButton();
      RefreshRaiseIncomeButton();
    });
  _languageChangedId = loc::Localization::Current().LanguageChanged().Add([this] {
    // Before the first Initialize there is no business whose texts could be translated again.
    if (!CurrentCompany()) return;
    RefreshRaiseIncomeButton();
    UpdateContract();
    CheckCanSignContract();
    UpdateCompanyScreen();
    UpdateNewWellsScreen();
    if (_isWellSelected) UpdateTotals();
  });

  if (_buildNewWellsButton) _buildNewWellsButton->onClick.AddListener([this] { OpenWellsScreen(); });
  if (_startContractButton) _startContractButton->onClick.AddListener([this] { StartContract(); });
  if (_backButton) _backButton->onClick.AddListener([this] { CloseWellsScreen(); });
  if (_maxButton) _maxButton->onClick.AddListener([this] { FillMaxWells(); });
  if (_buildButton) _buildButton->onClick.AddListener([this] { BuildWells(); });
  // The listener's id is kept because OnDestroy removes exactly this listener from the field.
  if (ui::InputField* field = _inputField.get())
    _inputListener = field->onValueChanged.AddListener([this](const std::string& text) { OnInputChanged(text); });
  // The position in _wellsButtons is the number SelectWellType casts to a well type, so the order
  // of the buttons must match the order of the enum. The index is captured by value, since the
  // loop variable is gone when a click arrives.
  for (size_t i = 0; i < _wellsButtons.size(); ++i)
    if (ui::Button* button = _wellsButtons[i].get())
      button->onClick.AddListener([this, i] { SelectWellType(static_cast<int>(i)); });
}

void GasAndOilScreen::Start() {
  if (ui::Button* specialist = _specialistButton.get())
    specialist->onClick.AddListener([this, specialist] {
      if (MyGasAndOilCompany* company = CurrentCompany())
        company->OpenBusinessSpecialistPopup(specialist->rectTransform());
    });
}

// Resets only what is displayed. The selected type and the typed count stay until CloseWellsScreen
// or BuildWells clears them.
void GasAndOilScreen::OnEnable() {
  SetActive(_wellsScreen, false);
  SetText(_wellsTotalPriceText, "$ 0");
  SetText(_wellsTotalProductionText, "0");
}

// Polling is cheap here, because RefreshTimer returns before touching a widget unless a contract
// is running.
void GasAndOilScreen::FixedUpdate() { RefreshTimer(); }

// The registered callbacks capture this screen, so those held by the signal buses, the ads
// controller and the localization must be gone before it is. A callback left behind would run on a
// destroyed object.
void GasAndOilScreen::OnDestroy() {
  _subscriptions.clear();
  if (Ads::AdsController* ads = _adsController.get()) ads->OnRewardedReadyStateChanged().Remove(_rewardedReadyId);
  loc::Localization::Current().LanguageChanged().Remove(_languageChangedId);
  if (ui::InputField* field = _inputField.get()) field->onValueChanged.RemoveListener(_inputListener);
  _badgeWatch.Watch(nullptr, {});
}

// May be called again to show another business. A null argument is logged and leaves the earlier
// binding as it was. Both pointers are stored before the first refresh, because the refresh
// methods read the business and the configuration from them.
void GasAndOilScreen::Initialize(const Companies::GasAndOilConfig* config, MyGasAndOilCompany* company) {
  if (!config || !company) {
    engine::Log::Warning("[GasAndOilScreen] Initialize needs a configuration and a business");
    return;
  }
  _currentConfig = config;
  _currentCompany = company;
  // The notification icon is drawn by CheckCanSignContract, so a change of the business's badge
  // runs that method again.
  _badgeWatch.Watch(company, [this] { CheckCanSignContract(); });
  // Another business may have been shown last: the wells screen starts afresh.
  CloseWellsScreen();
  SetText(_companyNameText, company->CompanyName);
  SetText(_companyTypeText, loc::GetText(config->CompanyType));
  SetText(_gasPerWellText, loc::GetText(kGasProductionKey, Amount(config->GasIncreaseProduction)));
  SetText(_oilPerWellText, loc::GetText(kOilProductionKey, Amount(config->OilIncreaseProduction)));
  SetText(_gasWellPriceText, Money(config->GasWellCost));
  SetText(_oilWellPriceText, Money(config->OilWellCost));
  RefreshRaiseIncomeButton();
  UpdateContract();
  CheckCanSignContract();
  UpdateCompanyScreen();
  UpdateNewWellsScreen();
  CheckBuildButton();
  RefreshContractsPanel();
  CheckContractType();
  UpdateSpecialistState();
  // Fills the countdown at once instead of leaving the previous business's text until the next
  // fixed step.
  RefreshTimer();
}

// ---- Contract

void GasAndOilScreen::UpdateContract() {
  const MyGasAndOilCompany* company = CurrentCompany();
  if (!company) return;
  // The configuration names each customer by its localization key.
  const std::string customer = loc::GetText(company->CustomerName);
  SetText(_customerNameText, customer);
  SetText(_progressCustomerNameText, customer);
  SetText(_contractIncomeText, Money(company->IncreaseIncomeValue));
  SetText(_progressContractIncomeText, Money(company->IncreaseIncomeValue));
}

// Decides whether the contract can be signed and shows why. The button follows the business's own
// MeetsContractMinimums, while the two marks compare gas and oil separately, so the player can see
// which of them falls short.
void GasAndOilScreen::CheckCanSignContract() {
  const MyGasAndOilCompany* company = CurrentCompany();
  if (!company) return;
  if (_startContractButton) _startContractButton->SetInteractable(company->MeetsContractMinimums());
  if (_notificationIcon) _notificationIcon->gameObject().SetActive(company->IsNotificationActive());
  // Reaching the minimum exactly is enough: a production of 50 against a required 50 counts as
  // met.
  const bool gasMet = company->CurrentGasProduction >= company->GasMinRequared;
  const bool oilMet = company->CurrentOilProduction >= company->OilMinRequared;
  // The mark stands beside the text rather than inside it.
  SetText(_gasMinimumText, loc::GetText(kGasMinimumKey, Amount(company->GasMinRequared), ""));
  SetText(_oilMinimumText, loc::GetText(kOilMinimumKey, Amount(company->OilMinRequared), ""));
  // Sprites and colors share one order: entry 0 for a met minimum, entry 1 for an unmet one. If a
  // list is too short, the marker keeps the look it has.
  const auto mark = [this](const engine::Ref<ui::Image>& marker, bool met) {
    if (!marker) return;
    const size_t index = met ? 0 : 1;
    if (index < _markerSprites.size()) marker->SetSprite(_markerSprites[index]);
    if (index < _markerColors.size()) marker->SetColor(_markerColors[index]);
  };
  mark(_gasMarker, gasMet);
  mark(_oilMarker, oilMet);
}

// Chooses between the offer and the progress panel from the timer's state, so a business opened in
// the middle of a contract shows its progress straight away.
void GasAndOilScreen::CheckContractType() {
  const MyGasAndOilCompany* company = CurrentCompany();
  if (!company) return;
  const bool running = company->IsTimerRunning;
  SetActive(_contractProgressPanel, running);
  SetActive(_startContractButton, !running);
  SetActive(_contractScreen, !running);
  RefreshSkipButton();
  if (!running) UpdateCompanyScreen();
}

void GasAndOilScreen::StartContract() {
  MyGasAndOilCompany* company = CurrentCompany();
  if (!company) return;
  // The outcome is not returned here; it is read from IsTimerRunning afterwards.
  company->TryToSignContract();
  // Only a contract that was signed changes the panel.
  if (!company->IsTimerRunning) return;
  SetActive(_contractScreen, false);
  SetActive(_contractProgressPanel, true);
  // Has to come after signing, as the skip button is shown only while the contract's timer runs.
  RefreshSkipButton();
  RefreshTimer();
  UpdateCompanyScreen();
}

void GasAndOilScreen::RefreshContractsPanel() {
  const MyGasAndOilCompany* company = CurrentCompany();
  // A business whose contracts are all done shows neither the contracts nor the wells they need.
  const bool open = company && company->HasContract();
  SetActive(_contractsPanel, open);
  SetActive(_buildNewWellsButton, open);
}

// Once the timer stops, the last text and fill remain as they were; the handler of
// COMPANY_TIMER_COMPLETED hides the panel that holds them.
void GasAndOilScreen::RefreshTimer() {
  const MyGasAndOilCompany* company = CurrentCompany();
  if (!company || !company->CheckTimerRunning()) return;
  SetText(_contractTimerText, company->GetRemainingTime());
  if (_progressBar) _progressBar->SetFillAmount(company->GetContractProgress());
}

// The button needs a bound business, a running contract and a showable rewarded ad. Each of these
// can change by itself, which is why the contract, connection and ad readiness handlers all call
// this.
void GasAndOilScreen::RefreshSkipButton() {
  const MyGasAndOilCompany* company = CurrentCompany();
  SetActive(_adsButton, company && company->IsTimerRunning &&
                            Ads::RewardedAdShowable(_adsController.get(), &Ads::AdsController::IsSkipUpgradeAvailable));
}

void GasAndOilScreen::RefreshRaiseIncomeButton() {
  const MyGasAndOilCompany* company = CurrentCompany();
  // The caption depends on the configuration alone, so it is set even when the button itself ends
  // up hidden.
  if (_currentConfig) SetText(_raiseIncomeText, Ads::RaiseIncomeCaption(_currentConfig->RaiseIncomeTimerDuration));
  SetActive(_raiseIncomeButton,
            company && !company->IsIncomeIncreased &&
                Ads::RewardedAdShowable(_adsController.get(), &Ads::AdsController::IsBoostBusinessIncomeAvailable));
}

// Only asks the business to end the wait. Switching the panels back is the work of the
// COMPANY_TIMER_COMPLETED handler.
void GasAndOilScreen::OnAdComplete() {
  if (MyGasAndOilCompany* company = CurrentCompany()) company->SkipUpgradeTimer();
}

void GasAndOilScreen::OnAdCompleteIncreaseIncome() {
  MyGasAndOilCompany* company = CurrentCompany();
  if (!company) return;
  company->OnAdBoostIncome();
  // The button is hidden while IsIncomeIncreased is set, so it is checked again right after the
  // boost.
  RefreshRaiseIncomeButton();
  UpdateCompanyScreen();
}

// ---- Company and wells

void GasAndOilScreen::UpdateCompanyScreen() {
  const MyGasAndOilCompany* company = CurrentCompany();
  if (!company) return;
  SetText(_incomePerHourText, Money(company->IncomePerHour));
  SetText(_gasProductionText, Amount(company->CurrentGasProduction));
  SetText(_oilProductionText, Amount(company->CurrentOilProduction));
}

void GasAndOilScreen::UpdateNewWellsScreen() {
  const MyGasAndOilCompany* company = CurrentCompany();
  if (!company) return;
  SetText(_wellsGasProductionText, loc::GetText(kGasProductionKey, Amount(company->CurrentGasProduction)));
  SetText(_wellsOilProductionText, loc::GetText(kOilProductionKey, Amount(company->CurrentOilProduction)));
}

void GasAndOilScreen::UpdateSpecialistState() {
  ShowOwnedSpecialist(_specialistButton.get(), _specialistIcon.get(), CurrentCompany());
}

void GasAndOilScreen::OpenWellsScreen() {
  SetActive(_wellsScreen, true);
  SetText(_wellsTotalPriceText, "$ 0");
  SetText(_wellsTotalProductionText, "0");
  SetActive(_selectionOutline, false);
  CheckBuildButton();
}

// Drops the whole purchase in preparation, both the widgets and the state behind them. The field
// is emptied without notifying, so OnInputChanged does not run and _inputValue has to be cleared
// by hand. The build button is checked last, when the selection and the total are already reset.
void GasAndOilScreen::CloseWellsScreen() {
  SetActive(_wellsScreen, false);
  if (ui::InputField* field = _inputField.get()) field->SetTextWithoutNotify("");
  _inputValue.clear();
  _isWellSelected = false;
  _totalWeelsCost = 0;
  SetActive(_selectionOutline, false);
  SetText(_wellsTotalPriceText, "$ 0");
  SetText(_wellsTotalProductionText, "0");
  CheckBuildButton();
}

void GasAndOilScreen::SelectWellType(int index) {
  MyGasAndOilCompany* company = CurrentCompany();
  // Only 0 and 1 are accepted, which keeps the cast below within the two well types.
  if (!company || index < 0 || index > 1) return;
  _isWellSelected = true;
  // The choice is kept in the business rather than in the screen: UpdateTotals and FillMaxWells
  // read it from there, and BuyWells is passed only a count.
  company->_selectedWellType = static_cast<WellType>(index);
  if (engine::GameObject* outline = _selectionOutline.get()) {
    if (index < static_cast<int>(_wellsButtons.size()) && _wellsButtons[static_cast<size_t>(index)])
      if (auto* rect = outline->rectTransform())
        rect->anchoredPosition = _wellsButtons[static_cast<size_t>(index)]->rectTransform()->anchoredPosition;
    outline->SetActive(true);
  }
  // A count typed before any type was chosen gets its price here, since OnInputChanged stores the
  // text but totals it only with a type selected.
  UpdateTotals();
}

// Reduces typed text to at most three digits with an optional leading minus. For example, "12a5"
// becomes "125", "2500" becomes "999", and "-7" stays "-7".
std::string GasAndOilScreen::CleanWellCount(std::string_view text) {
  // A leading minus stays, so that the field shows a count that builds nothing as typed.
  const bool negative = text.find_first_not_of(" \t") != std::string_view::npos &&
                        text[text.find_first_not_of(" \t")] == '-';
  std::string digits;
  for (const char c : text)
    if (c >= '0' && c <= '9') digits.push_back(c);
  if (digits.size() > 3) {
    // Past three digits the number is at least 1000 unless it starts with zeros.
    const size_t firstNonZero = digits.find_first_not_of('0');
    // Leading zeros do not count towards the size: "01234" has five digits, its first nonzero at
    // position 1, and the remaining four exceed three, so it becomes "999".
    const bool atLeastThousand = firstNonZero != std::string::npos && digits.size() - firstNonZero > 3;
    digits = atLeastThousand ? std::string("999") : digits.substr(0, 3);
  }
  return negative ? "-" + digits : digits;
}

// Turns the cleaned text into a count, with -1 standing for any text that starts with a minus. The
// two early returns must precede std::stoi, which throws on an empty string and on a lone "-". At
// most three digits are left by then, so the conversion cannot overflow.
int GasAndOilScreen::WellCount() const {
  if (_inputValue.starts_with('-')) return -1;
  if (_inputValue.empty()) return 0;
  return std::clamp(std::stoi(_inputValue), 0, MyGasAndOilCompany::kMaxWellsPerPurchase);
}

void GasAndOilScreen::OnInputChanged(const std::string& text) {
  _inputValue = CleanWellCount(text);
  // Writes back only when cleaning changed something, and without notifying, so that the
  // correction does not call this handler again.
  if (_inputValue != text)
    if (ui::InputField* field = _inputField.get()) field->SetTextWithoutNotify(_inputValue);
  if (_isWellSelected) UpdateTotals();
}

void GasAndOilScreen::UpdateTotals() {
  const MyGasAndOilCompany* company = CurrentCompany();
  if (!company || !_isWellSelected) return;
  const WellType type = company->_selectedWellType;
  const MyGasAndOilCompany::WellOffer well = company->Well(type);
  // A negative entry is priced as zero wells, so the total never drops below zero. Four wells at a
  // cost of 250 give 1000.
  const auto count = static_cast<float>(std::max(0, WellCount()));
  _totalWeelsCost = well.cost * count;
  SetText(_wellsTotalPriceText, Money(_totalWeelsCost));
  SetText(_wellsTotalProductionText, loc::GetText(ProductionKey(type), Amount(well.production * count)));
  // Must follow the new total, because the affordability test uses _totalWeelsCost.
  CheckBuildButton();
}

// Enabled only with a business, a selected type, a count that is not negative and a total the
// business says it can pay. It is called on every balance change as well, so it relies on the
// stored total instead of computing it again.
void GasAndOilScreen::CheckBuildButton() {
  const MyGasAndOilCompany* company = CurrentCompany();
  if (_buildButton)
    _buildButton->SetInteractable(company && _isWellSelected && WellCount() >= 0 &&
                                  company->CheckCanBuyWells(_totalWeelsCost));
}

void GasAndOilScreen::FillMaxWells() {
  const MyGasAndOilCompany* company = CurrentCompany();
  if (!company || !_isWellSelected) return;
  const double price = company->Well(company->_selectedWellType).cost;
  const double balance = std::max(0.0, company->GetWalletBalance());
  // With a balance of 1050 and a price of 250, the quotient 4.2 is floored to 4 wells. A price of
  // zero or less skips the division and gives the purchase limit. The limit is applied while the
  // value is still a double, so a huge balance cannot overflow the cast to int below.
  const double count = price > 0 ? std::min(std::floor(balance / price), double{MyGasAndOilCompany::kMaxWellsPerPurchase})
                                 : double{MyGasAndOilCompany::kMaxWellsPerPurchase};
  const std::string text = std::to_string(static_cast<int>(count));
  if (ui::InputField* field = _inputField.get())
    field->SetText(text);  // the change cleans, stores and totals it
  else
    OnInputChanged(text);
}

void GasAndOilScreen::BuildWells() {
  MyGasAndOilCompany* company = CurrentCompany();
  // The check for an empty field is needed because WellCount reads it as 0, which the build
  // button's own test accepts.
  if (!company || !_isWellSelected || _inputValue.empty()) return;
  // The count comes from _inputValue, so the purchase has to happen before the input is cleared
  // below.
  company->BuyWells(WellCount());
  UpdateCompanyScreen();
  UpdateNewWellsScreen();
  // New wells may lift production to the contract's minimums, so the sign button and the marks are
  // updated at once.
  CheckCanSignContract();
  SetActive(_selectionOutline, false);
  if (ui::InputField* field = _inputField.get()) field->SetTextWithoutNotify("");
  _inputValue.clear();
  _isWellSelected = false;
  _totalWeelsCost = 0;
  // With the selection gone this disables the button, so another purchase needs a type to be
  // chosen again.
  CheckBuildButton();
}

// False when no business is bound, so handlers that test this first ignore signals arriving before
// Initialize.
bool GasAndOilScreen::IsBound(int companyId) const {
  const MyGasAndOilCompany* company = CurrentCompany();
  return company && company->CompanyID == companyId;
}

}  // namespace Screens

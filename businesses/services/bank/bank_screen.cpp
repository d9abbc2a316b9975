/*
 * Draws the bound bank and hands the player's actions to it. Initialize stores the bank and its
 * configuration and fills the panels; later, signals and control events redraw just the parts they
 * touch, reading the figures from the bank again instead of keeping copies. The exception is the
 * two pending rates, which live here while the player moves the sliders and reach the bank through
 * SetTheValuesButton_Clicked. Button visibility is worked out anew from the bank's timer or boost
 * and the ad controller, so a refresh may run at any time and in any number. OnDestroy takes back
 * what Awake subscribed.
 */
#include "businesses/services/bank/bank_screen.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "businesses/services/bank/bank_config.h"
#include "businesses/services/bank/my_bank_company.h"
#include "core/format/format_utility.h"
#include "core/localization/localization_keys.h"
#include "core/signals/signal_names.h"
#include "monetisation/ads/ad_buttons.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/text/number_format.h"
#include "platform/ui/ref_setters.h"

namespace Screens {

using Companies::MyBankCompany;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;
using BankKeys = Game::Localization::LocalizationKeys::Businesses::Bank;

namespace {

using ui::SetActive;
using ui::SetText;

constexpr const char* kExpandInProgressKey = "Businesses.Bank.ExpandInProgress";

std::string Money(float value) { return Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }

// A button not assigned in the scene is skipped, so the remaining bindings are still made.
void OnClick(const engine::Ref<ui::Button>& button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

// The nearest whole number, halves to the even neighbour.
float RoundHalfToEven(float value) { return static_cast<float>(text::RoundHalfToEven(value, 0)); }

std::string Percent(std::string number) { return number + " %"; }

}  // namespace

float BankScreen::PendingValue(float value, float sliderStep, float min, float max) {
  // Written as a negation so that NaN, which fails every comparison, also falls back to a step of
  // 1.
  if (!(sliderStep > 0)) sliderStep = 1;
  const float steps = RoundHalfToEven(value / sliderStep);
  // With a step of 1 and a range of 6.3 to 8.5, a value of 6.4 rounds to 6 and is then lifted to
  // 6.3. The inner max keeps the upper bound from lying below the lower one, which std::clamp does
  // not allow; a reversed range yields min.
  return std::clamp(RoundHalfToEven(steps * sliderStep * 100) / 100, min, std::max(min, max));
}

// ---- Lifecycle

void BankScreen::Construct(di::Container& container) { _adsController = container.TryResolve<Ads::AdsController>(); }

void BankScreen::Awake() {
  // The handlers capture this screen, so their subscriptions are kept in members and reset in
  // OnDestroy. This signal names no business; the texts are simply read again from the bound bank.
  _updateFinance = SignalBus<EventArgs>::SubscribeScoped(SignalNames::UPDATE_FINANCE,
                                                         [this](const EventArgs&) { UpdateFinanciaTexts(); });
  _timerCompleted = SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::COMPANY_TIMER_COMPLETED, [this](const SignalArgs<int>& args) { SignalBus_CompanyTimerCompleted(args.Value); });
  _boostCompleted = SignalBus<SignalArgs<int>>::SubscribeScoped(SignalNames::BOOST_INCOME_TIMER_COMPLETED,
                                                                [this](const SignalArgs<int>& args) {
                                                                  const MyBankCompany* bank = CurrentCompany();
                                                                  // Boosts of other businesses end through the same
                                                                  // signal, so the id decides. For the bound bank the
                                                                  // offer may return and the income has changed.
                                                                  if (!bank || bank->CompanyID != args.Value) return;
                                                                  RefreshRaiseIncomeButton();
                                                                  UpdateFinanciaTexts();
                                                                });
  // What the wallet can pay changes with every balance: the expand button follows.
  _balanceChanged = SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_BALANCE_VALUE, [this](const SignalArgs<double>&) { CheckCanExpandVault(); });
  _internetChanged = SignalBus<SignalArgs<bool>>::SubscribeScoped(SignalNames::INTERNET_CONNECTION_CHANGED,
                                                                  [this](const SignalArgs<bool>&) {
                                                                    RefreshSkipButton();
                                                                    RefreshRaiseIncomeButton();
                                                                  });
  _specialistPurchased = SignalBus<Companies::SpecialistPurchasedArgs>::SubscribeScoped(
      SignalNames::SPECIALIST_PURCHASED, [this](const Companies::SpecialistPurchasedArgs&) { UpdateSpecialistState(); });
  // The returned id is kept because this event, unlike the scoped signals, is left by passing the
  // id to Remove.
  if (Ads::AdsController* ads = _adsController.get())
    _rewardedReadyId = ads->OnRewardedReadyStateChanged().Add([this](bool) {
      RefreshSkipButton();
      RefreshRaiseIncomeButton();
    });
  _languageChangedId = loc::Localization::Current().LanguageChanged().Add([this] {
    const MyBankCompany* bank = CurrentCompany();
    if (!bank || !_currentConfig) return;
    SetText(_companyTypeText, loc::GetText(_currentConfig->CompanyType));
    SetText(_raiseBtnText, Ads::RaiseIncomeCaption(_currentConfig->RaiseIncomeTimerDuration));
    // These two show the pending rates and not the bank's, so a choice not yet applied survives a
    // change of language.
    SetText(_depositValueText, RateValueText(_currentDepositValue));
    SetText(_loanValueText, RateValueText(_currentLoanValue));
  });

  OnClick(_expandButton, [this] { ExpandButton_Clicked(); });
  OnClick(_percentageSettingButton, [this] { PercentageSettingButton_Clicked(); });
  OnClick(_setTheValuesButton, [this] { SetTheValuesButton_Clicked(); });
  OnClick(_resetButton, [this] { ResetSlider(); });
  OnClick(_specialistButton, [this] { OpenSpecialistInfoPopup(); });
  if (_sliderDeposit) _sliderDeposit->onValueChanged.AddListener([this](float value) { SliderDeposit_Clicked(value); });
  if (_sliderLoan) _sliderLoan->onValueChanged.AddListener([this](float value) { SliderLoan_Clicked(value); });
  SetActive(_percentageSettingScreen, false);
}

void BankScreen::Update() {
  const MyBankCompany* bank = CurrentCompany();
  if (!bank || !bank->IsTimerRunning) return;
  // The caption is looked up at each call, so the countdown needs no part in the language handler
  // above.
  SetText(_upgradeTimerText, loc::GetText(kExpandInProgressKey) + " " + bank->GetRemainingTime());
}

void BankScreen::OnDestroy() {
  _updateFinance.Reset();
  _timerCompleted.Reset();
  _boostCompleted.Reset();
  _balanceChanged.Reset();
  _internetChanged.Reset();
  _specialistPurchased.Reset();
  // The controller is asked for again, as it is optional and there may be nothing to unsubscribe
  // from.
  if (Ads::AdsController* ads = _adsController.get()) ads->OnRewardedReadyStateChanged().Remove(_rewardedReadyId);
  loc::Localization::Current().LanguageChanged().Remove(_languageChangedId);
  // Replaces the watch's callback, which captures this screen, with an empty one.
  _badgeWatch.Watch(nullptr, {});
}

// ---- Binding

void BankScreen::Initialize(const Companies::BankConfig* config, MyBankCompany* bank) {
  if (!config || !bank) {
    engine::Log::Warning("[BankScreen] Initialize needs a configuration and a bank");
    return;
  }
  // Both members are set before the refreshes below, which read the bank and the configuration
  // through them.
  _currentConfig = config;
  _currentCompany = bank;
  _badgeWatch.Watch(bank, [this] { CheckCanExpandVault(); });
  SetText(_companyNameText, bank->CompanyName);
  SetText(_companyTypeText, loc::GetText(config->CompanyType));
  UpdateVaultTexts();
  SetText(_raiseBtnText, Ads::RaiseIncomeCaption(config->RaiseIncomeTimerDuration));
  RefreshRaiseIncomeButton();
  CheckUpgradeState();
  UpdateFinanciaTexts();
  SetStartSlidersValues();
  // Runs after SetStartSlidersValues on purpose: it overwrites the two applied-rate texts written
  // there with the plain number and percent sign.
  UpdateDepositCreditPercentage();
  CheckCanExpandVault();
  // The first visit acts as if the player had pressed the apply button. SetStartSlidersValues must
  // have run by now: it loads this bank's rates as the pending ones, and without it the values
  // left from the bank shown before would be applied.
  if (bank->IsFirstAccept) {
    SetTheValuesButton_Clicked();
    bank->ApplyAcceptBool();
  }
  UpdateSpecialistState();
}

// ---- Figures

void BankScreen::UpdateFinanciaTexts() {
  const MyBankCompany* bank = CurrentCompany();
  if (!bank) return;
  SetText(_currentTotalFunds, Money(bank->TotalFunds));
  SetText(_inCreditsText, Money(bank->CreditCirculation));
  // An empty vault lends nothing: no share rather than a division by zero.
  const float share = bank->TotalFunds != 0 ? bank->CreditCirculation / (bank->TotalFunds / 100) : 0.0f;
  // With 50 lent out of funds of 200 the share is 50 / (200 / 100) = 25, shown as 25.00%.
  SetText(_inCreditsPercentsText, text::Format(share, "F2") + "%");
  SetText(_depositMoneyText, Money(bank->DepositorsMoney));
  SetText(_proceedsFromCreditsText, Money(bank->CreditIncome));
  SetText(_paymentsToDepositors, Money(bank->DepositsContribution));
  SetText(_incomePerHourText, Money(bank->IncomePerHour));
}

// Called on binding and after a finished expansion, since the capacity, the next price and the
// next capacity move with the level and not with the regular finance signal.
void BankScreen::UpdateVaultTexts() {
  const MyBankCompany* bank = CurrentCompany();
  if (!bank) return;
  SetText(_currentMaxCapacityText, "(" + Money(bank->CurrentMaxCapacity) + ")");
  SetText(_upgradePriceText, Money(bank->UpgradePrice));
  SetText(_maxCapacityAfterUpgradeText, Money(bank->MaxCapacityAfterUpgrade));
}

// ---- Rates

std::string BankScreen::RateValueText(float rate) const {
  return loc::GetText(BankKeys::ValueFormat) + " " + Percent(text::Format(rate, "F2"));
}

void BankScreen::ShowBankRates(const MyBankCompany& bank) {
  _currentDepositValue = bank.DepositInterest;
  _currentLoanValue = bank.LoanInterest;
  SetText(_depositInterestText, RateValueText(bank.DepositInterest));
  SetText(_depositValueText, RateValueText(bank.DepositInterest));
  SetText(_loanInterestText, RateValueText(bank.LoanInterest));
  SetText(_loanValueText, RateValueText(bank.LoanInterest));
}

void BankScreen::SetStartSlidersValues() {
  const MyBankCompany* bank = CurrentCompany();
  if (!bank || !_currentConfig) return;
  if (ui::Slider* slider = _sliderDeposit.get()) {
    // The range goes in before the value, so the rate is set against this configuration's bounds
    // and not against those the slider had before.
    slider->SetMinValue(_currentConfig->MinDepositInterestRate);
    slider->SetMaxValue(_currentConfig->MaxDepositInterestRate);
    slider->SetValue(bank->DepositInterest);
  }
  if (ui::Slider* slider = _sliderLoan.get()) {
    slider->SetMinValue(_currentConfig->MinLoanInterestRate);
    slider->SetMaxValue(_currentConfig->MaxLoanInterestRate);
    slider->SetValue(bank->LoanInterest);
  }
  // Comes last because setting a slider can run its listener, which snaps the pending value to the
  // step: with a step of 1, a loan rate of 7.8 would become 8. This puts the bank's exact rates
  // back.
  ShowBankRates(*bank);
}

void BankScreen::UpdateDepositCreditPercentage() {
  const MyBankCompany* bank = CurrentCompany();
  if (!bank) return;
  SetText(_depositInterestText, Percent(text::FormatFloat(bank->DepositInterest)));
  SetText(_loanInterestText, Percent(text::FormatFloat(bank->LoanInterest)));
}

void BankScreen::SliderDeposit_Clicked(float value) {
  const ui::Slider* slider = _sliderDeposit.get();
  // Only the pending value changes here. Without a slider there is no range to keep to, so the
  // value is taken as given.
  _currentDepositValue = slider ? PendingValue(value, _sliderStep, slider->minValue(), slider->maxValue()) : value;
  SetText(_depositValueText, RateValueText(_currentDepositValue));
}

void BankScreen::SliderLoan_Clicked(float value) {
  const ui::Slider* slider = _sliderLoan.get();
  _currentLoanValue = slider ? PendingValue(value, _sliderStep, slider->minValue(), slider->maxValue()) : value;
  SetText(_loanValueText, RateValueText(_currentLoanValue));
}

void BankScreen::SetTheValuesButton_Clicked() {
  MyBankCompany* bank = CurrentCompany();
  if (!bank) return;
  // Slider values are already on the cent, but a pending rate copied from the bank need not be:
  // 7.126 becomes 713 / 100 = 7.13.
  const float deposit = RoundHalfToEven(_currentDepositValue * 100) / 100;
  const float loan = RoundHalfToEven(_currentLoanValue * 100) / 100;
  // Both rates go over in one call, even when the player moved just one slider; the other pending
  // value then still holds the bank's own rate.
  bank->ChangeRates(deposit, loan);
  SetText(_depositInterestText, Percent(text::Format(deposit, "F2")));
  SetText(_loanInterestText, Percent(text::Format(loan, "F2")));
  SetActive(_percentageSettingScreen, false);
}

void BankScreen::ResetSlider() {
  const MyBankCompany* bank = CurrentCompany();
  if (!bank) return;
  // The sliders move first and ShowBankRates follows, in the same order and for the same reason as
  // in SetStartSlidersValues. The panel stays open.
  if (_sliderDeposit) _sliderDeposit->SetValue(bank->DepositInterest);
  if (_sliderLoan) _sliderLoan->SetValue(bank->LoanInterest);
  ShowBankRates(*bank);
}

// Opening does not reload the rates, so a choice left unapplied for this bank is still there.
void BankScreen::PercentageSettingButton_Clicked() { SetActive(_percentageSettingScreen, true); }

// ---- Vault expansion

void BankScreen::ShowRunningUpgrade(bool running) {
  // The expand button and the countdown take each other's place, and the skip offer depends on the
  // same timer.
  SetActive(_expandButton, !running);
  SetActive(_upgradeTimerText, running);
  RefreshSkipButton();
}

void BankScreen::RefreshSkipButton() {
  const MyBankCompany* bank = CurrentCompany();
  SetActive(_adsSkipButton, bank && bank->IsTimerRunning &&
                                Ads::RewardedAdShowable(_adsController.get(), &Ads::AdsController::IsSkipUpgradeAvailable));
}

void BankScreen::CheckUpgradeState() {
  const MyBankCompany* bank = CurrentCompany();
  if (!bank) return;
  ShowRunningUpgrade(bank->IsTimerRunning);
  CheckCanExpandVault();
  CheckMaxLevel();
}

void BankScreen::CheckCanExpandVault() {
  const MyBankCompany* bank = CurrentCompany();
  if (!bank) return;
  // This sets only whether the button can be pressed; whether it is visible is up to
  // ShowRunningUpgrade. The badge is refreshed along with it, as both can change with the balance.
  if (_expandButton) _expandButton->SetInteractable(bank->CanUpgrade());
  SetActive(_notificationIcon, bank->IsNotificationActive());
}

void BankScreen::CheckMaxLevel() {
  const MyBankCompany* bank = CurrentCompany();
  // At the highest level the whole expansion section disappears, not just its button.
  if (bank) SetActive(_expandingScreen, bank->CompanyLevel < bank->MaxLevel());
}

void BankScreen::ExpandButton_Clicked() {
  MyBankCompany* bank = CurrentCompany();
  // The bank checks neither the wallet nor a running upgrade; the button is hidden then.
  if (!bank || bank->IsTimerRunning || bank->CompanyLevel >= bank->MaxLevel() || !bank->CanUpgrade()) return;
  bank->StartUpgrade();
  // Reads the timer back from the bank instead of assuming that it started, so the button stays if
  // it did not.
  ShowRunningUpgrade(bank->IsTimerRunning);
  // Writes the countdown at once; otherwise the text just made visible would keep its old content
  // until the next frame.
  Update();
}

void BankScreen::SignalBus_CompanyTimerCompleted(int companyId) {
  const MyBankCompany* bank = CurrentCompany();
  if (!bank || bank->CompanyID != companyId) return;
  // The finished upgrade has moved the level, so the capacity and the next offer are redrawn
  // before the expand button returns. CheckMaxLevel then hides the section if that was the last
  // upgrade.
  UpdateVaultTexts();
  ShowRunningUpgrade(false);
  CheckMaxLevel();
  CheckCanExpandVault();
}

void BankScreen::OnAdComplete() {
  // Nothing is redrawn here; the screen follows through SignalBus_CompanyTimerCompleted.
  if (MyBankCompany* bank = CurrentCompany()) bank->SkipUpgradeTimer();
}

// ---- Income boost and specialist

void BankScreen::RefreshRaiseIncomeButton() {
  const MyBankCompany* bank = CurrentCompany();
  // The offer is hidden while a boost runs, so a second one cannot be started from this button on
  // top of the first.
  SetActive(_raiseIncomeButton,
            bank && !bank->IsBoostActive() &&
                Ads::RewardedAdShowable(_adsController.get(), &Ads::AdsController::IsBoostBusinessIncomeAvailable));
}

void BankScreen::OnAdCompleteIncreaseIncome() {
  MyBankCompany* bank = CurrentCompany();
  if (!bank) return;
  bank->OnAdBoostIncome();
  // The boost has just been granted, so this refresh takes the offer away, and the income text is
  // written directly instead of waiting for the next finance signal.
  RefreshRaiseIncomeButton();
  SetText(_incomePerHourText, Money(bank->IncomePerHour));
}

void BankScreen::UpdateSpecialistState() {
  ShowOwnedSpecialist(_specialistButton.get(), _specialistIcon.get(), CurrentCompany());
}

void BankScreen::OpenSpecialistInfoPopup() {
  MyBankCompany* bank = CurrentCompany();
  // The popup is given the button's rectangle, so both the bank and the button are needed.
  if (bank && _specialistButton) bank->OpenBusinessSpecialistPopup(_specialistButton->rectTransform());
}

}  // namespace Screens

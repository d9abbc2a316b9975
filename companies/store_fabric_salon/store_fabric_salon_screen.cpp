/*
 * Shows one business and keeps its texts, buttons and countdown in step with signals. Awake
 * subscribes; Initialize stores the business, its configuration and its star id, and the refresh
 * methods read that shared state whenever they run. Taps and ad rewards act on the business first,
 * and the screen then redraws the parts concerned. Handlers may fire before a business is shown or
 * after it is gone, so a null CurrentCompany has to be expected throughout. ShowUpgradeState has
 * to run before UpdateCompanyScreen, which hides the offer again at the highest level.
 */
#include "companies/store_fabric_salon/store_fabric_salon_screen.h"

#include "companies/my_company.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "companies/store_fabric_salon/store_fabric_salon_config.h"
#include "core/format/format_utility.h"
#include "core/localization/localization_keys.h"
#include "core/signals/signal_names.h"
#include "monetisation/ads/ad_buttons.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/base/strformat.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/ref_setters.h"

namespace Screens {

using Companies::MyStoreFabricSalonCompany;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;
using MainKeys = Game::Localization::LocalizationKeys::Businesses::Main;

namespace {

using ui::SetActive;
using ui::SetText;

std::string Money(float value) { return Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }

}  // namespace

void StoreFabricSalonScreen::Construct(di::Container& container) {
  _adsController = container.TryResolve<Ads::AdsController>();
}

void StoreFabricSalonScreen::Awake() {
  // The argument is the id of the business whose timer ended. Events for other businesses are
  // dropped, since this screen shows one at a time.
  _timerCompleted = SignalBus<SignalArgs<int>>::SubscribeScoped(SignalNames::COMPANY_TIMER_COMPLETED,
                                                                [this](const SignalArgs<int>& args) {
                                                                  if (!IsShown(args.Value)) return;
                                                                  ShowUpgradeState(false);
                                                                  UpdateCompanyScreen();
                                                                  CheckCanOpenNewPoint();
                                                                });
  _boostCompleted = SignalBus<SignalArgs<int>>::SubscribeScoped(SignalNames::BOOST_INCOME_TIMER_COMPLETED,
                                                                [this](const SignalArgs<int>& args) {
                                                                  if (!IsShown(args.Value)) return;
                                                                  RefreshRaiseIncomeButton();
                                                                  RefreshIncomeText();
                                                                });
  _balanceChanged = SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_BALANCE_VALUE, [this](const SignalArgs<double>&) { CheckCanOpenNewPoint(); });
  // The income changes with upgrades, boosts and specialists; the signal comes after the change.
  _incomeChanged = SignalBus<SignalBusLogic::EventArgs>::SubscribeScoped(
      SignalNames::UPDATE_BUSINESS_INCOME, [this](const SignalBusLogic::EventArgs&) { RefreshIncomeText(); });
  // The arguments are ignored: UpdateSpecialistState looks up the shown business again, so any
  // purchase leads to the same refresh.
  _specialistPurchased = SignalBus<Companies::SpecialistPurchasedArgs>::SubscribeScoped(
      SignalNames::SPECIALIST_PURCHASED,
      [this](const Companies::SpecialistPurchasedArgs&) { UpdateSpecialistState(); });
  _internetChanged = SignalBus<SignalArgs<bool>>::SubscribeScoped(SignalNames::INTERNET_CONNECTION_CHANGED,
                                                                  [this](const SignalArgs<bool>&) {
                                                                    RefreshSkipButton();
                                                                    RefreshRaiseIncomeButton();
                                                                  });
  // An ad that becomes ready shows its buttons at once rather than at the next connectivity poll.
  if (Ads::AdsController* ads = _adsController.get())
    _rewardedReadyId = ads->OnRewardedReadyStateChanged().Add([this](bool) {
      RefreshSkipButton();
      RefreshRaiseIncomeButton();
    });
  _languageChangedId = loc::Localization::Current().LanguageChanged().Add([this] {
    // Texts are redrawn only while a business is shown; a later Initialize fetches them in the new
    // language anyway.
    if (!CurrentCompany()) return;
    RefreshBoostCaption();
    UpdateCompanyScreen();
  });
  if (_openNewPointButton) _openNewPointButton->onClick.AddListener([this] { OpenNewPoint(); });
  if (ui::Button* specialist = _specialistButton.get())
    specialist->onClick.AddListener([this, specialist] {
      if (MyStoreFabricSalonCompany* company = CurrentCompany())
        company->OpenBusinessSpecialistPopup(specialist->rectTransform());
    });
}

// Polls the countdown, since no signal handled here reports its progress.
void StoreFabricSalonScreen::Update() { RefreshTimeText(); }

// The signal and event handlers capture this and must not outlive it. Signal subscriptions are
// reset, while the two event handlers are removed by the ids kept in Awake.
void StoreFabricSalonScreen::OnDestroy() {
  _timerCompleted.Reset();
  _boostCompleted.Reset();
  _balanceChanged.Reset();
  _incomeChanged.Reset();
  _specialistPurchased.Reset();
  _internetChanged.Reset();
  if (Ads::AdsController* ads = _adsController.get())
    ads->OnRewardedReadyStateChanged().Remove(_rewardedReadyId);
  loc::Localization::Current().LanguageChanged().Remove(_languageChangedId);
  // Passes no business and no callback, as the callback set in Initialize captures this.
  _badgeWatch.Watch(nullptr, {});
}

void StoreFabricSalonScreen::Initialize(const Companies::StoreFabricSalonSO* config,
                                        MyStoreFabricSalonCompany* myCompany, int id) {
  if (!config || !myCompany) {
    engine::Log::Warning("[StoreFabricSalonScreen] Initialize needs a configuration and a business");
    return;
  }
  SetActive(_starTypeGroup, true);
  _idForStars = id;
  // Kept as a plain pointer, unlike the business, so the configuration has to outlive its use
  // here.
  _currentConfig = config;
  _currentCompany = myCompany;
  _badgeWatch.Watch(myCompany, [this] { RefreshBadge(); });
  RefreshTimeText();
  RefreshBoostCaption();
  // An idle business at level 10 of 10 would show its offer if this ran after UpdateCompanyScreen,
  // because running is false and both offer parts are turned on.
  ShowUpgradeState(myCompany->IsTimerRunning);
  RefreshRaiseIncomeButton();
  UpdateCompanyScreen();
  CheckCanOpenNewPoint();
  UpdateSpecialistState();
}

void StoreFabricSalonScreen::OnAdComplete() {
  MyStoreFabricSalonCompany* company = CurrentCompany();
  // Skipping a timer that does not run would hand out a level for nothing.
  if (!company || !company->IsTimerRunning) return;
  company->SkipUpgradeTimer();
}

void StoreFabricSalonScreen::OnAdCompleteIncreaseIncome() {
  MyStoreFabricSalonCompany* company = CurrentCompany();
  if (!company) return;
  // The boost button hides once IsIncomeIncreased is set, so the refreshes follow this call and
  // read the state it left.
  company->OnAdBoostIncome();
  RefreshRaiseIncomeButton();
  RefreshIncomeText();
}

void StoreFabricSalonScreen::UpdateCompanyScreen() {
  MyStoreFabricSalonCompany* company = CurrentCompany();
  if (!company || !_currentConfig) return;
  const Companies::StoreFabricSalonSO& config = *_currentConfig;
  // The sign test comes before the cast to size_t. With three names, ids 0 to 2 show the group and
  // id 3 hides it; an empty list hides it for every id.
  const bool hasVariantName =
      _idForStars >= 0 && static_cast<size_t>(_idForStars) < config.StarTypeName.size();
  if (hasVariantName)
    SetText(_starTypeNameText, loc::GetText(config.StarTypeName[static_cast<size_t>(_idForStars)]));
  SetActive(_starTypeGroup, hasVariantName);
  // This branch only hides. Showing the offer is left to ShowUpgradeState, so switching to a
  // business below its limit depends on that call.
  if (IsMaxLevel()) {
    SetActive(_openNewPointButton, false);
    SetActive(_upgradeGroup, false);
  }
  if (_backgroundImage) _backgroundImage->SetSprite(config.BackGroundForBusiness);
  SetText(_businessNameText, company->CompanyName);
  SetText(_companyTypeText, loc::GetText(config.CompanyType));
  SetText(_levelText, base::StrFormat("{0} {1}", company->CompanyLevel, loc::GetText(MainKeys::LevelSuffix)));
  RefreshIncomeText();
  SetText(_upgradePriceText, Money(company->UpgradePrice));
  SetText(_increaseIncomeText, Money(company->IncreaseIncomeValue));
}

void StoreFabricSalonScreen::CheckCanOpenNewPoint() {
  MyStoreFabricSalonCompany* company = CurrentCompany();
  if (!company) return;
  if (_openNewPointButton) _openNewPointButton->SetInteractable(company->CanUpgrade());
  RefreshBadge();
}

void StoreFabricSalonScreen::UpdateSpecialistState() {
  ShowOwnedSpecialist(_specialistButton.get(), _specialistIcon.get(), CurrentCompany());
}

void StoreFabricSalonScreen::OpenNewPoint() {
  MyStoreFabricSalonCompany* company = CurrentCompany();
  // The button is hidden at the highest level and while an upgrade runs; the business itself
  // checks neither.
  if (!company || company->IsTimerRunning || IsMaxLevel() || !company->CanUpgrade()) return;
  // The business has to start first: the skip button and the countdown text below both depend on
  // its IsTimerRunning.
  company->StartUpgrade();
  ShowUpgradeState(true);
  RefreshTimeText();
}

bool StoreFabricSalonScreen::IsMaxLevel() const {
  const MyStoreFabricSalonCompany* company = CurrentCompany();
  // At or above the limit counts as highest: with a limit of 10, levels 10 and 11 give true and 9
  // gives false. Without a business the result is false.
  return company && company->CompanyLevel >= company->MaxLevel();
}

void StoreFabricSalonScreen::ShowUpgradeState(bool running) {
  // The offer and the countdown exclude each other, so one flag drives all three parts. The skip
  // button also needs an ad, hence its own check.
  SetActive(_upgradeGroup, !running);
  SetActive(_openNewPointButton, !running);
  SetActive(_timerGroup, running);
  RefreshSkipButton();
}

void StoreFabricSalonScreen::RefreshSkipButton() {
  const MyStoreFabricSalonCompany* company = CurrentCompany();
  // The short circuit keeps a null business from being read, and the ad query is reached only
  // while an upgrade runs.
  SetActive(_skipButton, company && company->IsTimerRunning &&
                             Ads::RewardedAdShowable(_adsController.get(), &Ads::AdsController::IsSkipUpgradeAvailable));
}

void StoreFabricSalonScreen::RefreshRaiseIncomeButton() {
  const MyStoreFabricSalonCompany* company = CurrentCompany();
  // Hidden during a boost, which holds back a second offer until the boost completion handler
  // refreshes the button.
  SetActive(_raiseIncomeButton,
            company && !company->IsIncomeIncreased &&
                Ads::RewardedAdShowable(_adsController.get(), &Ads::AdsController::IsBoostBusinessIncomeAvailable));
}

void StoreFabricSalonScreen::RefreshIncomeText() {
  if (const MyStoreFabricSalonCompany* company = CurrentCompany())
    SetText(_incomePerHourText, Money(company->IncomePerHour));
}

void StoreFabricSalonScreen::RefreshTimeText() {
  const MyStoreFabricSalonCompany* company = CurrentCompany();
  if (!company || !company->IsTimerRunning) return;
  SetText(_timeText, company->GetRemainingTime());
  if (_timerFill) _timerFill->SetFillAmount(company->UpgradeProgress());
}

void StoreFabricSalonScreen::RefreshBadge() {
  const MyStoreFabricSalonCompany* company = CurrentCompany();
  if (company && _notificationIcon)
    _notificationIcon->gameObject().SetActive(company->IsNotificationActive());
}

// Depends on the configuration alone, so the caption is redrawn on Initialize and on language
// changes, not by the business signals.
void StoreFabricSalonScreen::RefreshBoostCaption() {
  if (_currentConfig) SetText(_raiseIncomeText, Ads::RaiseIncomeCaption(_currentConfig->RaiseIncomeTimerDuration));
}

bool StoreFabricSalonScreen::IsShown(int companyId) const {
  // False before the first Initialize and after the business is destroyed, so late signals are
  // ignored.
  const MyStoreFabricSalonCompany* company = CurrentCompany();
  return company && company->CompanyID == companyId;
}

}  // namespace Screens

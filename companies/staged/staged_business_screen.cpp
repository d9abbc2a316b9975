/*
 * Draws one staged company at a time and passes taps and ad rewards on to it. Show stores the
 * company with its configuration and runs the refreshes; the subscriptions made in Awake rerun
 * parts of them when a timer completes, the balance or income changes, or the language switches,
 * and Update rewrites the countdown. The refreshes read the company's current values, chiefly
 * CompanyLevel and IsTimerRunning, so the company must have changed before they run.
 */
#include "companies/staged/staged_business_screen.h"

#include <type_traits>

#include "companies/staged/my_staged_company.h"
#include "companies/staged/staged_business_config.h"
#include "core/format/format_utility.h"
#include "core/signals/signal_names.h"
#include "monetisation/ads/ad_buttons.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/ref_setters.h"

namespace Screens {

using Companies::MyStagedCompany;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

using ui::SetActive;
using ui::SetText;

std::string Money(float value) { return Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }

// The stage's localized name or description; empty for a stage the asset lacks.
std::string StepText(const Companies::StagedBusinessConfig& config, int index, bool description) {
  // Step does the bounds check, so callers may pass any index, such as the one past the last
  // stage.
  const Companies::BusinessDescription* step = config.Step(index);
  if (!step) return "";
  return loc::GetText(description ? step->StepDescription : step->StepName);
}

}  // namespace

void StagedBusinessScreen::Construct(di::Container& container) {
  _adsController = container.TryResolve<Ads::AdsController>();
}

void StagedBusinessScreen::Awake() {
  _timerCompleted = SignalBus<SignalArgs<int>>::SubscribeScoped(SignalNames::COMPANY_TIMER_COMPLETED,
                                                                [this](const SignalArgs<int>& args) {
                                                                  // The signal carries the id of the business whose
                                                                  // timer ended, which need not be the one on screen.
                                                                  if (!IsShown(args.Value)) return;
                                                                  ShowUpgradeState(false);
                                                                  UpdateCompanyScreen();
                                                                  PointUpdate();
                                                                  UpdateTextsOfSteps();
                                                                  CheckCanInvesting();
                                                                });
  _balanceChanged = SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_BALANCE_VALUE, [this](const SignalArgs<double>&) { CheckCanInvesting(); });
  _incomeChanged = SignalBus<SignalBusLogic::EventArgs>::SubscribeScoped(
      SignalNames::UPDATE_BUSINESS_INCOME, [this](const SignalBusLogic::EventArgs&) { RefreshIncomeText(); });
  // Localized texts are written once and do not follow the language by themselves, so each is set
  // again here. Before the first Show there is nothing to translate.
  _languageChangedId = loc::Localization::Current().LanguageChanged().Add([this] {
    if (!CurrentCompany()) return;
    RefreshBoostCaption();
    UpdateCompanyScreen();
    UpdateTextsOfSteps();
  });
  if (_investButton) _investButton->onClick.AddListener([this] { Invest(); });
  if (ui::Button* specialist = _specialistButton.get())
    specialist->onClick.AddListener([this, specialist] {
      // The company is looked up at the tap, not captured in Awake, because the screen can be
      // given another business by Show.
      if (MyStagedCompany* company = CurrentCompany()) company->OpenBusinessSpecialistPopup(specialist->rectTransform());
    });
}

void StagedBusinessScreen::Update() { RefreshTimeText(); }

// The handlers capture this screen, so they are detached before it goes; the language event has no
// scoped subscription and is removed by the id kept from Awake.
void StagedBusinessScreen::OnDestroy() {
  _timerCompleted.Reset();
  _balanceChanged.Reset();
  _incomeChanged.Reset();
  loc::Localization::Current().LanguageChanged().Remove(_languageChangedId);
  _badgeWatch.Watch(nullptr, {});
}

void StagedBusinessScreen::Show(const Companies::StagedBusinessConfig* config, MyStagedCompany* company) {
  if (!config || !company) {
    engine::Log::Warning("[StagedBusinessScreen] a business is shown with its configuration");
    return;
  }
  // Both fields are set before any refresh below, since the refreshes take the business from them.
  // The configuration is held as a plain pointer and must outlive its time on screen.
  _currentConfig = config;
  _currentCompany = company;
  _badgeWatch.Watch(company, [this] { RefreshBadge(); });
  // RefreshTimeText writes only while a timer runs, so without this clearing an idle business
  // would keep the countdown of the one shown before it.
  SetText(_timeText, "");
  RefreshTimeText();
  ShowUpgradeState(company->IsTimerRunning);
  RefreshRaiseIncomeButton();
  UpdateCompanyScreen();
  PointUpdate();
  UpdateTextsOfSteps();
  CheckCanInvesting();
  UpdateSpecialistState();
  RefreshBoostCaption();
}

void StagedBusinessScreen::OnAdComplete() {
  // The remaining time is divided by 4: 60 minutes left become 15.
  if (MyStagedCompany* company = CurrentCompany()) company->ReduceUpgradeTime(4);
  RefreshTimeText();
}

void StagedBusinessScreen::OnAdCompleteIncreaseIncome() {
  MyStagedCompany* company = CurrentCompany();
  if (!company) return;
  // The boost comes first because the button's visibility depends on IsIncomeIncreased and the
  // text on IncomePerHour, both read from the company afterwards.
  company->OnAdBoostIncome();
  RefreshRaiseIncomeButton();
  RefreshIncomeText();
}

void StagedBusinessScreen::UpdateCompanyScreen() {
  MyStagedCompany* company = CurrentCompany();
  if (!company || !_currentConfig) return;
  const bool maxLevel = IsMaxLevel();
  // This method only ever hides the invest button. Showing it is left to ShowUpgradeState, which
  // also takes a running investment into account.
  if (maxLevel) SetActive(_investButton, false);
  if (_backgroundImage) _backgroundImage->SetSprite(_currentConfig->BackGroundForBusiness);
  SetText(_businessNameText, company->CompanyName);
  SetText(_companyTypeText, loc::GetText(_currentConfig->CompanyType));
  RefreshIncomeText();
  SetText(_investPriceText, maxLevel ? "-" : Money(company->UpgradePrice));
}

void StagedBusinessScreen::PointUpdate() {
  const MyStagedCompany* company = CurrentCompany();
  if (!company) return;
  const int level = company->CompanyLevel;
  // A level the points cannot represent leaves them as they were. Four points cover levels 1 to 5.
  if (level < 1 || level > Levels()) return;
  for (size_t i = 0; i < _points.size(); ++i) {
    ui::Image* point = _points[i].get();
    if (!point) continue;
    // Point k stands for the investment made at level k. At level 3 of four points, 1 and 2 are
    // achieved, 3 is next and 4 is off; at level 5 all four are achieved.
    const int k = static_cast<int>(i) + 1;
    if (k < level) {
      point->SetSprite(_achievedPointSprite);
      point->SetColor(_achievedPointColor);
    } else if (k == level) {
      point->SetSprite(_nextPointSprite);
      point->SetColor(_nextPointColor);
    } else {
      point->SetSprite(_offPointSprite);
      point->SetColor(_offPointColor);
    }
  }
  // The empty check prevents a division by zero. With four points, level 1 fills 0, level 3 fills
  // 0.5 and level 5 fills 1.
  if (_progressFill && !_points.empty())
    _progressFill->SetFillAmount(static_cast<float>(level - 1) / static_cast<float>(_points.size()));
}

void StagedBusinessScreen::UpdateTextsOfSteps() {
  const MyStagedCompany* company = CurrentCompany();
  if (!company || !_currentConfig || !_currentConfig->UpgradeSteps()) return;
  const int level = company->CompanyLevel;
  if (level < 1 || level > Levels()) return;
  // Levels count from 1 and stages from 0, so level 1 shows stage 0.
  const std::string name = StepText(*_currentConfig, level - 1, false);
  SetText(_currentStepText, name);
  SetText(_currentStepUpgradingText, name);
  SetText(_stepDescriptionText, StepText(*_currentConfig, level - 1, true));
  for (size_t i = 0; i < _pointNames.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    // Names are revealed one stage ahead: at level 2, points 1 to 3 get the names of stages 0 to 2
    // and later points are blanked.
    SetText(_pointNames[i], k <= level + 1 ? StepText(*_currentConfig, k - 1, false) : "");
  }
}

void StagedBusinessScreen::CheckCanInvesting() {
  MyStagedCompany* company = CurrentCompany();
  if (!company) return;
  // Only whether the button reacts is set here; whether it is visible is decided in
  // ShowUpgradeState. The two are kept apart so that a balance change cannot bring back a hidden
  // button.
  if (_investButton) _investButton->SetInteractable(company->CanUpgrade());
  RefreshBadge();
}

void StagedBusinessScreen::UpdateSpecialistState() {
  ShowOwnedSpecialist(_specialistButton.get(), _specialistIcon.get(), CurrentCompany());
}

void StagedBusinessScreen::Invest() {
  MyStagedCompany* company = CurrentCompany();
  // The button is hidden at the highest level and while an investment runs; the business checks neither.
  if (!company || company->IsTimerRunning || IsMaxLevel() || !company->CanUpgrade()) return;
  // The start must precede ShowUpgradeState, whose skip button looks at the company's own
  // IsTimerRunning rather than at the argument passed.
  company->StartUpgrade();
  ShowUpgradeState(true);
  RefreshTimeText();
}

bool StagedBusinessScreen::IsMaxLevel() const {
  const MyStagedCompany* company = CurrentCompany();
  // At or above the highest level counts as highest; with no business shown the answer is false.
  return company && company->CompanyLevel >= company->MaxLevel();
}

void StagedBusinessScreen::ShowUpgradeState(bool running) {
  // The stage view and the running view are never active together, as both follow the same flag.
  SetActive(_stepsGroup, !running);
  SetActive(_investButton, !running && !IsMaxLevel());
  SetActive(_upgradeGroup, running);
  RefreshSkipButton();
}

void StagedBusinessScreen::RefreshSkipButton() {
  const MyStagedCompany* company = CurrentCompany();
  SetActive(_skipButton, company && company->IsTimerRunning &&
                             Ads::RewardedAdShowable(_adsController.get(), &Ads::AdsController::IsSkipUpgradeAvailable));
}

void StagedBusinessScreen::RefreshRaiseIncomeButton() {
  const MyStagedCompany* company = CurrentCompany();
  // The offer is withheld while a boost is already active.
  SetActive(_raiseIncomeButton, company && !company->IsIncomeIncreased &&
                                    Ads::RewardedAdShowable(_adsController.get(), &Ads::AdsController::IsBoostBusinessIncomeAvailable));
}

void StagedBusinessScreen::RefreshIncomeText() {
  // The income signal does not say which business changed, so the shown one's figure is simply
  // read again.
  if (const MyStagedCompany* company = CurrentCompany())
    SetText(_incomePerHourText, Money(company->IncomePerHour));
}

void StagedBusinessScreen::RefreshTimeText() {
  const MyStagedCompany* company = CurrentCompany();
  // Called every frame; once the timer stops the last text stays, in a label that Show clears for
  // the next business.
  if (company && company->IsTimerRunning) SetText(_timeText, company->GetRemainingTime());
}

void StagedBusinessScreen::RefreshBoostCaption() {
  // The duration in the caption comes from the configuration, so there is nothing to write before
  // the first Show.
  if (_currentConfig) SetText(_raiseIncomeText, Ads::RaiseIncomeCaption(_currentConfig->RaiseIncomeTimerDuration));
}

void StagedBusinessScreen::RefreshBadge() {
  const MyStagedCompany* company = CurrentCompany();
  if (company && _notificationIcon) _notificationIcon->gameObject().SetActive(company->IsNotificationActive());
}

bool StagedBusinessScreen::IsShown(int companyId) const {
  const MyStagedCompany* company = CurrentCompany();
  return company && company->CompanyID == companyId;
}

}  // namespace Screens

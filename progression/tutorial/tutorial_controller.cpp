/*
 * Runs a tutorial of numbered steps, one panel at a time, and after it the help panels of three
 * screens. Start loads the saved state and then subscribes; from there signals and taps call
 * SetTutorialStep, which refuses to go back, shows the panel and saves. Two of the taps give a
 * reward through ExchangeRunner. The end goes through EnableAds, which clears the tutorial off the
 * screens and fires TUTORIAL_ENDED once. When _isTutorialFinished is set, the same tap and screen
 * handlers serve the help panels instead.
 */
#include "progression/tutorial/tutorial_controller.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/money/money_movement.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "core/tutorial/tutorial_data.h"
#include "economy/exchange/exchange.h"
#include "economy/income/auto_clicker.h"
#include "economy/income/income.h"
#include "economy/wallet/player_wallet.h"
#include "economy/wallet/wallet_save.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/ui/scroll_rect.h"

namespace Tutorial {

using AnalyticEvents::AnalyticEventNames;
using Services::MoneyMovementCatalog;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

// Steps 5 to 7 stand on screens that a restart closes: they resume where those open.
constexpr int kFirstScreenStep = 5;
constexpr int kLastScreenStep = 7;
constexpr int kResumeStep = 4;

// The stages the analytics count, which group the steps.
constexpr int kWelcomeStage = 1, kTapStage = 2, kUpgradeStage = 3, kBusinessStage = 4, kRewardStage = 5;

// The numbers are the ones SetAdditionalTutorialStep stores. AdditionalPanel and
// CompleteAdditionalTutorial use them too, so a new help panel needs its number in all four
// places.
const char* HelpName(int tutorial) {
  switch (tutorial) {
    case 1: return "Investments";
    case 2: return "Account";
    case 3: return "Items";
    default: return "none";
  }
}

// The crash-step scenarios: the step that pays the bonus, and the one that gives the free
// auto-clicker, tapped.
bool RegisterGrant(const char* kind, int step, bool givesAutoclicker) {
  const auto controllerIn = [](Exchanges::ExchangeBed& bed) -> TutorialController& {
    return *bed.Scene.FindObjectOfType<TutorialController>(true);
  };
  // A kind comes with three callbacks: put the controller at the step, tap it, and report which
  // parts of the grant took hold. For tutorial_bonus the step is 3 and the tap moves it to 4, so
  // the first part, 4 > 3, is true. The lambdas copy the arguments because they can run after this
  // function has returned.
  return Exchanges::ExchangeKinds::Register(
      {kind, [=](Exchanges::ExchangeBed& bed) { controllerIn(bed).SetTutorialStep(step); },
       [=](Exchanges::ExchangeBed& bed) { controllerIn(bed).OnClick(); },
       [=](Exchanges::ExchangeBed& bed) {
         // Read from the save and not from the controller, so the part tells whether the new step
         // was really stored.
         const auto data = SaveWrappers::LoadTutorialData(bed.Container.Resolve<Services::SaveDataService>());
         std::vector<bool> parts{data && data->TutorialStep > step};
         if (givesAutoclicker) parts.push_back(bed.Scene.FindObjectOfType<AutoClicker>(true)->TimeLeft() > 0);
         return parts;
       }});
}

// Initialising this constant does the registering. The names are the same Kind strings that
// GrantBonus and GrantFreeAutoclicker run with.
[[maybe_unused]] const bool kRegistered =
    RegisterGrant("tutorial_bonus", 3, false) && RegisterGrant("tutorial_free_autoclicker", 8, true);

}  // namespace

void TutorialController::Construct(di::Container& container) {
  _adsRemoteConfig = container.TryResolve<Services::AdsRemoteConfig>();
  _saveDataService = container.TryResolve<Services::SaveDataService>();
  _sessionService = container.TryResolve<Services::SessionService>();
  _analyticsEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _income = container.TryResolve<Income>();
  _wallet = container.TryResolve<PlayerWallet>();
}

void TutorialController::Start() {
  // Goes before Load: EnableAds moves _activeStep to EndedStep, so a lower saved step that Load
  // passes on is turned away and its panel stays hidden.
  if (!_adsRemoteConfig || !_adsRemoteConfig->IsTutorialEnabled()) EnableAds();
  // The screen handler compares this amount with _moneyForBuyingBusiness, perhaps before any
  // balance signal has come.
  if (_wallet) _currentMoney = _wallet->BalanceValue();
  Load();
  // Set only after Load, so the step that Load itself enters is shown but not written back.
  _isLoaded = true;
  Subscribe();
}

void TutorialController::Load() {
  std::optional<SaveWrappers::TutorialData> data;
  bool hasBalance = false;
  if (_saveDataService) {
    data = SaveWrappers::LoadTutorialData(*_saveDataService);
    // Matters only without a tutorial record: a saved balance then tells an older player from a
    // new one.
    hasBalance = Services::LoadBalance(*_saveDataService).has_value();
  }
  if (data) {
    _isTutorialFinished = data->IsTutorialFinished;
    _isInvestmentsTutorialFinished = data->IsInvestmentsTutorialFinished;
    _isAccountTutorialFinished = data->IsAccountTutorialFinished;
    _isItemsTutorialFinished = data->IsItemsTutorialFinished;
    _currentStepDuration = data->CurrentStepDuration;
    _totalDuration = data->TotalDuration;
    if (_isTutorialFinished) {
      EnableAds();
      return;
    }
    int step = data->TutorialStep;
    // A player who left at step 6 comes back at 4, and opening the Businesses screen with enough
    // money leads to 5 again. A stored step above LastStoredStep passes unchanged and ends the
    // tutorial inside SetTutorialStep.
    if (step >= kFirstScreenStep && step <= kLastScreenStep) step = kResumeStep;
    SetTutorialStep(step);
  } else if (hasBalance) {
    // A player from before the tutorial existed.
    _activeStep = EndedStep;
    // The help flags are set as well, so no help panel opens for this player. Nothing is saved
    // yet, as _isLoaded is still false; a later pause or quit writes it.
    _isTutorialFinished = _isInvestmentsTutorialFinished = _isAccountTutorialFinished = _isItemsTutorialFinished = true;
    EnableAds();
  } else {
    SetTutorialStep(0);
    LogStepStart(kWelcomeStage);
  }
}

void TutorialController::Subscribe() {
  _subscriptions.push_back(SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_BALANCE_VALUE, [this](const SignalArgs<double>& a) { SignalBus_ChangeBalanceValue(a.Value); }));
  _subscriptions.push_back(SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
      SignalNames::REACH_ACHIEVEMENT, [this](const SignalArgs<TrophyType>& a) { SignalBus_ReachAchievement(a.Value); }));
  using ScreenChanged = SignalArgs<Screens::MenuScreen, Screens::MenuScreen>;
  _subscriptions.push_back(SignalBus<ScreenChanged>::SubscribeScoped(
      SignalNames::ACTIVE_SCREEN_CHANGED, [this](const ScreenChanged& a) { SignalBus_ActiveScreenChanged(a.Value2); }));
  // The transform that comes with the signal is handed to step 6's panel as its FocusedObject.
  _subscriptions.push_back(SignalBus<SignalArgs<engine::Transform*>>::SubscribeScoped(
      SignalNames::BUTTON_CREATED_FOR_TUTORIAL,
      [this](const SignalArgs<engine::Transform*>& a) { SetTutorialStep(6, a.Value); }));
  _subscriptions.push_back(SignalBus<EventArgs>::SubscribeScoped(SignalNames::PRELAST_STEP_TUTORIAL,
                                                                 [this](const EventArgs&) { SetTutorialStep(7); }));
}

// The handlers capture this, so the subscriptions must not outlive the controller.
void TutorialController::OnDestroy() { _subscriptions.clear(); }

void TutorialController::Update() {
  if (_isTutorialFinished) return;
  const float dt = engine::Time::DeltaTime();
  // Both clocks are saved and loaded again, so a stage that spans a restart keeps its time.
  _currentStepDuration += dt;
  _totalDuration += dt;
}

// ---- steps

TutorialStep* TutorialController::Step(int step) const {
  // Null stands both for a number outside the table and for a panel that is not set, so callers
  // need one check for the two.
  if (step < 0 || static_cast<size_t>(step) >= _steps.size()) return nullptr;
  return _steps[static_cast<size_t>(step)].get();
}

// Every other panel goes, the skipped ones too: one left behind would lie over the new step's
// control. -1 hides them all.
void TutorialController::ShowOnly(int step) {
  for (int i = 0; i < StepCount; ++i)
    if (TutorialStep* panel = Step(i)) panel->gameObject().SetActive(i == step);
}

void TutorialController::SetBlocks(bool b) {
  for (const auto& block : _blocks)
    if (engine::GameObject* g = block.get()) g->SetActive(b);
}

namespace {
// A step the panels do not have, short of the end, is taken as the nearest one they have.
int ClampToTable(int step) {
  // Outside the table, -2 becomes 0 and StepCount becomes StepCount - 1, each with a warning.
  if (step >= 0 && step < TutorialController::StepCount) return step;
  const int clamped = std::clamp(step, 0, TutorialController::StepCount - 1);
  engine::Log::WarningFormat("[Tutorial] step {0} has no panel; taken as step {1}", step, clamped);
  return clamped;
}
}  // namespace

// Progress goes one way: a lower step is ignored, so a late signal cannot undo it, such as a
// LevelUp at step 5 asking for step 3. The current step is accepted again, so reopening the
// Businesses screen at step 5 shows its panel once more.
void TutorialController::SetTutorialStep(int step) {
  if (_isTutorialFinished) return;
  // Steps above LastStoredStep skip the clamp because they mean the end; clamped, they would turn
  // into the last panel and never reach EnableAds below.
  if (step <= LastStoredStep) step = ClampToTable(step);
  if (step < _activeStep) return;
  _activeStep = step;
  if (step > LastStoredStep) {
    EnableAds();
    return;
  }
  // Stays up through the steps that follow, until the first business is opened or the tutorial
  // ends.
  if (step == kFirstScreenStep && _additionalBlock) _additionalBlock->SetActive(true);
  ShowOnly(step);
  const TutorialStep* panel = Step(step);
  // A step whose panel is not set lifts the blocks.
  SetBlocks(panel && panel->IsOtherButtonsBlocked);
  SaveData();
}

// Gives the panel its target before ShowOnly activates it. The blocks stay as the previous step
// left them, and a transform that is not a RectTransform gives a null target.
void TutorialController::SetTutorialStep(int step, engine::Transform* transform) {
  step = ClampToTable(step);
  if (step < _activeStep) return;
  _activeStep = step;
  if (TutorialStep* panel = Step(step)) panel->FocusedObject = dynamic_cast<engine::RectTransform*>(transform);
  ShowOnly(step);
  SaveData();
}

// Only steps 0, 3, 8 and 9 are passed by a tap; the others wait for a signal. The case is picked
// by _activeStep, so once the bonus has moved the tutorial to step 4, a second tap pays nothing.
void TutorialController::OnClick() {
  if (_isTutorialFinished) {
    // Once the tutorial is finished, a tap can only belong to the help panel asked for last.
    CompleteAdditionalTutorial(_activeAdditionalTutorial);
    return;
  }
  switch (_activeStep) {
    case 0:
      SetTutorialStep(1);
      LogStepFinish(kWelcomeStage);
      LogStepStart(kTapStage);
      break;
    case 3: GrantBonus(); break;
    case 8: GrantFreeAutoclicker(); break;
    case 9: Finish(); break;
    default: break;
  }
}

void TutorialController::GrantBonus() {
  // The bonus and the step past it reach the disk together.
  Exchanges::ExchangeRunner(_saveDataService, _wallet)
      .Run({.Kind = "tutorial_bonus",
            .Money = {MoneyMovementCatalog::Immediate(_moneyForBuyingBusiness, MoneyMovementCatalog::TypeReward,
                                                      MoneyMovementCatalog::SourceTutorialReward,
                                                      MoneyMovementCatalog::CurrencyMoney)},
            .Execute = [this] { SetTutorialStep(4); },
            .After = [this] {
              LogStepFinish(kUpgradeStage);
              LogStepStart(kBusinessStage);
              if (_analyticsEventsService)
                _analyticsEventsService->LogEvent(
                    AnalyticEventNames::TUTORIAL_BONUS_GRANTED,
                    {{AnalyticEventNames::TUTORIAL_BONUS_GRANTED_PARAM_BONUS_AMOUNT, _moneyForBuyingBusiness},
                     {AnalyticEventNames::TUTORIAL_BONUS_GRANTED_PARAM_SESSION_NUMBER, SessionNumber()}});
            }});
}

void TutorialController::GrantFreeAutoclicker() {
  // The auto-clicker saves its time as it takes it; the step's save joins that one.
  Exchanges::ExchangeRunner(_saveDataService, _wallet)
      .Run({.Kind = "tutorial_free_autoclicker", .Execute = [this] {
              // The reward is not a money movement but a signal carrying _freeAutoclickerTiming.
              // The step follows within the same Execute, so both belong to one exchange.
              SignalBus<SignalArgs<int>>::Fire(SignalNames::IN_APP_AUTOCLICK_BOUGHT,
                                               SignalArgs<int>(_freeAutoclickerTiming));
              SetTutorialStep(9);
            }});
}

// The save comes last, so the record holds both the finished flag and the EndedStep that EnableAds
// has just set.
void TutorialController::Finish() {
  _isTutorialFinished = true;
  LogStepFinish(kRewardStage);
  if (_analyticsEventsService)
    _analyticsEventsService->LogEvent(
        AnalyticEventNames::TUTORIAL_COMPLETED,
        {{AnalyticEventNames::TUTORIAL_COMPLETED_PARAM_TOTAL_TIME_SEC, static_cast<int32_t>(_totalDuration)},
         {AnalyticEventNames::TUTORIAL_COMPLETED_PARAM_SESSION_NUMBER, SessionNumber()}});
  EnableAds();
  SaveData();
}

// May be called repeatedly, but the screens are changed and the signal is fired once.
// _isTutorialFinished is left to the callers, so a tutorial switched off by the remote config can
// be ended without being finished.
void TutorialController::EnableAds() {
  // Set on repeated calls too, since SetTutorialStep has by then put its own step here.
  _activeStep = EndedStep;
  if (_isEnded) return;
  _isEnded = true;
  // Nothing of the tutorial stays over the screens once it has ended (the last panel included).
  ShowOnly(-1);
  SetBlocks(false);
  if (_additionalBlock) _additionalBlock->SetActive(false);
  if (_popUpCanvas) _popUpCanvas->SetActive(true);
  if (_adsButton) _adsButton->SetActive(true);
  if (ui::ScrollRect* scroll = _horizontalScrollRect.get()) scroll->horizontal = true;
  if (ui::ScrollRect* scroll = _verticalScrollRect.get()) scroll->vertical = true;
  // The ads controller hears it and lets the banner and the interstitials start.
  SignalBus<EventArgs>::Fire(SignalNames::TUTORIAL_ENDED);
}

// ---- signals

void TutorialController::SignalBus_ChangeBalanceValue(double balance) {
  // Stored ahead of the early return, because the screen handler needs the current amount at later
  // steps as well.
  _currentMoney = balance;
  if (_isTutorialFinished || _activeStep >= 2 || !_income) return;
  // A price of 0 means the levels are not read yet, or the last one is reached.
  const float price = _income->CurrentPriceToUpgrade();
  // With a price of 50, a balance of 49 changes nothing and 50 moves on to step 2.
  if (price <= 0 || balance < price) return;
  SetTutorialStep(2);
  LogStepFinish(kTapStage);
  LogStepStart(kUpgradeStage);
}

// LevelUp closes no stage: the upgrade stage runs on through the bonus at step 3, and GrantBonus
// finishes it. The first business closes its own stage and opens the reward stage, which covers
// steps 8 and 9.
void TutorialController::SignalBus_ReachAchievement(TrophyType trophy) {
  if (trophy == TrophyType::LevelUp) {
    if (_analyticsEventsService)
      _analyticsEventsService->LogEvent(
          AnalyticEventNames::TUTORIAL_UPGRADE_TAPPED,
          {{AnalyticEventNames::TUTORIAL_UPGRADE_TAPPED_PARAM_TIME_FROM_STAGE_START_SEC, _currentStepDuration},
           {AnalyticEventNames::TUTORIAL_UPGRADE_TAPPED_PARAM_SESSION_NUMBER, SessionNumber()}});
    SetTutorialStep(3);
  } else if (trophy == TrophyType::OpenFirstBusiness) {
    if (_additionalBlock) _additionalBlock->SetActive(false);
    LogStepFinish(kBusinessStage);
    LogStepStart(kRewardStage);
    if (_analyticsEventsService)
      _analyticsEventsService->LogEvent(
          AnalyticEventNames::TUTORIAL_BUSINESS_PURCHASED,
          {{AnalyticEventNames::TUTORIAL_BUSINESS_PURCHASED_PARAM_SESSION_NUMBER, SessionNumber()}});
    SetTutorialStep(8);
  }
}

void TutorialController::SignalBus_ActiveScreenChanged(Screens::MenuScreen screen) {
  using Screens::MenuScreen;
  // The bar is the same amount that GrantBonus pays. A player who has less stays at the current
  // step, and must open the screen again once the money is there, since a balance change alone
  // does not lead to step 5.
  if (screen == MenuScreen::Businesses && !_isTutorialFinished && _currentMoney >= _moneyForBuyingBusiness) {
    if (_analyticsEventsService) _analyticsEventsService->LogEvent(AnalyticEventNames::TUTORIAL_TAB_BUSINESS_OPENED);
    SetTutorialStep(5);
  }
  // Step 5 above does not set the flag, so one call serves either the tutorial or the help panels,
  // not both.
  if (!_isTutorialFinished) return;
  switch (screen) {
    case MenuScreen::Investments: SetAdditionalTutorialStep(SpecialTutorial::Investments); break;
    case MenuScreen::Items: SetAdditionalTutorialStep(SpecialTutorial::Items); break;
    case MenuScreen::Profile: SetAdditionalTutorialStep(SpecialTutorial::Account); break;
    default: break;
  }
}

// ---- help panels

TutorialStep* TutorialController::AdditionalPanel(int tutorial) const {
  switch (tutorial) {
    case 1: return _investmentsTutorial.get();
    case 2: return _accountTutorial.get();
    case 3: return _itemsTutorial.get();
    default: return nullptr;
  }
}

// Notes which help panel the next tap belongs to, even one already completed; the panel itself is
// shown only while its flag is unset.
void TutorialController::SetAdditionalTutorialStep(SpecialTutorial specialTutorial) {
  // Starts as true, so a value outside the three cases opens nothing.
  bool finished = true;
  switch (specialTutorial) {
    case SpecialTutorial::Investments:
      _activeAdditionalTutorial = 1;
      finished = _isInvestmentsTutorialFinished;
      break;
    case SpecialTutorial::Account:
      _activeAdditionalTutorial = 2;
      finished = _isAccountTutorialFinished;
      break;
    case SpecialTutorial::Items:
      _activeAdditionalTutorial = 3;
      finished = _isItemsTutorialFinished;
      break;
  }
  if (TutorialStep* panel = AdditionalPanel(_activeAdditionalTutorial); panel && !finished)
    panel->gameObject().SetActive(true);
}

// The flag is set even when the panel is missing, while a number outside 1 to 3 returns before
// anything is saved.
void TutorialController::CompleteAdditionalTutorial(int tutorial) {
  TutorialStep* panel = AdditionalPanel(tutorial);
  switch (tutorial) {
    case 1: _isInvestmentsTutorialFinished = true; break;
    case 2: _isAccountTutorialFinished = true; break;
    case 3: _isItemsTutorialFinished = true; break;
    default: return;
  }
  if (panel) panel->gameObject().SetActive(false);
  SaveData();
}

// ---- analytics and saving

int TutorialController::SessionNumber() const { return _sessionService ? _sessionService->SessionNumber() : 0; }

// The argument is a stage, not a step number: entering step 1 passes kTapStage, which is 2.
void TutorialController::LogStepStart(int step) {
  if (!_analyticsEventsService) return;
  _analyticsEventsService->LogEvent(AnalyticEventNames::TUTORIAL_STAGE_START,
                                    {{AnalyticEventNames::TUTORIAL_STAGE_START_PARAM_STAGE, step},
                                     {AnalyticEventNames::TUTORIAL_STAGE_START_PARAM_SESSION_NUMBER, SessionNumber()}});
}

void TutorialController::LogStepFinish(int step) {
  if (_analyticsEventsService)
    _analyticsEventsService->LogEvent(
        AnalyticEventNames::TUTORIAL_STAGE_COMPLETE,
        {{AnalyticEventNames::TUTORIAL_STAGE_COMPLETE_PARAM_STAGE, step},
         {AnalyticEventNames::TUTORIAL_STAGE_COMPLETE_PARAM_TIME_SPENT_SEC, static_cast<int32_t>(_currentStepDuration)},
         {AnalyticEventNames::TUTORIAL_STAGE_COMPLETE_PARAM_SESSION_NUMBER, SessionNumber()}});
  // Outside the check, so the stage clock restarts even without an analytics service. Saved and
  // reported times count from the last call here.
  _currentStepDuration = 0;
}

void TutorialController::SaveData() {
  // Nothing is written while the saved record is still being read.
  if (!_saveDataService || !_isLoaded) return;
  SaveWrappers::SaveTutorial(*_saveDataService, _activeStep, _isTutorialFinished, _isInvestmentsTutorialFinished,
                             _isAccountTutorialFinished, _isItemsTutorialFinished, _currentStepDuration,
                             _totalDuration);
}

void TutorialController::OnApplicationPause(bool paused) {
  // The clocks grow each frame but are otherwise written only with a step or a closed help panel,
  // so a pause keeps the time gathered since.
  if (paused) SaveData();
}

void TutorialController::OnApplicationQuit() { SaveData(); }

// Finished is tested before ended because Finish sets both flags. At step 4 of a running tutorial
// with no help panel asked for, the result is "Tutorial(step=4)".
std::string TutorialController::Describe() const {
  std::string out = "Tutorial(step=" + std::to_string(_activeStep);
  if (_isTutorialFinished) out += ", finished";
  else if (_isEnded) out += ", ended";
  // Closing a help panel does not reset the number, so this names the last one asked for, open or
  // not.
  if (_activeAdditionalTutorial != 0) out += std::string(", help=") + HelpName(_activeAdditionalTutorial);
  return out + ")";
}

}  // namespace Tutorial

#pragma once
// The first launch's tutorial and the three help panels after it.
//
// Ten panels lead a new player from the first tap to the first business: tap for money (1), buy
// the first tap-income level (2), take a money bonus (3), open the Businesses tab (4), start a
// business (5), pick the store in the catalog (6), name and buy it (7), take free auto-clicker
// time (8), done (9). Other features' signals and taps on the panels move the step, only ever
// forward, so a later trigger skips the steps between. Until the tutorial ends the popups'
// canvas, the ad button and the main scrolls stay off; its end fires "TutorialEnded", which the
// ads and the store hear. It runs only with the remote switch "is_tutorial_enabled" on, and ends
// at once for a player whose save predates it. After it, the first visit of the Investments,
// Items and Profile tabs shows a help panel each, until tapped.
//
// "TutorialDataKey" is written at pause and quit, and at once with every step change, in the same
// save as what the step granted (the bonus, the free time) or what was bought to reach it (the
// first business), so a kill can neither grant a step twice nor leave the player behind a step
// that can no longer come.
#include <string>
#include <vector>

#include "core/shell/menu_screen.h"
#include "core/signals/signal_bus.h"
#include "core/signals/trophy_type.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/describe.h"
#include "progression/tutorial/tutorial_step.h"

namespace Services {
class AdsRemoteConfig;
class SaveDataService;
class SessionService;
}  // namespace Services
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace ui {
class ScrollRect;
}
class Income;
class PlayerWallet;

namespace Tutorial {

class TutorialController : public engine::Behaviour, public di::IInjectable, public ui::IDescribed {
 public:
  static constexpr int StepCount = 10;
  static constexpr int EndedStep = 100;
  // A saved step above this ends the tutorial.
  static constexpr int LastStoredStep = 50;

  // ---- Set in the scene.
  engine::Ref<engine::GameObject> _popUpCanvas;
  engine::Ref<engine::GameObject> _adsButton;
  engine::Ref<ui::ScrollRect> _horizontalScrollRect;
  engine::Ref<ui::ScrollRect> _verticalScrollRect;
  double _moneyForBuyingBusiness = 5000;
  int _freeAutoclickerTiming = 20;
  std::vector<engine::Ref<TutorialStep>> _steps;  // the panels of steps 0 to 9
  std::vector<engine::Ref<engine::GameObject>> _blocks;
  engine::Ref<engine::GameObject> _additionalBlock;  // from step 5 until a business is bought
  engine::Ref<TutorialStep> _investmentsTutorial;
  engine::Ref<TutorialStep> _accountTutorial;
  engine::Ref<TutorialStep> _itemsTutorial;

  void Construct(di::Container& container) override;
  // After every creation step, so the ads hear the end of the tutorial.
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
  // "Tutorial(step=4)", with ", finished" or ", ended" and the help panel last shown.
  std::string Describe() const override;

  // The panels' tap.
  void OnClick();
  // Forward only; a step above 50 ends the tutorial, a step between 10 and 50 or below 0 is taken
  // as the nearest step there is.
  void SetTutorialStep(int step);
  // The same, pointing the step's panel at `transform`, with the blockers left as they are.
  void SetTutorialStep(int step, engine::Transform* transform);
  void SetAdditionalTutorialStep(SpecialTutorial specialTutorial);
  // 1 Investments, 2 Account, 3 Items; 0 does nothing.
  void CompleteAdditionalTutorial(int tutorial);
  // The end: the ads, the popups' canvas, the ad button and the scrolls; fires "TutorialEnded" once.
  void EnableAds();
  void SetBlocks(bool b);
  void LogStepStart(int step);
  void LogStepFinish(int step);
  void SaveData();

  int ActiveStep() const { return _activeStep; }
  bool IsEnded() const { return _isEnded; }
  bool IsTutorialFinished() const { return _isTutorialFinished; }
  int ActiveAdditionalTutorial() const { return _activeAdditionalTutorial; }
  float CurrentStepDuration() const { return _currentStepDuration; }
  float TotalDuration() const { return _totalDuration; }

 private:
  void Load();
  void Subscribe();
  void ShowOnly(int step);
  TutorialStep* Step(int step) const;
  TutorialStep* AdditionalPanel(int tutorial) const;
  int SessionNumber() const;
  void SignalBus_ChangeBalanceValue(double balance);
  void SignalBus_ReachAchievement(TrophyType trophy);
  void SignalBus_ActiveScreenChanged(Screens::MenuScreen screen);
  void GrantBonus();
  void GrantFreeAutoclicker();
  void Finish();

  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticsEventsService = nullptr;
  Income* _income = nullptr;
  PlayerWallet* _wallet = nullptr;

  int _activeStep = -1;
  double _currentMoney = 0;
  bool _isTutorialFinished = false;
  bool _isInvestmentsTutorialFinished = false;
  bool _isAccountTutorialFinished = false;
  bool _isItemsTutorialFinished = false;
  int _activeAdditionalTutorial = 0;
  float _currentStepDuration = 0;
  float _totalDuration = 0;
  bool _isEnded = false;
  bool _isLoaded = false;

  std::vector<SignalBusLogic::SignalSubscription> _subscriptions;
};

}  // namespace Tutorial

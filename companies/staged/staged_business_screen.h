#pragma once
// The screen of a staged business (clothing brand, holding company, space company), showing one
// business at a time: its name, kind and income, the stages as points on a progress bar with
// their names and the current stage's description, the investment into the next stage (or the
// countdown of the running one), and the two rewarded offers: cutting the running investment to
// a quarter and doubling the income for a while. The kinds' screens derive from it and say only
// which businesses they show; the number of points is the number of point images set in the
// scene, one per investment (levels 1 to points + 1).
#include <string>
#include <vector>

#include "companies/business_screen_support.h"
#include "core/signals/signal_bus.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Ads {
class AdsController;
}
namespace Companies {
class MyStagedCompany;
class StagedBusinessConfig;
}  // namespace Companies

namespace Screens {

class StagedBusinessScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // ---- Set in the scene.
  engine::Ref<ui::Text> _businessNameText;
  engine::Ref<ui::Text> _companyTypeText;
  engine::Ref<ui::Text> _incomePerHourText;
  engine::Ref<ui::Text> _investPriceText;
  engine::Ref<ui::Text> _timeText;
  engine::Ref<ui::Text> _currentStepText;
  engine::Ref<ui::Text> _currentStepUpgradingText;  // the stage's name during the investment
  engine::Ref<ui::Text> _stepDescriptionText;
  std::vector<engine::Ref<ui::Text>> _pointNames;
  engine::Ref<ui::Text> _raiseIncomeText;  // the boost button's caption
  engine::Ref<ui::Button> _investButton;
  engine::Ref<ui::Button> _skipButton;
  engine::Ref<ui::Button> _raiseIncomeButton;
  engine::Ref<ui::Button> _specialistButton;
  engine::Ref<engine::GameObject> _stepsGroup;    // the stage view
  engine::Ref<engine::GameObject> _upgradeGroup;  // the running-investment view
  engine::Ref<ui::Image> _backgroundImage;
  engine::Ref<ui::Image> _notificationIcon;
  engine::Ref<ui::Image> _specialistIcon;
  engine::Ref<ui::Image> _progressFill;
  std::vector<engine::Ref<ui::Image>> _points;
  std::string _nextPointSprite;
  std::string _achievedPointSprite;
  std::string _offPointSprite;
  // Point colours, tinting the sprites.
  engine::Color _nextPointColor = engine::Color::White();
  engine::Color _achievedPointColor = engine::Color::White();
  engine::Color _offPointColor = engine::Color::White();

  // The ad controller is optional: without it the rewarded buttons stay hidden.
  void Construct(di::Container& container) override;
  // Subscribes to "CompanyTimerComplete" and the balance, and wires the invest button.
  void Awake() override;
  // The countdown of the shown business's running investment.
  void Update() override;
  void OnDestroy() override;

  // Reward of the skip placement: what is left of the running investment is cut to a quarter.
  void OnAdComplete();
  // Reward of the boost placement: the shown business's doubled income.
  void OnAdCompleteIncreaseIncome();

  // Background, name, kind, income; the price below the highest level, "-" at it (where the
  // invest button is hidden).
  void UpdateCompanyScreen();
  // Points before the level achieved, the level's next, later ones off; fill (L - 1) / points.
  void PointUpdate();
  // The current stage's name and description and the point names up to the one after it.
  void UpdateTextsOfSteps();
  // The invest button is interactable exactly when the business can pay; the badge mirrors its.
  void CheckCanInvesting();
  void UpdateSpecialistState();
  // The invest tap: starts the investment when it is affordable.
  void Invest();

  Companies::MyStagedCompany* CurrentCompany() const { return _currentCompany.get(); }

 protected:
  // Shows the business; null arguments leave the screen as it was.
  void Show(const Companies::StagedBusinessConfig* config, Companies::MyStagedCompany* company);

 private:
  // The number of levels the screen draws: one more than its points.
  int Levels() const { return static_cast<int>(_points.size()) + 1; }
  bool IsMaxLevel() const;
  // The stage view and invest button, or the running view with the skip offer.
  void ShowUpgradeState(bool running);
  void RefreshSkipButton();
  void RefreshRaiseIncomeButton();
  void RefreshIncomeText();
  void RefreshTimeText();
  void RefreshBoostCaption();
  void RefreshBadge();
  bool IsShown(int companyId) const;

  engine::Ref<Ads::AdsController> _adsController;
  const Companies::StagedBusinessConfig* _currentConfig = nullptr;
  engine::Ref<Companies::MyStagedCompany> _currentCompany;

  SignalBusLogic::SignalSubscription _timerCompleted;
  SignalBusLogic::SignalSubscription _balanceChanged;
  SignalBusLogic::SignalSubscription _incomeChanged;
  base::Event<>::Id _languageChangedId = 0;
  // The shown business's badge, which it may change after this screen saw a balance.
  BadgeWatch _badgeWatch;
};

}  // namespace Screens

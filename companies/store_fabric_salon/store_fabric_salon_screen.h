#pragma once
// The one screen of every salon, factory and store. It shows one business at a time: its name,
// kind, variant, level and income, the offer of the next upgrade ("open a new point") or the
// countdown of the running one with its filling bar, and the two rewarded offers: finishing the running upgrade at
// once and doubling the income for a while. The portfolio shows the screen's object and calls
// Initialize with the business the player opened; the rewarded buttons show only while an ad is
// ready and the internet is reachable, and their rewards are OnAdComplete and
// OnAdCompleteIncreaseIncome.
//
// While a business is shown, its upgrade completion, its boost end and every balance change
// refresh the screen, so the open button is interactable exactly while the upgrade is affordable.
#include <string>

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
class StoreFabricSalonSO;
class MyStoreFabricSalonCompany;
}  // namespace Companies

namespace Screens {

class StoreFabricSalonScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // ---- Set in the scene.
  engine::Ref<ui::Text> _businessNameText;
  engine::Ref<ui::Text> _companyTypeText;
  engine::Ref<ui::Text> _incomePerHourText;
  engine::Ref<ui::Text> _incomeLineText;  // the caption of the income
  engine::Ref<ui::Text> _levelText;
  engine::Ref<ui::Text> _starTypeNameText;
  engine::Ref<ui::Text> _upgradePriceText;
  engine::Ref<ui::Text> _increaseIncomeText;
  engine::Ref<ui::Text> _timeText;
  engine::Ref<ui::Image> _timerFill;  // fills as the running upgrade goes on
  engine::Ref<ui::Text> _raiseIncomeText;  // the boost button's caption
  engine::Ref<ui::Button> _openNewPointButton;
  engine::Ref<ui::Button> _raiseIncomeButton;
  engine::Ref<ui::Button> _skipButton;
  engine::Ref<ui::Button> _infoButton;
  engine::Ref<ui::Button> _specialistButton;
  engine::Ref<engine::GameObject> _starTypeGroup;
  engine::Ref<engine::GameObject> _upgradeGroup;
  engine::Ref<engine::GameObject> _timerGroup;
  engine::Ref<ui::Image> _backgroundImage;
  engine::Ref<ui::Image> _notificationIcon;
  engine::Ref<ui::Image> _specialistIcon;

  // The ad controller is optional: without it the rewarded buttons stay hidden.
  void Construct(di::Container& container) override;
  // Subscribes to the business signals and wires the open-new-point button.
  void Awake() override;
  // The countdown of the shown business's running upgrade.
  void Update() override;
  void OnDestroy() override;

  // Shows the business; `id` is its IdForStars. Null arguments leave the screen as it was.
  void Initialize(const Companies::StoreFabricSalonSO* config,
                  Companies::MyStoreFabricSalonCompany* myCompany, int id);
  // Reward of "store_fabric_salon_skip_upgrade_timer": finishes the running upgrade now.
  void OnAdComplete();
  // Reward of "store_fabric_salon_income_booster": the shown business's doubled income.
  void OnAdCompleteIncreaseIncome();

  // Variant name, background, name, kind, level, income, upgrade price and income step; the
  // upgrade offer is hidden at the business's highest level.
  void UpdateCompanyScreen();
  // The open button is interactable exactly when the shown business can pay its upgrade; the
  // badge mirrors the business's.
  void CheckCanOpenNewPoint();
  // The specialist button shows, with the specialist's avatar, when the kind's specialist is owned.
  void UpdateSpecialistState();
  // The open-new-point tap: starts the upgrade when it is affordable.
  void OpenNewPoint();

  // The shown business (null before the first Initialize or once it was destroyed).
  Companies::MyStoreFabricSalonCompany* CurrentCompany() const { return _currentCompany.get(); }
  const Companies::StoreFabricSalonSO* CurrentConfig() const { return _currentConfig; }
  int IdForStars() const { return _idForStars; }

 private:
  bool IsMaxLevel() const;
  // Shows the running-upgrade group (with the skip offer) or the upgrade offer and its button.
  void ShowUpgradeState(bool running);
  void RefreshSkipButton();
  void RefreshRaiseIncomeButton();
  void RefreshIncomeText();
  void RefreshTimeText();
  void RefreshBadge();
  void RefreshBoostCaption();
  bool IsShown(int companyId) const;

  engine::Ref<Ads::AdsController> _adsController;
  const Companies::StoreFabricSalonSO* _currentConfig = nullptr;
  engine::Ref<Companies::MyStoreFabricSalonCompany> _currentCompany;
  int _idForStars = 0;

  SignalBusLogic::SignalSubscription _timerCompleted;
  SignalBusLogic::SignalSubscription _boostCompleted;
  SignalBusLogic::SignalSubscription _balanceChanged;
  SignalBusLogic::SignalSubscription _internetChanged;
  SignalBusLogic::SignalSubscription _incomeChanged;
  SignalBusLogic::SignalSubscription _specialistPurchased;
  base::Event<bool>::Id _rewardedReadyId = 0;
  base::Event<>::Id _languageChangedId = 0;
  // The shown business's badge, which it may change after this screen saw a balance.
  BadgeWatch _badgeWatch;
};

}  // namespace Screens

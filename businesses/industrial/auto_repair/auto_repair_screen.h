#pragma once
// The one screen of every car repair business. The portfolio shows it and binds it to the
// business the player opened with Initialize. It shows the header, the service and showroom
// summaries with a ring of the used service places, and one of its panels at a time: the car
// market, the service grid (with its filters), the showroom grid, the specialization change and
// the two expansions, each change with its running state and a rewarded skip; and the car panel
// of one serviced car with its repair, its rewarded skip and its transfer to the showroom.
//
// Signals for another business than the bound one change nothing. Rows of other businesses stay
// hidden in the grids.
#include <string>
#include <vector>

#include "businesses/industrial/auto_repair/auto_repair_config.h"
#include "core/signals/signal_bus.h"
#include "platform/base/event.h"
#include "platform/charts/chart_view.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Ads {
class AdsController;
}
namespace Companies {
class CarInMarket;
class CarInService;
class MyAutoRepairCompany;
}  // namespace Companies

namespace Screens {

class AutoRepairScreen;

// The ring of the used service places: two sectors, used and free, in percent.
class AutoRepairChart : public engine::Behaviour {
 public:
  std::vector<engine::Color> _sectorColors;  // one per sector
  engine::Ref<charts::ChartView> _chart;

  void Draw(Companies::MyAutoRepairCompany& company);
  // The sectors drawn last: a sector of 0 is drawn as 0.00001 so that the ring stays whole.
  const std::vector<double>& SectorValues() const { return _sectorValues; }
  double Total() const { return _total; }

 private:
  std::vector<double> _sectorValues = std::vector<double>(2, 0.0);
  double _total = 0;
};

// One offer of the market.
class CarInMarketView : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> _nameText;
  engine::Ref<ui::Image> _carImage;
  engine::Ref<ui::Text> _priceText;
  engine::Ref<ui::Image> _conditionBar;
  engine::Ref<ui::Button> _buyButton;

  void Initialize(const Companies::CarInMarket& car, AutoRepairScreen& screen);
  // Interactable only while the wallet can pay and the service has a free place.
  void SetButton();
  void BuyCar();
  const Companies::CarInMarket* Offer() const { return _carInMarket; }

 private:
  const Companies::CarInMarket* _carInMarket = nullptr;
  engine::Ref<AutoRepairScreen> _screen;
};

// An option of a change: its texts, its chosen mark and its button.
class OptionButton : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> _placesText;
  engine::Ref<ui::Text> _priceText;
  engine::Ref<engine::GameObject> _selectedIcon;
  engine::Ref<ui::Button> _button;
};
class ImproveServiceButton : public OptionButton {};
class ImproveCarshowroomButton : public OptionButton {};
class SpecializationButton : public OptionButton {};

class AutoRepairScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // ---- Set in the scene.
  engine::Ref<engine::GameObject> _carServiceCanvas, _carPanel, _carStoreCanvas, _carShowroomCanvas,
      _specializationCanvas, _serviceExpandCanvas, _showroomExpandCanvas;
  engine::Ref<ui::Button> _openServiceButton, _openStoreButton, _openShowroomButton, _openSpecializationButton,
      _openServiceExpandButton, _openShowroomExpandButton;
  engine::Ref<ui::Button> _changeSpecializationButton, _improveServiceSpaceButton, _improveShowroomSpaceButton;
  engine::Ref<ui::Button> _startRepairButton, _aDSkipRepairButton, _putUpForSaleButton, _closeCarPanelButton;
  engine::Ref<ui::Button> _aDSSkipChangeSpecializationButton, _aDSSkipServiceImprovingButton,
      _aDSSkipShowroomImprovingButton;
  engine::Ref<ui::Button> _filterAllButton, _filterPendingButton, _filterRepairingButton;
  std::vector<engine::Ref<ImproveServiceButton>> _improveServiceButtons;
  std::vector<engine::Ref<ImproveCarshowroomButton>> _improveCarshowroomButtons;
  std::vector<engine::Ref<SpecializationButton>> _specializationButtons;
  engine::Ref<ui::Button> _specialistButton;
  engine::Ref<ui::Image> _specialistIcon;
  engine::Ref<ui::Text> _businessNameText, _companyTypeText, _headerValueText, _carsRepairingText, _carsPendingText,
      _servicePlacesText, _usedShareText, _carNameText, _repairPriceText, _purchasePriceText, _investedText,
      _marketValueText, _netIncomeText, _showroomTotalText, _showroomPlacesText, _carsForSaleText,
      _specializationTimerText, _serviceTimerText, _showroomTimerText, _changingNameText,
      _changingDescriptionText, _changingPriceText, _adRepairTimeText, _repairTimeText, _notificationCountText;
  engine::Ref<engine::GameObject> _specializationOutline, _serviceOutline, _showroomOutline;
  engine::Ref<engine::GameObject> _serviceProgressPanel, _showroomProgressPanel;
  engine::Ref<engine::GameObject> _specializationList, _changingPanel;
  engine::Ref<engine::GameObject> _marketParent, _serviceGrid, _showroomGrid;
  engine::Ref<ui::Image> _specializationImage;
  std::vector<std::string> _specializationIcons;  // by ServiceSpecialization
  engine::Ref<ui::Text> _specializationText;
  engine::Ref<ui::Image> _changingImage;
  engine::Ref<ui::Text> _changingText;
  engine::Ref<ui::Image> _carImage;
  engine::Ref<ui::Image> _conditionBar;
  engine::Ref<ui::Image> _netIncomeArrow;
  std::vector<std::string> _arrowSprites;  // 0 a gain, 1 a loss
  engine::Ref<ui::Image> _notificationIcon;
  engine::Prefab _marketRowTemplate;
  engine::Prefab _carRowTemplate;
  engine::Ref<AutoRepairChart> _autoRepairChart;

  // The ad controller is optional: without it no skip is offered.
  void Construct(di::Container& container) override;
  // Hooks the buttons and subscribes the signals, once.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Initialize(const Companies::AutoRepairConfig* config, Companies::MyAutoRepairCompany* myCompany);
  // As the business family opens it; the kind has no star variants.
  void Initialize(const Companies::AutoRepairConfig* config, Companies::MyAutoRepairCompany* myCompany,
                  int /*idForStars*/) {
    Initialize(config, myCompany);
  }

  // ---- What the rows and the business call.
  const engine::Prefab& CarRowTemplate() const { return _carRowTemplate; }
  engine::GameObject* CarServiceParentGrid() const { return _serviceGrid.get(); }
  engine::GameObject* CarShowroomParentGrid() const { return _showroomGrid.get(); }
  void BuyNewCar(const Companies::CarInMarket& car);
  void UpdateScreenAfterPurchase();
  void UpdateScreenAfterStartRepair();
  void UpdateScreenAfterTransfer();
  void UpdateScreenAfterCompletedRepair();
  void RefreshSpecialistPricing();
  void OpenCurrentCarInServiceScreen(Companies::CarInService& myCar);
  void UpdateStatisticsForCar(Companies::CarInService& myCar);

  // ---- Panels and filters.
  void OpenCarStore();
  void OpenCarService() { SortAllServiceCars(); }
  void SortAllServiceCars();
  void SortPendingServiceCars();
  void SortRepairingServiceCars();
  void OpenCarShowroom();
  void OpenImproveService();
  void OpenImproveShowroom();
  void OpenSpecializationScreen();
  void ResetChoiceIcons();

  // ---- Option choices and confirmations.
  void SelectServiceVariant(int id);
  void SelectShowroomVariant(int id);
  void SelectSpecializationVariant(int id);
  void IncreaseServiceSpace();
  void IncreaseShowroomSpace();
  void ChangeSpecialization();
  void StartCarRepair();
  void MoveCarToShowroom();

  // ---- Rewards of the four rewarded ads.
  void OnAdCompleteSpecialization();
  void OnAdCompleteServiceImprove();
  void OnAdCompleteShowroomImprove();
  void OnAdCompleteSkipRepairCar();

  // ---- Refreshes.
  void UpdateCompanyScreen();
  void UpdateServiceInfo();
  void UpdateShowroomInfo();
  void UpdateSpecialization();
  void UpdateSpecialistState();
  void RefreshCarListView();

  Companies::MyAutoRepairCompany* CurrentCompany() const { return _currentCompany.get(); }
  const Companies::AutoRepairConfig* CurrentConfig() const { return _currentConfig; }
  Companies::CarInService* CurrentCarForRepair() const { return _currentCarForRepair.get(); }
  const std::vector<engine::Ref<CarInMarketView>>& MarketRows() const { return _carsInMarketList; }
  float RemainingRepairTime() const { return _remainingRepairTime; }

 private:
  void FillOptionButtons();
  void ShowOnly(const engine::Ref<engine::GameObject>& panel);
  void ShowServiceRows(bool (*filter)(const Companies::CarInService&));
  void CheckCurrentCarButtons();
  void RefreshConditionBar(const Companies::CarInService& car);
  void RefreshConfirmButtons();
  void SetSpecializationChangeScreenData();
  void UpdateScreenAfterChangeSpecialization();
  void UpdateScreenAfterImproveService();
  void UpdateScreenAfterImproveShowroom();
  void ShowExpansion(bool running, int runningId, const std::vector<OptionButton*>& options,
                     const engine::Ref<ui::Button>& confirm, const engine::Ref<engine::GameObject>& progress,
                     const engine::Ref<ui::Button>& skip, const engine::Ref<engine::GameObject>& outline);
  void ShowExpansionEnded(const std::vector<OptionButton*>& options, const engine::Ref<ui::Button>& confirm,
                          const engine::Ref<engine::GameObject>& progress, const engine::Ref<ui::Button>& skip);
  void RefreshSkipButtons();
  void OpenSpecialistInfoPopup();
  bool IsBound(int companyId) const;
  bool SkipUpgradeShowable() const;
  bool RepairSkipShowable() const;
  std::vector<OptionButton*> ServiceOptions() const;
  std::vector<OptionButton*> ShowroomOptions() const;
  std::vector<OptionButton*> SpecializationOptions() const;

  engine::Ref<Ads::AdsController> _adsController;
  const Companies::AutoRepairConfig* _currentConfig = nullptr;
  engine::Ref<Companies::MyAutoRepairCompany> _currentCompany;
  engine::Ref<Companies::CarInService> _currentCarForRepair;
  std::vector<engine::Ref<CarInMarketView>> _carsInMarketList;
  bool IsCpecializationSelected = false;
  float _currentSpecializationPrice = 0;
  int _requaredSpecializationId = 0;
  bool IsServicePlacesSelected = false;
  float _currentServicePlacesPrice = 0;
  int _currentServiceExpandId = 0;
  bool IsShowroomPlacesSelected = false;
  float _currentShowroomPlacesPrice = 0;
  int _currentShowroomExpandId = 0;
  float _remainingRepairTime = 0;
  bool _optionsFilled = false;

  std::vector<SignalBusLogic::SignalSubscription> _subscriptions;
  base::Event<>::Id _languageChangedId = 0;
  base::Event<bool>::Id _rewardedReadyId = 0;
};

}  // namespace Screens

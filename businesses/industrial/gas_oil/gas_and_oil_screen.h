#pragma once
// The one screen of every oil and gas business. The portfolio shows it and binds it to the
// business the player opened with Initialize. The main screen shows the productions, the income
// and the contracts panel: the current contract (its customer, its two minimums each marked met or
// not, its income and the sign button) or, while it runs, its countdown, bar and rewarded skip.
// The wells screen over it buys wells of one kind: a count of at most three digits typed in or
// filled by Max, with the total price and production it would add.
//
// Signals for another business than the bound one change nothing, except the end of the last
// contract, which closes the contracts panel.
#include <string>
#include <vector>

#include "businesses/industrial/gas_oil/gas_oil_config.h"
#include "companies/business_screen_support.h"
#include "core/signals/signal_bus.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Ads {
class AdsController;
}
namespace Companies {
class MyGasAndOilCompany;
}

namespace Screens {

class GasAndOilScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // ---- Set in the scene.
  engine::Ref<ui::Text> _companyNameText, _companyTypeText, _incomePerHourText;
  engine::Ref<ui::Text> _gasProductionText, _oilProductionText;            // the main screen
  engine::Ref<ui::Text> _wellsGasProductionText, _wellsOilProductionText;  // the wells screen
  engine::Ref<ui::Text> _gasPerWellText, _oilPerWellText, _gasWellPriceText, _oilWellPriceText;
  engine::Ref<ui::Text> _customerNameText, _progressCustomerNameText;
  engine::Ref<ui::Text> _gasMinimumText, _oilMinimumText;
  engine::Ref<ui::Text> _contractIncomeText, _progressContractIncomeText;
  engine::Ref<ui::Text> _wellsTotalPriceText, _wellsTotalProductionText;
  engine::Ref<ui::Text> _contractTimerText, _raiseIncomeText;
  engine::Ref<ui::InputField> _inputField;
  engine::Ref<ui::Button> _buildNewWellsButton, _startContractButton, _backButton, _buildButton, _maxButton,
      _raiseIncomeButton, _specialistButton, _adsButton;
  std::vector<engine::Ref<ui::Button>> _wellsButtons;  // element 0 gas, 1 oil
  engine::Ref<ui::Image> _progressBar;
  engine::Ref<ui::Image> _notificationIcon, _specialistIcon;
  // Each minimum's mark: element 0 of the sprites and colours when met, 1 when not.
  engine::Ref<ui::Image> _gasMarker, _oilMarker;
  std::vector<std::string> _markerSprites;
  std::vector<engine::Color> _markerColors;
  engine::Ref<engine::GameObject> _mainScreen, _wellsScreen, _selectionOutline, _contractsPanel, _contractScreen,
      _contractProgressPanel;

  // The ad controller is optional: without it no rewarded button shows.
  void Construct(di::Container& container) override;
  // Subscribes the signals and hooks the buttons and the count's input, once.
  void Awake() override;
  void Start() override;
  // The wells screen closed, its totals at zero.
  void OnEnable() override;
  // The running contract's countdown and bar.
  void FixedUpdate() override;
  void OnDestroy() override;

  void Initialize(const Companies::GasAndOilConfig* config, Companies::MyGasAndOilCompany* company);
  // As the business family opens it; the kind has no star variants.
  void Initialize(const Companies::GasAndOilConfig* config, Companies::MyGasAndOilCompany* company,
                  int /*idForStars*/) {
    Initialize(config, company);
  }

  // ---- The player's taps.
  void OpenWellsScreen();
  void CloseWellsScreen();
  void SelectWellType(int index);
  void FillMaxWells();
  void BuildWells();
  void StartContract();

  // ---- Rewards of the two rewarded ads.
  void OnAdComplete();
  void OnAdCompleteIncreaseIncome();

  // The count's text reduced to its digits, at most three ("999" for a longer one of 1000 or more),
  // after the leading minus if it had one.
  static std::string CleanWellCount(std::string_view text);
  // The count of the cleaned text: 0 when empty, at most 999; -1 with a minus, which builds nothing.
  int WellCount() const;

  Companies::MyGasAndOilCompany* CurrentCompany() const { return _currentCompany.get(); }
  const Companies::GasAndOilConfig* CurrentConfig() const { return _currentConfig; }
  bool IsWellSelected() const { return _isWellSelected; }
  float TotalWellsCost() const { return _totalWeelsCost; }
  const std::string& InputValue() const { return _inputValue; }

 private:
  void UpdateContract();
  void CheckCanSignContract();
  void UpdateCompanyScreen();
  void UpdateNewWellsScreen();
  void CheckContractType();
  void UpdateSpecialistState();
  void RefreshContractsPanel();
  void RefreshSkipButton();
  void RefreshRaiseIncomeButton();
  void RefreshTimer();
  void UpdateTotals();
  void CheckBuildButton();
  void OnInputChanged(const std::string& text);
  bool IsBound(int companyId) const;

  engine::Ref<Ads::AdsController> _adsController;
  const Companies::GasAndOilConfig* _currentConfig = nullptr;
  engine::Ref<Companies::MyGasAndOilCompany> _currentCompany;
  bool _isWellSelected = false;
  float _totalWeelsCost = 0;
  std::string _inputValue;

  std::vector<SignalBusLogic::SignalSubscription> _subscriptions;
  base::Event<bool>::Id _rewardedReadyId = 0;
  base::Event<>::Id _languageChangedId = 0;
  int _inputListener = 0;
  BadgeWatch _badgeWatch;
};

}  // namespace Screens

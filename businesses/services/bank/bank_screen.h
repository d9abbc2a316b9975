#pragma once
// The one screen of every bank. The portfolio shows it and binds it to the bank the player opened
// with Initialize. It shows the funds, the credit and deposit figures and the income, the vault's
// capacity and its expansion (the bank's upgrade) with its countdown and a rewarded skip, the x2
// income offer, the specialist button, and a settings panel with a slider for each rate. A
// slider's value waits on the screen until the player applies both; the bank's figures follow at
// its next step.
//
// Without a bound bank, the bank's signals, the frame update and the specialist button do nothing;
// signals of another business change nothing.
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
class BankConfig;
class MyBankCompany;
}  // namespace Companies

namespace Screens {

class BankScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // ---- Set in the scene.
  engine::Ref<ui::Text> _companyNameText;
  engine::Ref<ui::Text> _companyTypeText;
  engine::Ref<ui::Text> _incomePerHourText;
  engine::Ref<ui::Text> _depositInterestText;
  engine::Ref<ui::Text> _loanInterestText;
  engine::Ref<ui::Text> _currentTotalFunds;
  engine::Ref<ui::Text> _inCreditsText;
  engine::Ref<ui::Text> _inCreditsPercentsText;
  engine::Ref<ui::Text> _depositMoneyText;
  engine::Ref<ui::Text> _proceedsFromCreditsText;
  engine::Ref<ui::Text> _paymentsToDepositors;
  engine::Ref<ui::Text> _currentMaxCapacityText;
  engine::Ref<ui::Text> _upgradePriceText;
  engine::Ref<ui::Text> _maxCapacityAfterUpgradeText;
  engine::Ref<ui::Text> _depositValueText;
  engine::Ref<ui::Text> _loanValueText;
  engine::Ref<ui::Text> _upgradeTimerText;
  engine::Ref<ui::Text> _raiseBtnText;
  engine::Ref<ui::Button> _percentageSettingButton;
  engine::Ref<ui::Button> _expandButton;
  engine::Ref<ui::Button> _adsSkipButton;
  engine::Ref<ui::Button> _setTheValuesButton;
  engine::Ref<ui::Button> _resetButton;  // bound to ResetSlider
  engine::Ref<ui::Button> _raiseIncomeButton;
  engine::Ref<ui::Button> _specialistButton;
  engine::Ref<ui::Slider> _sliderDeposit;
  engine::Ref<ui::Slider> _sliderLoan;
  engine::Ref<engine::GameObject> _percentageSettingScreen;
  engine::Ref<engine::GameObject> _expandingScreen;
  engine::Ref<ui::Image> _notificationIcon;
  engine::Ref<ui::Image> _specialistIcon;
  float _sliderStep = 1;

  // The ad controller is optional: without it the rewarded buttons stay hidden.
  void Construct(di::Container& container) override;
  // Subscriptions and control bindings; the settings panel starts hidden.
  void Awake() override;
  // The countdown of the bound bank's running expansion.
  void Update() override;
  void OnDestroy() override;

  // Shows the bank; null arguments leave the screen as it was. The first visit to a new bank
  // applies its starting rates.
  void Initialize(const Companies::BankConfig* config, Companies::MyBankCompany* bank);
  void Initialize(const Companies::BankConfig* config, Companies::MyBankCompany* bank, int /*idForStars*/) {
    Initialize(config, bank);
  }

  // ---- Controls
  void ExpandButton_Clicked();
  void PercentageSettingButton_Clicked();
  void SetTheValuesButton_Clicked();
  void SliderDeposit_Clicked(float value);
  void SliderLoan_Clicked(float value);
  void ResetSlider();
  void OpenSpecialistInfoPopup();
  // Reward of "bank_skip_upgrade_timer".
  void OnAdComplete();
  // Reward of "bank_income_booster".
  void OnAdCompleteIncreaseIncome();

  // A slider's value on the slider's step, then to the cent (halves go to the even neighbour),
  // then within the slider's range: a step can round past either end.
  static float PendingValue(float value, float sliderStep, float min, float max);

  Companies::MyBankCompany* CurrentCompany() const { return _currentCompany.get(); }
  float CurrentDepositValue() const { return _currentDepositValue; }
  float CurrentLoanValue() const { return _currentLoanValue; }

 private:
  void UpdateFinanciaTexts();
  void UpdateVaultTexts();
  void SetStartSlidersValues();
  // The bank's rates as the pending values and in the four rate texts.
  void ShowBankRates(const Companies::MyBankCompany& bank);
  void UpdateDepositCreditPercentage();
  void CheckUpgradeState();
  void CheckCanExpandVault();
  void CheckMaxLevel();
  void ShowRunningUpgrade(bool running);
  void RefreshRaiseIncomeButton();
  void RefreshSkipButton();
  void UpdateSpecialistState();
  void SignalBus_CompanyTimerCompleted(int companyId);
  std::string RateValueText(float rate) const;

  engine::Ref<Ads::AdsController> _adsController;
  const Companies::BankConfig* _currentConfig = nullptr;
  engine::Ref<Companies::MyBankCompany> _currentCompany;
  float _currentDepositValue = 0;
  float _currentLoanValue = 0;

  SignalBusLogic::SignalSubscription _updateFinance;
  SignalBusLogic::SignalSubscription _timerCompleted;
  SignalBusLogic::SignalSubscription _boostCompleted;
  SignalBusLogic::SignalSubscription _balanceChanged;
  SignalBusLogic::SignalSubscription _internetChanged;
  SignalBusLogic::SignalSubscription _specialistPurchased;
  base::Event<bool>::Id _rewardedReadyId = 0;
  base::Event<>::Id _languageChangedId = 0;
  BadgeWatch _badgeWatch;
};

}  // namespace Screens

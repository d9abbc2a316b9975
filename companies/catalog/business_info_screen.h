#pragma once
// The info panel beside every business screen: the business's name, kind, total earnings,
// capitalization and income per hour, and its sale. A sale pays 0.3 of the capitalization (all
// of it after a rewarded ad), fires "CloseBusiness" for the portfolio to remove the business,
// and hides the business's screen and the panel. The portfolio calls Initialize each time it
// opens a business's screen.
#include "companies/business_config.h"
#include "core/signals/signal.h"
#include "core/signals/signal_args.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Ads {
class AdsController;
}

namespace Companies {
class MyCompany;
// The argument of "CloseBusiness": the business to remove.
using CloseBusinessArgs = SignalBusLogic::SignalArgs<MyCompany*>;
}  // namespace Companies

namespace SignalBusLogic::SignalNames {
inline constexpr Signal<Companies::CloseBusinessArgs> CLOSE_BUSINESS{"CloseBusiness"};
}  // namespace SignalBusLogic::SignalNames

namespace Screens {

class BusinessInfoScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // The share of the capitalization a sale pays without the rewarded ad.
  static constexpr float kSaleShare = 0.3f;

  // Set in the scene.
  engine::Ref<ui::Text> _businessName;
  engine::Ref<ui::Text> _companyType;
  engine::Ref<ui::Text> _totalEarning;
  engine::Ref<ui::Text> _capitalization;
  engine::Ref<ui::Text> _incomePerHour;
  engine::Ref<ui::Button> _sellBusinessButton;
  engine::Ref<ui::Button> _sellBusinessForADButton;

  // The ad controller is optional (without it the ad button stays hidden).
  void Construct(di::Container& container) override;
  void Awake() override;
  void OnEnable() override;

  void Initialize(const Companies::BusinessConfig* config, Companies::MyCompany* company,
                  engine::GameObject* currentScreen);
  // The sell button: 0.3 of the capitalization.
  void SellBusiness();
  // The reward of the placement "sell_business_full_price": the whole capitalization.
  void OnAdCompleteSellCompanyFullPrice();

  Companies::MyCompany* CurrentCompany() const { return _currentCompany.get(); }

 private:
  void UpdateTexts();
  void UpdateAdButton();
  void Sell(float amount);

  Ads::AdsController* _adsController = nullptr;
  const Companies::BusinessConfig* _currentConfig = nullptr;
  engine::Ref<Companies::MyCompany> _currentCompany;
  engine::Ref<engine::GameObject> _currentScreen;
};

}  // namespace Screens

#pragma once
// The two ways to the shop's No Ads section: the HUD button, shown while No Ads is not owned,
// and the popup the ad controller shows after an interstitial; and the popup that leads to the
// shop's tickets.
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace ui {
class Button;
}
namespace IAP {
class IAPNoAdsState;
namespace UI {
class IAPShopUI;
}
}  // namespace IAP

namespace IAP::UI {

// On the HUD button's object.
class NoAdsButton : public engine::Behaviour, public di::IInjectable {
 public:
  engine::Ref<IAPShopUI> _shopScreen;  // set by the scene

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();

  IAPNoAdsState* _noAdsState = nullptr;
  engine::Ref<ui::Button> button;
  base::Event<>::Id _purchasedId = 0;
};

}  // namespace IAP::UI

namespace Ads {

// On the popup's object, which the ad controller activates.
class BuyNoAdsPopUp : public engine::Behaviour {
 public:
  engine::Ref<IAP::UI::IAPShopUI> _shopScreen;  // set by the scene

  void OnShopButtonClick();
  void OnCloseClick();
};

// The same for the shop's ticket section: shown after a watched rewarded ad while the player
// holds no ticket.
class BuyTicketsPopUp : public engine::Behaviour {
 public:
  engine::Ref<IAP::UI::IAPShopUI> _shopScreen;  // set by the scene

  void OnShopButtonClick();
  void OnCloseClick();
};

}  // namespace Ads

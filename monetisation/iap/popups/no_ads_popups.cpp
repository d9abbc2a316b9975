/*
 * Leads the player from the HUD button and two popups to a section of the shop. The button follows
 * the No Ads state, while the popups simply close themselves after either choice.
 */
#include "monetisation/iap/popups/no_ads_popups.h"

#include "monetisation/iap/purchase_states.h"
#include "monetisation/iap/shop/iap_shop_ui.h"
#include "platform/ui/selectable.h"

namespace IAP::UI {

void NoAdsButton::Construct(di::Container& container) { _noAdsState = container.TryResolve<IAPNoAdsState>(); }

void NoAdsButton::Awake() {
  // Hides the button as soon as the purchase is granted, without waiting for the scene to load
  // again.
  if (_noAdsState) _purchasedId = _noAdsState->Purchased.Add([this] { gameObject().SetActive(false); });
  button = gameObject().GetComponent<ui::Button>();
  if (ui::Button* b = button.get()) b->onClick.AddListener([this] { OnClick(); });
  // Without a state to ask, the button stays visible.
  gameObject().SetActive(!_noAdsState || !_noAdsState->IsPurchased());
}

void NoAdsButton::OnDestroy() {
  // The handler captures this object, so it must not outlive it.
  if (_noAdsState) _noAdsState->Purchased.Remove(_purchasedId);
}

void NoAdsButton::OnClick() {
  if (IAPShopUI* shop = _shopScreen.get()) shop->OpenAndScrollTo(shop->NoAdsContainer());
}

}  // namespace IAP::UI

namespace Ads {

void BuyNoAdsPopUp::OnShopButtonClick() {
  if (IAP::UI::IAPShopUI* shop = _shopScreen.get()) shop->OpenAndScrollTo(shop->NoAdsContainer());
  // Runs even when the shop screen is gone, so the popup cannot stay stuck open.
  gameObject().SetActive(false);
}

void BuyNoAdsPopUp::OnCloseClick() { gameObject().SetActive(false); }

void BuyTicketsPopUp::OnShopButtonClick() {
  if (IAP::UI::IAPShopUI* shop = _shopScreen.get()) shop->OpenAndScrollTo(shop->RewardSkipsContainer());
  gameObject().SetActive(false);
}

void BuyTicketsPopUp::OnCloseClick() { gameObject().SetActive(false); }

}  // namespace Ads

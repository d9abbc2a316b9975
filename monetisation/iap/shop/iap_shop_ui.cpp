#include "monetisation/iap/shop/iap_shop_ui.h"

// Placeholder until the shop screen lands: opening shows the shop's object.
namespace IAP::UI {

void IAPShopUI::Construct(di::Container&) {}
void IAPShopUI::OpenAndScrollTo(engine::RectTransform*) { gameObject().SetActive(true); }
void IAPShopUI::OpenSpecialist(Configs::SpecialistType) { gameObject().SetActive(true); }
void IAPShopUI::ResetScrollRect() {}

}  // namespace IAP::UI

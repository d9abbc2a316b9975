/*
 * Shows or hides the shop's entry button and opens the shop when it is clicked. Construct has to
 * run before Start, which bases visibility on the controller it resolved. Each dependency may be
 * null: without analytics or session data the click still opens the shop.
 */
#include "monetisation/iap/shop/shop_button.h"

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/time/session_service.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/iap/iap_controller.h"

namespace IAP::UI {

void ShopButton::Construct(di::Container& container) {
  _analyticService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<Services::SessionService>();
  _wallet = container.TryResolve<PlayerWallet>();
  _iAPController = container.TryResolve<IAPController>();
}

// The controller is asked once, here; without one the button hides itself.
void ShopButton::Start() { gameObject().SetActive(_iAPController && _iAPController->IsShopEnabled()); }

void ShopButton::OnClick() {
  if (_analyticService && _sessionService) {
    using N = AnalyticEvents::AnalyticEventNames;
    // A missing wallet reports a balance of 0 instead of dropping the event.
    _analyticService->LogEvent(
        N::SHOP_OPENED, {{N::SHOP_OPENED_PARAM_BALANCE, _wallet ? _wallet->BalanceValue() : 0.0},
                         {N::SHOP_OPENED_PARAM_DAYS_SINCE_INSTALL, static_cast<int32_t>(_sessionService->DaysSinceInstall())},
                         {N::SHOP_OPENED_PARAM_SESSION_NUMBER, static_cast<int32_t>(_sessionService->SessionNumber())}});
  }
  if (engine::GameObject* shop = _shopScreen.get()) shop->SetActive(true);
}

}  // namespace IAP::UI

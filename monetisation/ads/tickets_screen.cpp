#include "monetisation/ads/tickets_screen.h"

#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/ads/reward_ads.h"
#include "platform/base/strformat.h"
#include "platform/localization/localization.h"

namespace Ads {

void TicketsScreen::Construct(di::Container& c) {
  _wallet = c.TryResolve<PlayerWallet>();
  _adsController = c.TryResolve<AdsController>();
  _rewardAds = c.TryResolve<RewardAds>();
}

void TicketsScreen::Update() { WithdrawIfGone(); }

bool TicketsScreen::WithdrawIfGone() {
  if (!_rewardAds || _rewardAds->IsOfferShown()) return false;
  _rewardAds->GiveReward(false);
  _pendingRewardedPlacement.clear();
  CloseScreen();
  return true;
}

void TicketsScreen::OpenScreen(const std::string& placement) {
  _pendingRewardedPlacement = placement;
  const int tickets = _wallet ? _wallet->Tickets() : 0;
  // The count stands out after the prefix: bold, as the text renderer has no size tags.
  if (ui::Text* text = _ticketText.get())
    text->SetText(base::StrFormat("{0} <b>{1}</b>", loc::GetText("ShopScreen.Tickets.YouHavePrefix"), tickets));
  if (ui::Button* spend = _spendTicketButton.get()) spend->SetInteractable(tickets > 0);
}

void TicketsScreen::CloseScreen() { gameObject().SetActive(false); }

void TicketsScreen::ShowAds() {
  if (_adsController) _adsController->ShowRewardedAd(_pendingRewardedPlacement);
  _pendingRewardedPlacement.clear();
}

void TicketsScreen::SpendTicket() {
  // The button is not interactable without tickets; a call from elsewhere spends nothing either.
  if (!_wallet || _wallet->Tickets() <= 0 || WithdrawIfGone()) return;
  SignalBusLogic::SignalBus<SignalBusLogic::SignalArgs<int>>::Fire(SignalBusLogic::SignalNames::CHANGE_TICKETS_COUNT,
                                                                   SignalBusLogic::SignalArgs<int>(-1));
  if (_adsController) _adsController->OnRewardedVideoSkippedWithTicket();
  CloseScreen();
}

}  // namespace Ads

#include "monetisation/ads/tickets_screen.h"

#include <vector>

#include "economy/income/auto_clicker.h"
#include "economy/income/income.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/ads/reward_ads.h"
#include "platform/base/strformat.h"
#include "platform/engine/scene.h"
#include "platform/localization/localization.h"

namespace Ads {

namespace {

// The crash-step scenario: a ticket spent on the rewarded auto-clicker's ad, whose reward is the
// auto-clicker's time.
[[maybe_unused]] const bool kRegistered = Exchanges::ExchangeKinds::Register(
    {"ticket_for_ad",
     [](Exchanges::ExchangeBed& bed) {
       PlayerWallet& wallet = bed.Container.Resolve<PlayerWallet>();
       wallet.ChangeTickets(1);
       wallet.Save();
       engine::GameObject* offer = bed.Scene.FindObjectOfType<Income>(true)->_adRewardAutoclickerButton.get();
       bed.Scene.FindObjectOfType<RewardAds>(true)->ShowRewardedAd(*offer->GetComponent<ui::Button>());
     },
     [](Exchanges::ExchangeBed& bed) { bed.Scene.FindObjectOfType<TicketsScreen>(true)->SpendTicket(); },
     [](Exchanges::ExchangeBed& bed) {
       return std::vector<bool>{bed.Scene.FindObjectOfType<AutoClicker>(true)->TimeLeft() > 0};
     }});

}  // namespace

void TicketsScreen::Construct(di::Container& c) {
  _wallet = c.TryResolve<PlayerWallet>();
  _exchanges = Exchanges::ExchangeRunner::From(c);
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
  // The button is not interactable without tickets; a call from elsewhere spends nothing either
  // (the runner refuses it), nor one whose offer is gone. The ticket and the ad's reward it pays
  // for are saved together.
  if (!_wallet || WithdrawIfGone()) return;
  _exchanges.Run({.Kind = "ticket_for_ad",
                  .Tickets = -1,
                  .Execute =
                      [this] {
                        if (_adsController) _adsController->OnRewardedVideoSkippedWithTicket();
                      },
                  .After = [this] { CloseScreen(); }});
}

}  // namespace Ads

#pragma once
// The offer shown before a rewarded ad while the player owns ad-skip tickets: spend one ticket
// instead of watching (the reward is paid as if the ad had been watched to the end), or watch the
// ad. The ad controller activates and opens it; its two buttons are bound in the scene. It
// closes by itself once the offer it stands for has gone (the timer a skip would end ended on
// its own), and a ticket is spent only while the offer stands.
#include <string>

#include "economy/exchange/exchange.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

class PlayerWallet;

namespace Ads {

class AdsController;
class RewardAds;

class TicketsScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // Set in the scene.
  engine::Ref<ui::Button> _spendTicketButton;
  engine::Ref<ui::Text> _ticketText;

  void Construct(di::Container& container) override;
  void Update() override;

  void OpenScreen(const std::string& placement);
  void CloseScreen();
  // The watch button.
  void ShowAds();
  // The spend button.
  void SpendTicket();

  const std::string& PendingRewardedPlacement() const { return _pendingRewardedPlacement; }

 private:
  // Whether the offer the prompt was opened for has gone; the prompt then closes and the reward
  // is dropped.
  bool WithdrawIfGone();
  PlayerWallet* _wallet = nullptr;
  Exchanges::ExchangeRunner _exchanges;
  AdsController* _adsController = nullptr;
  RewardAds* _rewardAds = nullptr;
  std::string _pendingRewardedPlacement;
};

}  // namespace Ads

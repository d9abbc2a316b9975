#pragma once
// The offer shown before a rewarded ad while the player owns ad-skip tickets: spend one ticket
// instead of watching (the reward is paid as if the ad had been watched to the end), or watch the
// ad. The ad controller activates and opens it; its two buttons are bound in the scene.
#include <string>

#include "economy/exchange/exchange.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

class PlayerWallet;

namespace Ads {

class AdsController;

class TicketsScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // Set in the scene.
  engine::Ref<ui::Button> _spendTicketButton;
  engine::Ref<ui::Text> _ticketText;

  void Construct(di::Container& container) override;

  void OpenScreen(const std::string& placement);
  void CloseScreen();
  // The watch button.
  void ShowAds();
  // The spend button.
  void SpendTicket();

  const std::string& PendingRewardedPlacement() const { return _pendingRewardedPlacement; }

 private:
  PlayerWallet* _wallet = nullptr;
  Exchanges::ExchangeRunner _exchanges;
  AdsController* _adsController = nullptr;
  std::string _pendingRewardedPlacement;
};

}  // namespace Ads

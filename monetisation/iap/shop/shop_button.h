#pragma once
// The HUD's shop button: shown only while the shop is enabled; a click reports "shop_opened"
// and opens the shop.
#include "platform/di/container.h"
#include "platform/engine/object.h"

class PlayerWallet;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SessionService;
}
namespace IAP {
class IAPController;
}

namespace IAP::UI {

class ShopButton : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene: the shop's object.
  engine::Ref<engine::GameObject> _shopScreen;

  void Construct(di::Container& container) override;
  void Start() override;
  void OnClick();

 private:
  AnalyticEvents::AnalyticEventsService* _analyticService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  PlayerWallet* _wallet = nullptr;
  IAPController* _iAPController = nullptr;
};

}  // namespace IAP::UI

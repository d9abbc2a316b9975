#pragma once
// The input blocker while a purchase is open: shown on "InAppIsPurchaising" true (the shop's
// button raises it), hidden on false (the store controller lowers it on every outcome). Its
// "processing" text waits while the store still asks the player, as nothing is processed yet.
#include "core/signals/signal_bus.h"
#include "platform/engine/object.h"

namespace IAP {

class IAPSafeScreen : public engine::Behaviour {
 public:
  // Set by the scene: the full-screen blocker, on an object of its own below this component's.
  engine::GameObject* _screen = nullptr;
  engine::GameObject* _processingText = nullptr;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  SignalBusLogic::SignalSubscription _purchasing;
};

}  // namespace IAP

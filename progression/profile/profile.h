#pragma once
// The profile screen, so far its restore-purchases button: it opens the restore popup in its
// attempting state, asks the store controller to restore, and shows the outcome.
#include "core/store/purchase_restore.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"

class Profile : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  engine::Ref<ui::Button> _restorePurchasesButton;

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnDestroy() override;

  void RestorePurchasesButton_Clicked();

 private:
  Store::IPurchaseRestorer* _purchaseRestorer = nullptr;
  Store::IRestorePurchasesPopup* _restorePurchasesPopup = nullptr;
  int _clickListener = 0;
};

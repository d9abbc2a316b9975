#include "progression/profile/profile.h"

#include "platform/engine/log.h"

void Profile::Construct(di::Container& container) {
  _purchaseRestorer = container.TryResolve<Store::IPurchaseRestorer>();
  _restorePurchasesPopup = container.TryResolve<Store::IRestorePurchasesPopup>();
}

void Profile::Awake() {
  if (_restorePurchasesPopup) _restorePurchasesPopup->Init([this] { RestorePurchasesButton_Clicked(); });
  if (ui::Button* button = _restorePurchasesButton.get())
    _clickListener = button->onClick.AddListener([this] { RestorePurchasesButton_Clicked(); });
}

void Profile::OnDestroy() {
  if (ui::Button* button = _restorePurchasesButton.get()) button->onClick.RemoveListener(_clickListener);
}

void Profile::RestorePurchasesButton_Clicked() {
  if (!_purchaseRestorer || !_restorePurchasesPopup) {
    engine::Log::Warning("[Profile] Restore purchases is not available: no store controller or popup");
    return;
  }
  if (ui::Button* button = _restorePurchasesButton.get()) button->SetInteractable(false);
  _restorePurchasesPopup->Open();
  _restorePurchasesPopup->ShowAttempting();
  _purchaseRestorer->RestoreAllPurchases([button = _restorePurchasesButton, popup = _restorePurchasesPopup](bool ok) {
    if (ui::Button* b = button.get()) b->SetInteractable(true);
    if (ok)
      popup->ShowSuccess();
    else
      popup->ShowFail();
  });
}

/*
 * Switches the blocker by signal and, frame by frame, keeps the processing text in the opposite
 * state to the store's open question.
 */
#include "monetisation/iap/iap_safe_screen.h"

#include "core/signals/signal_names.h"
#include "platform/sdk/store/store.h"

namespace IAP {

void IAPSafeScreen::Awake() {
  using SignalBusLogic::SignalArgs;
  _purchasing = SignalBusLogic::SignalBus<SignalArgs<bool>>::SubscribeScoped(
      SignalBusLogic::SignalNames::INAPP_IS_PURCHAISING, [this](const SignalArgs<bool>& args) {
        if (_screen) _screen->SetActive(args.Value);
      });
}

void IAPSafeScreen::Update() {
  const bool asking = sdk::Store::Question() != nullptr;
  // SetActive runs only when the text's state equals asking, that is, when it has to flip.
  if (_processingText && _processingText->activeSelf() == asking) _processingText->SetActive(!asking);
}

void IAPSafeScreen::OnDestroy() { _purchasing.Reset(); }

}  // namespace IAP

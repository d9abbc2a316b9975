/*
 * Decides frame by frame whether the card offer may open. Awake restores the saved snooze and
 * flags, then listens for the events that change them; Update shows the visual once the launch
 * timer, the third-business flag and the snooze have all passed. Closing, buying or owning the
 * card hides it again.
 */
#include "monetisation/iap/popups/black_card_popup.h"

#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "monetisation/iap/iap_controller.h"
#include "monetisation/iap/popups/card_popup_save.h"
#include "monetisation/iap/purchase_states.h"
#include "monetisation/iap/shop/iap_shop_ui.h"
#include "platform/engine/engine.h"

namespace IAP::UI {

using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalBus;

void BlackCardPopup::Construct(di::Container& container) {
  _saveDataService = &container.Resolve<Services::SaveDataService>();
  _timeService = &container.Resolve<Services::TimeService>();
  _iAPController = container.TryResolve<IAPController>();
  _boostState = container.TryResolve<IAPPermanentBoostState>();
}

void BlackCardPopup::Awake() {
  if (std::optional<CardPopupData> data = Services::LoadCardPopupData(*_saveDataService)) {
    _timeToShow = base::DateTime::FromUnixSeconds(data->ShowTime);
    _isThreeBusinessBought = data->IsThirdBusinessBought;
    _isCardBought = data->IsCardBought;
  } else {
    // With no record there is no earlier dismissal to wait for, so the snooze counts as over.
    _isTimerAfterLastShowEnded = true;
  }
  _thirdBusinessBought = SignalBus<EventArgs>::SubscribeScoped(SignalBusLogic::SignalNames::THIRD_BUSINESS_BOUGHT,
                                                               [this](const EventArgs&) { _isThreeBusinessBought = true; });
  if (IAPController* controller = _iAPController.get())
    _purchaseCompletedId =
        controller->PurchaseCompleted.Add([this](const std::string& productId) { OnPurchaseCompleted(productId); });
}

void BlackCardPopup::OnDestroy() {
  _thirdBusinessBought.Reset();
  if (IAPController* controller = _iAPController.get()) controller->PurchaseCompleted.Remove(_purchaseCompletedId);
}

bool BlackCardPopup::HasBlackCard() const { return _boostState && _boostState->PermanentBoostId() == BlackCardProductId; }

void BlackCardPopup::Update() {
  // Ownership is polled as well as taken from PurchaseCompleted, so a card that becomes owned
  // without that event also ends the offer. The inner flag limits the save to the first such
  // frame.
  if (HasBlackCard()) {
    SetVisible(false);
    if (!_isCardBought) {
      _isCardBought = true;
      SaveData();
    }
    return;
  }
  // The saved flag keeps the offer off even while the boost state is missing or does not report
  // the card.
  if (_isCardBought) return;
  // This runs ahead of the business check, so the wait counts from launch. With 180 seconds set
  // and no snooze left, a third business at 100 seconds shows the popup at about 180, and one at
  // 300 shows it on the next Update.
  if (!_isTimerAfterStartEnded) {
    _timer += engine::Time::UnscaledDeltaTime();
    if (_timer >= _timeForEndTimer) _isTimerAfterStartEnded = true;
  }
  if (!_isThreeBusinessBought) return;
  if (!_isTimerAfterLastShowEnded && _timeService->CurrentTime() > _timeToShow) _isTimerAfterLastShowEnded = true;
  if (!_isPopupShown && _isTimerAfterStartEnded && _isTimerAfterLastShowEnded) {
    // Neither saved nor reset: after a dismissal this alone stops a second show in the run, as
    // _isTimerAfterLastShowEnded stays true.
    _isPopupShown = true;
    SetVisible(true);
  }
}

void BlackCardPopup::ClosePopup() {
  // The snooze is set on the clock it is compared with: a device clock that runs apart from the
  // trusted one would otherwise stretch or shorten the day.
  _timeToShow = _timeService->CurrentTime() + base::TimeSpan::FromDays(1);
  SetVisible(false);
}

void BlackCardPopup::OnClick() {
  if (IAPShopUI* shop = _shopScreen.get()) shop->gameObject().SetActive(true);
  ClosePopup();
}

void BlackCardPopup::OnPurchaseCompleted(const std::string& productId) {
  if (productId != BlackCardProductId) return;
  _isCardBought = true;
  SetVisible(false);
  SaveData();
}

void BlackCardPopup::OnApplicationPause(bool paused) {
  // ClosePopup only changes memory, so its snooze reaches the save here or on quit.
  if (paused) SaveData();
}

void BlackCardPopup::OnApplicationQuit() { SaveData(); }

void BlackCardPopup::SetVisible(bool visible) {
  if (engine::GameObject* visual = _visual.get()) visual->SetActive(visible);
}

void BlackCardPopup::SaveData() {
  Services::SaveCardPopupData(*_saveDataService,
                              CardPopupData{_timeToShow.UnixSeconds(), _isThreeBusinessBought, _isCardBought});
}

}  // namespace IAP::UI

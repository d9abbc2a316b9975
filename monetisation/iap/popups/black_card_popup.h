#pragma once
// The premium-card upsell: offers the black card once a run, after businesses of three kinds
// have been bought and no earlier than a set real time after launch, and not again within a day
// of a dismissal. It stops for good once the black card is owned, however it was bought.
#include "core/signals/signal_bus.h"
#include "platform/base/datetime.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace Services {
class SaveDataService;
class TimeService;
}  // namespace Services
namespace IAP {
class IAPController;
class IAPPermanentBoostState;
namespace UI {
class IAPShopUI;
}
}  // namespace IAP

namespace IAP::UI {

class BlackCardPopup : public engine::Behaviour, public di::IInjectable {
 public:
  static constexpr const char* BlackCardProductId = "com.moxell.gildmoor.permanent_black";

  // Set by the scene.
  float _timeForEndTimer = 180;  // real seconds before the first show in a run
  engine::Ref<engine::GameObject> _visual;
  engine::Ref<IAPShopUI> _shopScreen;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The buy button: the shop at its top, and the popup snoozed.
  void OnClick();
  // The close button: snoozed for a day from the trusted now, saved at the next save.
  void ClosePopup();

  bool HasBlackCard() const;
  bool IsShown() const { return _visual && _visual->activeSelf(); }

 private:
  void OnPurchaseCompleted(const std::string& productId);
  void SetVisible(bool visible);
  void SaveData();

  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* _timeService = nullptr;
  engine::Ref<IAPController> _iAPController;
  IAPPermanentBoostState* _boostState = nullptr;

  base::DateTime _timeToShow = base::DateTime::MinValue();
  float _timer = 0;
  bool _isTimerAfterStartEnded = false;
  bool _isTimerAfterLastShowEnded = false;
  bool _isCardBought = false;
  bool _isPopupShown = false;
  bool _isThreeBusinessBought = false;

  SignalBusLogic::SignalSubscription _thirdBusinessBought;
  uint64_t _purchaseCompletedId = 0;
};

}  // namespace IAP::UI

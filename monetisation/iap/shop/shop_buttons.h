#pragma once
// The shop's product buttons: one per product configuration, showing the store's price, the
// product's availability and its owned state, and starting the purchase. The base holds the
// price, the loading state and the special-offer cooldown; each kind adds its own availability
// rule and texts.
#include <cstdint>
#include <memory>
#include <string>

#include "monetisation/iap/product_configs.h"
#include "platform/base/datetime.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class TimeService;
class SessionService;
}  // namespace Services
namespace Companies {
class IBusinessSlots;
}

namespace IAP {

class IAPController;
class IAPPermanentBoostState;
class IAPSpecialistsState;
class SpecialOfferTimer;

namespace UI::ShopButtons {

class IAPButtonBase : public engine::Behaviour, public di::IInjectable {
 public:
  enum class ButtonState { Unavaible = 0, Avaible = 1, Purchased = 2 };

  // Set by the scene.
  std::shared_ptr<const Configs::IAPProductConfig> _productConfig;
  engine::Ref<ui::Text> _productPriceText;
  // A special offer carries an auto-clicker or ticket-pack configuration, whose cooldown it reads.
  bool _isSpecialOffer = false;
  engine::Ref<SpecialOfferTimer> _specialOfferTimer;

  // (sender, buy time): this special offer was bought.
  base::Event<IAPButtonBase&, base::DateTime> PurchaseCompleted;

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  virtual ButtonState State() const;
  // Starts the offer's cooldown from a saved buy time (Unix seconds); special offers only.
  void LoadSpecialOfferBuyTime(int64_t unixSeconds);
  const std::string& ProductId() const;
  bool IsInitialized() const { return isInitialized; }
  // Applies State(): the matching one of the three state operations.
  void UpdateButtonState();

 protected:
  virtual void InitializeButton();
  virtual void IAPController_PurchaseCompleted(const std::string& productId);
  virtual void Button_Clicked();
  virtual void SetUnavaibleState();
  virtual void SetAvaibleState();
  virtual void SetPurchasedState();
  virtual void UpdateLocalization();

  // The configuration as its kind; null for another kind.
  template <class T>
  const T* ConfigAs() const {
    return dynamic_cast<const T*>(_productConfig.get());
  }
  void SetPriceText(const std::string& text);
  void SetInteractable(bool interactable);

  IAPController* _iAPController = nullptr;
  Services::TimeService* _timeService = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  engine::Ref<ui::Button> _button;
  bool isInitialized = false;
  std::string _priceText;  // the last price the store gave

 private:
  void SetLoadingState();
  void InitPrice();
  // The store knows the price: the button leaves its loading state.
  void ApplyPrice(const std::string& price);
  void SendItemViewed();
  int SpecialOfferCooldown() const;

  base::Event<>::Id _languageChangedId = 0, _statusChangedId = 0, _purchaseCompletedId = 0, _initializedId = 0;
  bool _subscribed = false;
};

class IAPButtonAutoclicker : public IAPButtonBase {
 public:
  engine::Ref<ui::Text> _durationText;
  ButtonState State() const override;

 protected:
  void InitializeButton() override;
  void UpdateLocalization() override;
};

// Lives in the portfolio's slot popup, which any completed purchase hides.
class IAPButtonBusinessSlot : public IAPButtonBase {
 public:
  engine::Ref<engine::GameObject> _popup;
  void Construct(di::Container& container) override;
  ButtonState State() const override;

 protected:
  void IAPController_PurchaseCompleted(const std::string& productId) override;
  void Button_Clicked() override;

 private:
  Companies::IBusinessSlots* _companies = nullptr;
};

class IAPButtonNoAds : public IAPButtonBase {
 public:
  engine::Ref<ui::Text> _descriptionText;
  ButtonState State() const override;

 protected:
  void InitializeButton() override;
  void SetUnavaibleState() override;
};

class IAPButtonPermanentBoost : public IAPButtonBase {
 public:
  engine::Ref<ui::Text> _tapBonusText;
  engine::Ref<ui::Text> _incomeBonusText;
  engine::Ref<ui::Image> _checkMarkTap;
  engine::Ref<ui::Image> _chackMarkIncome;
  void Construct(di::Container& container) override;
  ButtonState State() const override;

 protected:
  void InitializeButton() override;
  void SetUnavaibleState() override;
  void SetAvaibleState() override;
  void SetPurchasedState() override;
  void UpdateLocalization() override;

 private:
  void ShowCheckMarks(bool shown);
  IAPPermanentBoostState* _boostState = nullptr;
};

class IAPButtonRewardAdSkips : public IAPButtonBase {
 public:
  engine::Ref<ui::Text> _skipsAmount;
  ButtonState State() const override;

 protected:
  void InitializeButton() override;
  void UpdateLocalization() override;
};

class IAPButtonSpecialist : public IAPButtonBase {
 public:
  void Construct(di::Container& container) override;
  ButtonState State() const override;
  // The configuration's specialist; Mechanic without a specialist configuration.
  Configs::SpecialistType Specialist() const;

 private:
  IAPSpecialistsState* _specialistsState = nullptr;
};

class IAPButtonStarterPack : public IAPButtonBase {
 public:
  engine::Ref<ui::Text> _descriptionText;
  void Construct(di::Container& container) override;
  ButtonState State() const override;

 protected:
  void InitializeButton() override;
  void SetUnavaibleState() override;

 private:
  Companies::IBusinessSlots* _myCompanies = nullptr;
};

}  // namespace UI::ShopButtons
}  // namespace IAP

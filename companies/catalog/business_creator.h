#pragma once
// One tile of the business catalog: the kind's name, price and icon, and a badge while the kind
// is affordable and was never bought. A click opens the kind's purchase screen. The portfolio
// makes one tile per catalog entry from the scene's template and counts the badges.
#include "companies/business_config.h"
#include "core/signals/signal_bus.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

class PlayerWallet;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SessionService;
}
namespace Screens {
class TypeVariantScreen;
}

namespace Companies {

// The argument of "ButtonCreatedForTutorial": the store tile, which the tutorial points at.
using ButtonCreatedForTutorialArgs = SignalBusLogic::SignalArgs<engine::Transform*>;

// The tile's view.
class BusinessCreatorUI : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> _businessTypeText;
  engine::Ref<ui::Text> _priceText;
  engine::Ref<ui::Image> _businessIcon;
  engine::Ref<ui::Image> _notificationIcon;

  // Localized kind name, the price with a metric suffix and the icon.
  void ShowConfig(const BusinessConfig& config);
  void SetNotificationVisible(bool visible);
};

class BusinessCreator : public engine::Behaviour, public di::IInjectable, public INotifiable {
 public:
  // Set on the template.
  engine::Ref<BusinessCreatorUI> _ui;
  engine::Ref<ui::Button> _button;

  // Every service is optional (the click then reports a balance of 0 and no session).
  void Construct(di::Container& container) override;
  void Awake() override;
  // Points the tutorial at the store's tile.
  void Start() override;
  void OnDestroy() override;

  void Initialize(const BusinessConfig* config, Screens::TypeVariantScreen* typeVariantScreen,
                  bool isAlreadyPurchased, double currentBalance);
  // A business of this kind was bought: the badge goes off for good.
  void MarkAsPurchased();

  bool IsNotificationActive() const override { return _isNotificationActive; }
  base::Event<>& OnNotificationChanged() override { return _notificationChanged; }
  const BusinessConfig* Config() const { return _config; }
  bool IsAlreadyPurchased() const { return _isAlreadyPurchased; }
  Screens::TypeVariantScreen* TypeVariantScreen() const { return _typeVariantScreen.get(); }

 private:
  void CheckAvailability(double balance);
  void SetNotification(bool isActive);
  void UpdateView();
  void OnClicked();

  const BusinessConfig* _config = nullptr;
  engine::Ref<Screens::TypeVariantScreen> _typeVariantScreen;
  bool _isNotificationActive = false;
  bool _isAlreadyPurchased = false;

  PlayerWallet* _playerWallet = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  Services::SessionService* _sessionService = nullptr;

  base::Event<> _notificationChanged;
  SignalBusLogic::SignalSubscription _balanceSubscription;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Companies

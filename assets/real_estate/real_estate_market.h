#pragma once
// The offers list: one row per catalog building, shown while the building is not owned, each
// with its rent, price and place and a buy button for those the balance covers.
#include <map>
#include <vector>

#include "assets/real_estate/building_config.h"
#include "core/signals/signal_bus.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

class PlayerWallet;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SessionService;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class MyProperty;

// One offer row.
class Building : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the row template.
  engine::Ref<ui::Image> _image;
  engine::Ref<ui::Text> _incomeText;
  engine::Ref<ui::Text> _priceText;
  engine::Ref<ui::Text> _locationText;
  engine::Ref<ui::Button> _buyButton;

  const BuildingConfig* Config = nullptr;
  int Id = 0;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  ui::Button* BuyButton() const { return _buyButton.get(); }
  void Initialize(const BuildingConfig& config);
  void SetId(int id) { Id = id; }
  // Buys the building when the balance covers its price: the building, its payment, the hidden
  // offer, then both saved.
  void BuyButton_Clicked();
  void UpdateLocalization();

 private:
  PlayerWallet* _wallet = nullptr;
  MyProperty* _property = nullptr;
  base::Event<>::Id _languageListener = 0;
};

class RealEstateMarket : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  engine::Ref<ui::Button> _realEstateMarketButton;
  engine::Prefab _buildingTemplate;
  engine::Ref<engine::GameObject> _parentObj;
  engine::Ref<engine::GameObject> _market;  // the offers screen

  // One row per catalog id, made once; hidden while owned.
  std::map<int, Building*> Buildings;

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnDestroy() override;

  // Opens the offers; each buy button is interactable when the balance covers its price.
  void RealEstateMarketButton_Clicked();

 private:
  void SetRowActive(int id, bool active);

  di::Container* _container = nullptr;
  const BuildingsCatalog* _buildingsCatalog = nullptr;
  PlayerWallet* _wallet = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  MyProperty* _property = nullptr;
  std::vector<SignalBusLogic::SignalSubscription> _subscriptions;
};

}  // namespace Items

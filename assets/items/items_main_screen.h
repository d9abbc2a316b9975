#pragma once
// The Items tab: the buttons that open the possession screens (the garages and showrooms of the
// vehicles, the collectables' markets, the islands, the NFT store), and the counts and values
// those screens report by signal, which the profile reads without knowing them. Nothing here is
// saved: every launch rebuilds it from the screens' reports. The islands' value is kept apart
// from the collectables' and the sum of the two is the possessions' value, so neither report
// overwrites the other.
#include <map>

#include "assets/collectables/collectable_config.h"
#include "assets/vehicles/vehicle_config.h"
#include "core/signals/signal_bus.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SessionService;
}
namespace ui {
class Button;
class Text;
}  // namespace ui

namespace Screens {

class CollectionScreen;
class IslandsScreen;
class NFTScreen;
class VehicleShopScreen;

class ItemsMainScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  engine::Ref<ui::Button> _garageButton, _hangarButton, _harborButton;
  engine::Ref<ui::Button> _carShowroomButton, _aircraftShopButton, _yachtShopButton;
  engine::Ref<ui::Button> _coinMarketButton, _paintingMarketButton, _uniqueItems, _jewels, _stamps;
  engine::Ref<ui::Button> _motorcyclesButton, _airButton, _scientificArtifactsButton, _weaponAndArmorButton;
  engine::Ref<ui::Button> _islands;
  engine::Ref<ui::Button> _nftButton;
  // Owned of total per collection.
  engine::Ref<ui::Text> _coinValueText, _paintingValueText, _uniqueItemsValueText, _jewelsValueText, _stampsValueText;
  engine::Ref<ui::Text> _motorcyclesValueText, _airValueText, _scientificArtifactsValueText, _weaponAndArmorValueText;
  // The counters beside the buttons: owned vehicles per category, owned islands and NFTs, and the values.
  engine::Ref<ui::Text> _carsCountText, _aircraftCountText, _yachtsCountText, _islandsCountText, _nftCountText;
  engine::Ref<ui::Text> _vehiclesValueText, _islandsValueText;

  // What the profile reads.
  int CollectionsItemsCount = 0;
  int NFTCount = 0;
  int IslandsValue = 0;                   // islands owned (a count)
  float TotalItemsCapitalization = 0;     // the collectables' value
  float IslandsCapitalization = 0;        // the islands' value
  float TotalVehicleCapitalization = 0;
  SignalBusLogic::SignalNames::VehicleCounts VehicleCounts;
  SignalBusLogic::SignalNames::ItemCounts _itemCounts;  // the last collectables report
  // The collectables' and the islands' values together, for the net worth.
  float PossessionsCapitalization() const { return TotalItemsCapitalization + IslandsCapitalization; }

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnDestroy() override;

  void ShowMyVehiclesScreen(GameConfigs::VehicleCategory category);
  void ShowVehicleShop(GameConfigs::VehicleCategory category);
  void ShowMarket(GameConfigs::ItemCategory category);
  void Islands_Clicked();
  void NFT_Clicked();
  void UpdateTextFields();
  int CalculateTotalPurchasedItems() const;

 private:
  // Each collection's market button and counter, in the table's order.
  struct CollectionSlot {
    GameConfigs::ItemCategory category;
    engine::Ref<ui::Button> ItemsMainScreen::*button;
    engine::Ref<ui::Text> ItemsMainScreen::*counter;
  };
  static const CollectionSlot kCollectionSlots[];

  bool CanSend() const { return _analyticService && _sessionService; }

  AnalyticEvents::AnalyticEventsService* _analyticService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  CollectionScreen* _collectionScreen = nullptr;
  VehicleShopScreen* _vehicleShopScreen = nullptr;
  IslandsScreen* _islandsScreen = nullptr;
  NFTScreen* _nftScreen = nullptr;
  std::vector<SignalBusLogic::SignalSubscription> _subscriptions;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Screens

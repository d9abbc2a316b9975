/*
 * Declares two kinds of card, a dialog for each and the screen that joins them. A card refers to
 * the screen and to its dialog, a dialog remembers the card and the screen it was opened with, and
 * the screen does the buying, selling and saving. These links are engine::Ref values that are
 * tested before use, whereas the screen's two lists hold plain pointers, so a card must leave its
 * list when its object is destroyed. The save record is built from the collection list.
 */
#pragma once
// The luxury-vehicle showroom of the Items tab: the catalog's cards on sale, the owned vehicles,
// the purchase dialog (a trim and an engine raise the price) and the sale dialog (85 % of the
// purchase price), the reward vehicle that a luxury daily reward adds, and "VehicleData". The
// items hub opens it on one category and hears its counts and value by "UpdateVehicleCounts".
#include <memory>
#include <string>
#include <vector>

#include "assets/items/possession_analytics.h"
#include "assets/items/possession_card.h"
#include "assets/vehicles/vehicle_config.h"
#include "assets/vehicles/vehicle_save.h"
#include "core/save/kept_records.h"
#include "core/signals/signal_bus.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

class PlayerWallet;
namespace Services {
class SaveDataService;
class TimeService;
}  // namespace Services
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui

namespace Screens {
class VehicleShopScreen;
}

namespace Items {

class VehiclePurchaseScreen;
class VehicleSellingScreen;

// What both card kinds show: picture, name and a price line.
class VehicleCardBase : public PossessionCard {
 public:
  GameConfigs::VehicleCategory Category = GameConfigs::VehicleCategory::Car;
  // Points into the catalog and is null until Show has run, which is why buying and selling test
  // it.
  const GameConfigs::VehicleSO* VehicleSO = nullptr;
  std::string Icon;
  bool IsRewardVehicle = false;

 protected:
  void Show(const GameConfigs::VehicleSO& asset, int id);
};

// A showroom card.
class Vehicle : public VehicleCardBase {
 public:
  // The start price, without trim and engine.
  float Price = 0;

  void Initialize(const GameConfigs::VehicleSO& asset, Screens::VehicleShopScreen& screen,
                  VehiclePurchaseScreen* purchaseScreen, int id);
  void UpdateLocalization() override;

 private:
  engine::Ref<Screens::VehicleShopScreen> _screen;
  engine::Ref<VehiclePurchaseScreen> _purchaseScreen;
};

// An owned vehicle.
class MyVehicle : public VehicleCardBase {
 public:
  // Multiplied in at purchase and divided out at load, so a new value also changes the purchase
  // prices worked out from existing saves: 85,000 / 0.85 is 100,000, while 85,000 / 0.5 would be
  // 170,000.
  static constexpr float kSellingShare = 0.85f;

  std::string Name;
  // The price paid with its surcharges. It sets the order of the collection but is not saved.
  float PurchasePrice = 0;
  // What a sale pays and what the record stores.
  float SellingPrice = 0;
  std::string VehicleConfiguration;  // trim id
  std::string EngineConfiguration;   // engine id
  // In Unix seconds; LoadVehicles replaces a stored 0 with the current time.
  int64_t PurchaseTimeUnix = 0;

  void Initialize(const GameConfigs::VehicleSO& asset, float price, GameConfigs::VehicleCategory category,
                  std::string trimId, std::string engineId, Screens::VehicleShopScreen& screen,
                  VehicleSellingScreen* saleScreen, int id, int64_t purchaseTime);
  void UpdateLocalization() override;
  SaveWrappers::VehicleData ToData() const;

 private:
  engine::Ref<Screens::VehicleShopScreen> _screen;
  engine::Ref<VehicleSellingScreen> _saleScreen;
};

// VehiclePurchase opens the panel with nothing chosen, SelectTrim and SelectEngine each fill in an
// id and a surcharge, and Buy_Clicked hands the total and both ids to the screen. The dialog takes
// no money itself.
class VehiclePurchaseScreen : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::GameObject> _panel;
  engine::Ref<ui::Image> _image;
  engine::Ref<ui::Text> _nameText;
  engine::Ref<ui::Text> _priceText;
  engine::Ref<ui::Text> _summaryText;
  std::vector<engine::Ref<ui::Button>> _trimButtons;    // by trim index
  std::vector<engine::Ref<ui::Button>> _engineButtons;  // by engine index
  engine::Ref<engine::GameObject> _trimOutline;
  engine::Ref<engine::GameObject> _engineOutline;
  engine::Ref<ui::Button> _buyButton;
  engine::Ref<ui::Button> _closeButton;

  // Set by SelectTrim, so it stands for the trim. It does not allow a purchase by itself, since
  // _trimId must be filled too.
  bool IsVehicleSelected = false;
  bool IsEngineSelected = false;

  void Awake() override;
  void VehiclePurchase(Vehicle& card, Screens::VehicleShopScreen& screen);
  void SelectTrim(int index);
  void SelectEngine(int index);
  float Summary() const;
  void Buy_Clicked();
  void Close();
  void Hide();

 private:
  void ClearChoice();
  void UpdateSummary();

  // Set by VehiclePurchase and looked up again at the click, because the card may be gone by then.
  engine::Ref<Vehicle> _card;
  engine::Ref<Screens::VehicleShopScreen> _screen;
  // Copied from the card at opening; the surcharges are 0 while nothing is chosen.
  float _startPrice = 0;
  float _trimSurcharge = 0;
  float _engineSurcharge = 0;
  std::string _trimId;
  std::string _engineId;
};

// VehicleSale has to run before Sell_Clicked can do anything, as it sets the vehicle, the screen
// and the price to be paid.
class VehicleSellingScreen : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::GameObject> _panel;
  engine::Ref<ui::Image> _image;
  engine::Ref<ui::Text> _nameText;
  engine::Ref<ui::Text> _engineText;
  engine::Ref<ui::Text> _trimText;
  engine::Ref<ui::Text> _purchasePriceText;
  engine::Ref<ui::Text> _sellPriceText;
  engine::Ref<ui::Button> _sellButton;
  engine::Ref<ui::Button> _closeButton;

  void Awake() override;
  void VehicleSale(MyVehicle& vehicle, Screens::VehicleShopScreen& screen);
  void Sell_Clicked();
  void Hide();

 private:
  engine::Ref<MyVehicle> _vehicle;
  engine::Ref<Screens::VehicleShopScreen> _screen;
  // Copies made at opening, so the amount paid is the one shown. When both are 0 the sell button
  // is off.
  float _purchasePrice = 0;
  float _sellingPrice = 0;
};

}  // namespace Items

namespace Screens {

// Holds the state of the showroom. Buying, selling and loading move a catalog vehicle between the
// two lists, so it is either on sale or owned, and its id goes with it.
class VehicleShopScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  std::shared_ptr<const GameConfigs::VehicleCatalog> _catalog;
  engine::Ref<engine::GameObject> _showroomPanel;
  engine::Ref<engine::GameObject> _myVehiclesPanel;
  engine::Ref<ui::Text> _titleText;
  engine::Ref<engine::GameObject> _textInCollections;
  engine::Ref<engine::GameObject> _shopParent;
  engine::Ref<engine::GameObject> _collectionParent;
  engine::Ref<ui::ScrollRect> _shopScroll;
  engine::Ref<ui::ScrollRect> _collectionScroll;
  engine::Prefab _vehicleTemplate;
  engine::Prefab _myVehicleTemplate;
  engine::Ref<Items::VehiclePurchaseScreen> _purchaseScreen;
  engine::Ref<Items::VehicleSellingScreen> _sellingScreen;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void ShowShop();
  void ShowCollection();
  void OpenCategory(GameConfigs::VehicleCategory category, bool isShop);
  // True when the purchase took place.
  bool BuyVehicle(Items::Vehicle& card, float price, const std::string& trimId, const std::string& engineId);
  // False when the vehicle has no asset or is not in the collection.
  bool SellVehicle(Items::MyVehicle& vehicle, float sellingPrice);
  bool CheckCanBuy(float price) const;
  int GetPurchasedVehicleCount(GameConfigs::VehicleCategory category) const;
  void UpdateVehicleCounts();
  void ResetScrollRect();
  float CalculateTotalVehicleCapitalization() const;
  // The dialogs' analytics events.
  void LogVehicleViewed(const Items::Vehicle& card) const;
  void LogVehicleSaleViewed(const Items::MyVehicle& vehicle) const;

  GameConfigs::VehicleCategory CurrentCategory() const { return _currentCategory; }
  // These refer to the live lists. BuyVehicle and SellVehicle change both, so iterators and card
  // pointers must not be kept across those calls.
  const std::vector<Items::Vehicle*>& ShopList() const { return _shopList; }
  const std::vector<Items::MyVehicle*>& CollectionList() const { return _collectionList; }

 private:
  // May return null, unlike CreateOwned, which adds the component when the template has none.
  Items::Vehicle* CreateCard(const GameConfigs::VehicleSO& asset, int id);
  Items::MyVehicle& CreateOwned(const GameConfigs::VehicleSO& asset, float price, GameConfigs::VehicleCategory category,
                                std::string trimId, std::string engineId, int id, int64_t purchaseTime);
  void GetVehicle();
  void LoadVehicles(const std::optional<SaveWrappers::VehicleListWrapper>& data);
  void SortShop();
  void SortCollection();
  void ShowCategoryCards();
  void UpdateTextInCollections();
  void CheckAllVehiclesPurchased(GameConfigs::VehicleCategory category);
  void Save();
  // The owned list and the wallet reach the disk together, the vehicles first.
  void SaveWithWallet();
  int64_t Now() const;
  int64_t CalculateTimeOwnedDays(int64_t purchaseTime) const;

  // Filled by Construct and null when the container has no such service, so test each before use.
  PlayerWallet* _wallet = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* _timeService = nullptr;
  di::Container* _container = nullptr;
  Items::PossessionAnalytics _analytics;
  // Plain pointers to components of scene objects; take a card out of its list before destroying
  // its object.
  std::vector<Items::Vehicle*> _shopList;
  std::vector<Items::MyVehicle*> _collectionList;
  Services::KeptRecords<SaveWrappers::VehicleData> _kept;  // saved vehicles no card of the catalog matches
  // The next catalog id to hand out, counted up in Awake.
  int _idCount = 0;
  GameConfigs::VehicleCategory _currentCategory = GameConfigs::VehicleCategory::Car;
  bool _isShop = true;
  // Set at the end of Start, and holds back the saves on pause and quit until then.
  bool _isInitialized = false;
  SignalBusLogic::SignalSubscription _dailyRewardSubscription;
};

}  // namespace Screens

#pragma once
// The private islands of the Items tab: the offers, the owned islands, a purchase dialog and a
// sale dialog that pays the price less the island's commission, and "IslandData". The items hub
// shows the screen and hears the owned count and value by "UpdateIslandCounts".
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/islands/island_config.h"
#include "assets/items/possession_analytics.h"
#include "assets/items/possession_card.h"
#include "core/save/kept_records.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/math.h"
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
class IslandsScreen;
}

namespace Items {

class IslandPurchaseScreen;
class IslandSellingScreen;

// What both card kinds share: the picture, the localized name and (offers only) the price.
class IslandCardBase : public PossessionCard {
 public:
  const GameConfigs::IslandConfig* Config = nullptr;
  std::string IslandView;
  float Price = 0;

  void UpdateLocalization() override;

 protected:
  void Show(const GameConfigs::IslandConfig& config, int id);
};

// An offer.
class Island : public IslandCardBase {
 public:
  void Initialize(const GameConfigs::IslandConfig& config, Screens::IslandsScreen& screen,
                  IslandPurchaseScreen* purchaseScreen, int id);
};

// An owned island.
class MyIsland : public IslandCardBase {
 public:
  float CommissionOnSale = 0;
  int64_t PurchaseTimeUnix = 0;

  void Initialize(const GameConfigs::IslandConfig& config, Screens::IslandsScreen& screen,
                  IslandSellingScreen* saleScreen, int id, int64_t purchaseTime);
};

// What both dialogs show: the picture, the name, the description and the price.
class IslandDialogBase : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::GameObject> _panel;
  engine::Ref<ui::Image> _image;
  engine::Ref<ui::Text> _nameText;
  engine::Ref<ui::Text> _descriptionText;
  engine::Ref<ui::Text> _priceText;
  engine::Ref<ui::Button> _actionButton;  // buy or sell
  engine::Ref<ui::Button> _closeButton;

  void Hide();

 protected:
  void Open(const IslandCardBase& card, Screens::IslandsScreen& screen);
  engine::Ref<Screens::IslandsScreen> _screen;
};

class IslandPurchaseScreen : public IslandDialogBase {
 public:
  void Awake() override;
  void IslandInit(Island& card, Screens::IslandsScreen& screen);
  void Buy_Clicked();

 private:
  engine::Ref<Island> _card;
};

class IslandSellingScreen : public IslandDialogBase {
 public:
  void Awake() override;
  void IslandInit(MyIsland& card, Screens::IslandsScreen& screen);
  void Sell_Clicked();

 private:
  engine::Ref<MyIsland> _card;
};

}  // namespace Items

namespace Screens {

class IslandsScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  std::shared_ptr<const GameConfigs::IslandsCatalog> _catalog;
  engine::Ref<engine::GameObject> _offersScreen;
  engine::Ref<engine::GameObject> _myIslandsScreen;
  engine::Ref<ui::Button> _offersButton;
  engine::Ref<ui::Button> _myIslandsButton;
  engine::Ref<ui::Text> _offersButtonText;
  engine::Ref<ui::Text> _myIslandsButtonText;
  // The tab buttons' backgrounds, active and inactive.
  engine::Color _activeButtonColor;
  engine::Color _inactiveButtonColor;
  engine::Ref<engine::GameObject> _textInCollection;
  engine::Ref<engine::GameObject> _shopParent;
  engine::Ref<engine::GameObject> _collectionParent;
  engine::Ref<ui::ScrollRect> _shopScroll;
  engine::Ref<ui::ScrollRect> _collectionScroll;
  engine::Prefab _islandTemplate;
  engine::Prefab _myIslandTemplate;
  engine::Ref<Items::IslandPurchaseScreen> _purchaseScreen;
  engine::Ref<Items::IslandSellingScreen> _sellingScreen;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // True when the purchase took place.
  bool BuyIsland(Items::Island& card);
  bool SellIsland(Items::MyIsland& card);
  bool CheckCanBuy(float price) const;
  void ShowOffers();
  void ShowMyIslands();
  int OwnedCount() const { return static_cast<int>(_collectionList.size()); }
  // The sum of the owned islands' prices.
  float OwnedValue() const;
  void LogIslandViewed(const Items::IslandCardBase& card) const;

  const std::vector<Items::Island*>& ShopList() const { return _shopList; }
  const std::vector<Items::MyIsland*>& CollectionList() const { return _collectionList; }

 private:
  Items::Island* CreateOffer(const GameConfigs::IslandConfig& config, int id);
  void CreateOwned(const GameConfigs::IslandConfig& config, int id, int64_t purchaseTime);
  void LoadIslands(const SaveWrappers::IslandData& data);
  void ShowTab(bool offers);
  void UpdateTextInCollection();
  void FireCounts();
  void CheckAllIslands();
  void Save();
  void SaveWithWallet();
  int64_t Now() const;

  PlayerWallet* _wallet = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* _timeService = nullptr;
  di::Container* _container = nullptr;
  Items::PossessionAnalytics _analytics;
  std::vector<Items::Island*> _shopList;
  std::vector<Items::MyIsland*> _collectionList;
  Services::KeptRecords<std::pair<int, int64_t>> _kept;  // saved ids and purchase times no card takes
  int _idCounter = 0;
  bool _isInitialized = false;
};

}  // namespace Screens

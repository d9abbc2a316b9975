#pragma once
// The collectables: the market of the nine collections and the owned list, on one screen of
// its own that the items hub opens on one collection (OpenMarket, OpenOwned). It owns every rule:
// purchases at the price and sales at 85 % of it, when each collection was started and which were
// completed (each once), the value of the owned items, the counts it reports to the hub
// ("UpdateItemCounts"), and the save file "CollectionData".
//
// A purchase or sale is saved at once, the collection before the wallet, together; a completion
// and the migration are saved when they change something; everything again at pause and quit.
// Cards bought before purchase times were kept get the time of the first launch that knows the
// network time (the migration), which also gives old saves their collections' start times.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/collectables/collectable_config.h"
#include "assets/collectables/collectable_item.h"
#include "assets/collectables/collection_save.h"
#include "core/save/kept_records.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

class IPortfolioIncome;
class Income;
class PlayerWallet;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Items {
class IDividendIncome;
class IRentalIncome;
}  // namespace Items
namespace Services {
class SaveDataService;
class SessionService;
class TimeService;
}  // namespace Services
namespace SaveWrappers {
struct CollectionData;
}
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui

namespace Screens {

class CollectionScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // The share of the price paid back at a sale and counted as the owned items' value.
  static constexpr float _percentageOfPrice = 0.85f;

  // Set by the scene.
  engine::Prefab _itemTemplate;
  engine::Ref<engine::GameObject> _screenObject;  // what the hub shows and the back button hides
  engine::Ref<engine::GameObject> _storeScreen;
  engine::Ref<engine::GameObject> _collectionScreen;
  engine::Ref<ui::Button> _storeButton;
  engine::Ref<ui::Button> _collectionButton;
  engine::Ref<ui::Text> _storeButtonText;
  engine::Ref<ui::Text> _collectionButtonText;
  engine::Color _activeTabColor;
  engine::Color _inactiveTabColor;
  engine::Ref<ui::Text> _titleText;
  engine::Ref<engine::GameObject> _textInCollections;  // shown while nothing of the collection is owned
  engine::Ref<engine::GameObject> _shopParent;
  engine::Ref<engine::GameObject> _collectionParent;
  engine::Ref<ui::ScrollRect> _shopScroll;
  engine::Ref<ui::ScrollRect> _collectionScroll;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // What the hub calls: shows the screen on the market, or on the owned list, of one collection.
  void OpenMarket(GameConfigs::ItemCategory category);
  void OpenOwned(GameConfigs::ItemCategory category);
  // Hides the screen; it opens next time on the market, both lists at their tops.
  void Hide();
  bool IsShown() const;

  // The market shows only this collection's cards, under its title.
  void OpenCategory(GameConfigs::ItemCategory category);
  void ShowStoreTab();
  void ShowCollectionTab();

  void BuyItem(Items::CollectableItem& card);
  void SellItem(Items::CollectableItem& card);
  bool CheckCanBuy(float price) const;

  int GetPurchasedItemsCount(GameConfigs::ItemCategory category) const;
  // The collection's catalog items, owned or not.
  int GetTotalItemsCount(GameConfigs::ItemCategory category) const;
  // The owned items' prices, summed, times the share paid back.
  float CollectablesValue() const;
  // Fires "UpdateItemCounts" with every collection's counts and the value.
  void UpdateItemCounts();

  float PercentageOfPrice() const { return _percentageOfPrice; }
  GameConfigs::ItemCategory CurrentCategory() const { return _currentCategory; }
  const std::vector<Items::CollectableItem*>& ShopList() const { return _shopList; }
  const std::vector<Items::CollectableItem*>& CollectionList() const { return _collectionList; }
  std::vector<std::string> CompletedCollections() const { return _completedCollections; }
  // The collection's start time, Unix seconds; 0 when it has none.
  int64_t CollectionStartTime(const std::string& key) const;
  bool IsInitialized() const { return _isInitialized; }

  // Writes "CollectionData".
  void SaveCollection();
  // A purchase or sale: the collection, then the wallet, replaced together.
  void SaveWithWallet();

 private:
  void CreateCards();
  void LoadBuyedCollectionItems(const SaveWrappers::CollectionData& data);
  bool LoadItem(int id, int64_t purchaseTime);
  void MoveToCollection(Items::CollectableItem& card);
  void MigrateLegacyData();
  void CheckCollectionCompleted(GameConfigs::ItemCategory category);
  void CompleteCollection(const std::string& key, int ownedCount, int64_t startTime, int64_t now);
  void RefreshBuyButtons();
  void UpdateTextInCollections();
  void ScrollToTop();
  void SetTab(bool store);
  void UpdateTitle();
  int64_t GetCurrentTimeUnix() const;
  static int CalculateTimeToCompleteDays(int64_t start, int64_t end);
  bool HasStartTime(const std::string& key) const { return FindStart(key) != nullptr; }
  const std::pair<std::string, int64_t>* FindStart(const std::string& key) const;
  bool IsCompleted(const std::string& key) const;
  void SendCompleted(const std::string& key, int ownedCount, int days);
  void SendItemEvent(const char* event, const Items::CollectableItem& card, bool purchase);

  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* _timeService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticService = nullptr;
  Items::IDividendIncome* _shares = nullptr;
  Items::IRentalIncome* _property = nullptr;
  IPortfolioIncome* _companies = nullptr;
  ::Income* _income = nullptr;
  PlayerWallet* _wallet = nullptr;
  di::Container* _container = nullptr;
  const GameConfigs::CollectableCatalog* _catalog = nullptr;

  std::vector<Items::CollectableItem*> _cards;  // by id
  std::vector<Items::CollectableItem*> _shopList;
  std::vector<Items::CollectableItem*> _collectionList;
  std::map<int, int64_t> _itemPurchaseTimes;
  Services::KeptRecords<std::pair<int, int64_t>> _kept;  // saved ids and purchase times no card takes
  std::vector<std::pair<std::string, int64_t>> _collectionStartTimes;  // in the order first added
  std::vector<std::string> _completedCollections;                      // in the order completed
  int _itemId = 0;
  GameConfigs::ItemCategory _currentCategory = GameConfigs::ItemCategory::Coin;
  bool _isInitialized = false;
  base::Event<>::Id _timeLoadedListener = 0;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Screens

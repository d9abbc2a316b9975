#pragma once
// The NFT store: a fixed catalog of tokens, each priced in whole coins of one crypto currency,
// bought with the coins the player holds and sold back for the same number of coins; no money
// moves. It keeps the store and the collection (every token in exactly one of them), shows the
// owned count and reports it to the items hub ("UpdateNFTCounts"), and saves the collection in
// "NFTData".
//
// A purchase takes the price from the holdings of the token's currency, one after the other,
// never more than each holds; a sale takes the price back from the market's supply of that
// currency, and is refused while the supply cannot cover it. Both are saved at once, the
// collection and the coins together, so a crash keeps both sides or neither.
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/markets/market_configs.h"
#include "assets/nft/nft.h"
#include "assets/nft/nft_config.h"
#include "assets/nft/nft_save.h"
#include "core/save/kept_records.h"
#include "core/signals/signal_bus.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace Items {
class CryptoExchange;
class MyCoins;
}  // namespace Items
namespace Services {
class SaveDataService;
}
namespace ui {
class Button;
class ScrollRect;
class Text;
}  // namespace ui

namespace Screens {

class NFTScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  std::shared_ptr<const GameConfigs::NFTCatalog> _itemConfigs;
  engine::Prefab _nftTemplate;
  engine::Ref<engine::GameObject> _storeParentObject;
  engine::Ref<engine::GameObject> _collectionParentObject;
  engine::Ref<engine::GameObject> _shopScreen;
  engine::Ref<engine::GameObject> _mycollectionScreen;
  engine::Ref<ui::Button> _storeButton;
  engine::Ref<ui::Button> _collectionButton;
  engine::Ref<ui::Text> _storeButtonText;
  engine::Ref<ui::Text> _collectionButtonText;
  engine::Color _activeButtonColor;
  engine::Color _inactiveButtonColor;
  engine::Ref<ui::ScrollRect> _storeScrollRect;
  engine::Ref<ui::ScrollRect> _myCollectionScrollRect;
  engine::Ref<ui::Text> _nftCountText;
  engine::Ref<engine::GameObject> _textInCollection;  // shown while the collection is empty
  engine::Ref<ui::Button> _viewButton;
  engine::Ref<engine::GameObject> _nftPurchaseScreen;  // the page the view button opens

  void Construct(di::Container& container) override;
  // Makes the cards and loads the collection.
  void Awake() override;
  void Start() override;
  // Hidden, it opens next time on the store, both lists at their tops.
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  Items::MyCoins* MyCoins() const { return _myCoins; }

  // True when the token was bought: it was in the store and the coins held paid for it. The
  // collection is written in every case.
  bool BuyNFT(Items::NFT& nft);
  // True when the token was sold: it was owned and the market's supply covered the refund.
  bool SellNFT(Items::NFT& nft);
  // Moves a token into the collection without payment (the load).
  void LoadNFT(Items::NFT& nft);

  // Shows "{0} of {1}" and fires "UpdateNFTCounts" with the owned count.
  void UpdateNFTCounts();
  // The collection's worth in money: Σ Price × the coin's current price.
  float CalculateCapitalizationNFT() const;
  // The price of the first listed coin of the currency; 0 when none is listed.
  float GetCryptoPrice(Items::CurrencyShortType currency) const;
  int TotalNFTCount() const { return static_cast<int>(_cards.size()); }
  int PurchasedNFTCount() const { return static_cast<int>(_collectionList.size()); }
  // Every card's buy and sell buttons, after the holdings or the supply changed.
  void UpdateNFT();

  // The coins held of the currency, all holdings together.
  int64_t HeldCoins(Items::CurrencyShortType currency) const;
  // The coins of the currency on the market, all listed coins of it together.
  int64_t MarketSupply(Items::CurrencyShortType currency) const;
  bool CanPay(const Items::NFT& nft) const;
  bool CanRefund(const Items::NFT& nft) const;

  void CheckCollectionList();
  void ShowStoreScreen();
  void ShowCollectionScreen();
  void ResetScrollRect();
  void ViewButton_Clicked();

  const std::vector<Items::NFT*>& ShopList() const { return _shopList; }
  const std::vector<Items::NFT*>& CollectionList() const { return _collectionList; }
  bool IsInitialized() const { return _isInitialized; }

 private:
  void CreateCards();
  void LoadCollection();
  void MoveToCollection(Items::NFT& nft);
  void Pay(const Items::NFT& nft);
  void Refund(const Items::NFT& nft);
  void AfterChange();
  void ShowNFTCount();
  void ShowPage(bool store);
  void SaveCollection();
  // A purchase or sale: the collection, then the coins, replaced together.
  void SaveWithCoins();

  Items::MyCoins* _myCoins = nullptr;
  Items::CryptoExchange* _cryptoExchange = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  di::Container* _container = nullptr;

  std::vector<Items::NFT*> _cards;  // in catalog order
  std::vector<Items::NFT*> _shopList;
  std::vector<Items::NFT*> _collectionList;
  Services::KeptRecords<int> _kept;  // saved token ids no card of the catalog takes
  int _idCounter = 0;
  bool _isInitialized = false;
  SignalBusLogic::SignalSubscription _coinsChanged;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Screens

#pragma once
// The game's one connection to the store: it installs the product catalogue into the purchase
// states, connects to the store, sells products by identifier, grants what was bought by its
// RewardType, reports purchases to analytics and attribution, grants owned products again from
// the store's entitlements once the tutorial is over, and restores purchases on request.
//
// A paid product is granted on the store's pending order, before it is confirmed: what the grant
// changed and the order's id (in "GrantedOrdersData") are saved together, then the order is
// confirmed. An order the store delivers again is then only confirmed, so a stop at any point
// loses nothing and grants nothing twice. Analytics and PurchaseCompleted come with the first
// grant, once per order; the status report (which lowers the blocker) with each confirmation.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals/signal_bus.h"
#include "core/store/purchase_restore.h"
#include "monetisation/iap/granted_orders_save.h"
#include "monetisation/iap/product_configs.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/sdk/store/store.h"
#include "platform/sdk/store/store_product.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class AdsRemoteConfig;
class SaveDataService;
class SessionService;
}  // namespace Services
class PlayerWallet;

namespace IAP {

class IAPNoAdsState;
class IAPPermanentBoostState;
class IAPSpecialistsState;
class IAPStarterPackState;

class IAPController : public engine::Behaviour, public di::IInjectable, public Store::IPurchaseRestorer {
 public:
  // Set by the scene: the catalogue in order, and whether pending purchases go to attribution.
  Configs::ProductList _products;
  bool _attributionEnabled = true;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The shop's availability flags; false while their flag sets do not exist.
  bool IsShopEnabled() const;
  bool IsAutoClickerAvailable() const;
  bool IsRewardAdSkipAvailable() const;
  bool IsNoAdsAvailable() const;
  bool IsPermanentBonusAvailable() const;
  bool IsBusinessSlotsAvailable() const;
  bool IsSpecialOffersEnabled() const;
  bool IsStarterPackAvailable() const;

  // Products (or purchases) have been fetched, and the store connection has not failed since.
  bool IsInitialized() const;
  bool IsNoAdsPurchased() const;
  bool IsStarterPackPurchased() const;

  // Asks the store to sell the product; the outcome arrives as one of the events below. A request
  // the controller refuses still lowers the purchase blocker, on the next frame.
  void PurchaseProduct(const std::string& productId);
  // "4.99 USD": the store's localized price and currency; none while no price is known.
  std::optional<std::string> GetProductPrice(std::string_view productId) const;
  // The store's product, or null.
  const sdk::StoreProduct* GetStoreProduct(std::string_view productId) const;
  // The catalogue asset with that identifier, or null.
  const Configs::IAPProductConfig* FindProduct(std::string_view productId) const;
  // Asks the store to restore transactions; the callback gets the store's success flag.
  void RestoreAllPurchases(std::function<void(bool)> callback) override;
  // Grants the product by its Type; `orderId` names the store's order, empty for an entitlement.
  void GrantReward(const Configs::IAPProductConfig& product, const std::string& orderId = {});

  // (product id, price text)
  base::Event<const std::string&, const std::string&> IAPStatusChanged;
  base::Event<const std::string&> PurchaseCompleted;
  base::Event<const std::string&> PurchaseCancelled;
  // (product id, failure reason's name)
  base::Event<const std::string&, const std::string&> PurchaseFailed;
  base::Event<> IAPInitialized;

  // The starter pack's contents arrive this many frames after its grant.
  static constexpr int StarterPackDelayFrames = 5;

 private:
  engine::Routine StartFlow();
  void AfterStartFlow();
  void Subscribe();
  void Unsubscribe();
  void RegisterEntitlementHandler();
  bool ComputeTutorialFinished() const;

  void OnStoreConnected();
  void OnStoreDisconnected(const sdk::FailureDescription& description);
  void OnProductsFetched(const std::vector<sdk::StoreProduct>& products);
  void OnProductsFetchFailed(const std::string& reason);
  void OnPurchasesFetched(const std::vector<sdk::Order>& orders);
  void OnPurchasesFetchFailed(const sdk::FailureDescription& description);
  void OnPurchasePending(const sdk::Order& order);
  void OnPurchaseConfirmed(const sdk::Order& order);
  void OnPurchaseFailed(const sdk::FailedOrder& failed);
  void OnPurchaseDeferred(const sdk::Order& order);
  void OnCheckEntitlement(const sdk::Entitlement& entitlement);
  void SignalBus_TutorialEnded();

  void CheckEntitlements();
  void ReportStatus(const std::string& productId, const std::string& priceText);
  // The analytics and PurchaseCompleted (which times a special offer) of an order's first grant.
  void ReportPurchase(const sdk::Order& order, const std::string& productId);
  void TrackFirstPurchase(const sdk::Order& order);
  bool IsOwned(const Configs::IAPProductConfig& product) const;
  bool IsGranted(const std::string& orderId) const;
  void NoteGranted(const std::string& orderId);
  void Confirm(const sdk::Order& order);
  // The blocker the shop raised goes down once the button has raised it.
  engine::Routine LowerBlockerNextFrame();
  engine::Routine DeliverStarterPack(std::shared_ptr<const Configs::IAPStarterPackConfig> pack);
  std::shared_ptr<const Configs::IAPStarterPackConfig> StarterPackConfig() const;

  IAPPermanentBoostState* _permanentBoostState = nullptr;
  IAPSpecialistsState* _specialistsState = nullptr;
  IAPStarterPackState* _starterPackState = nullptr;
  IAPNoAdsState* _noAdsState = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;
  PlayerWallet* _wallet = nullptr;

  std::shared_ptr<sdk::StoreController> _storeController;
  std::vector<std::function<void()>> _removeHandlers;
  SignalBusLogic::SignalSubscription _tutorialEnded;
  bool _isInitialized = false;
  bool _isTutorialFinished = false;
  bool _purchasesFetched = false;
  bool _isEntitlementCallbackRegistered = false;
  static inline bool _firstPurchaseTracked = false;
  SaveWrappers::GrantedOrdersData _granted;
  // Pending orders granted and waiting for the starter pack's delivery before their confirmation.
  std::vector<sdk::Order> _awaitingDelivery;
  bool _deliveringStarterPack = false;
};

}  // namespace IAP

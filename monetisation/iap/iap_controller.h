#pragma once
// The game's one connection to the store: it installs the product catalogue into the purchase
// states, connects to the store, sells products by identifier, grants what was bought by its
// RewardType, reports purchases to analytics and attribution, grants owned products again from
// the store's entitlements once the tutorial is over, and restores purchases on request.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "monetisation/iap/product_configs.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/sdk/store/store_product.h"

namespace IAP {

class IAPController : public engine::Behaviour, public di::IInjectable {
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
  void RestoreAllPurchases(std::function<void(bool)> callback);

  // (product id, price text)
  base::Event<const std::string&, const std::string&> IAPStatusChanged;
  base::Event<const std::string&> PurchaseCompleted;
  base::Event<const std::string&> PurchaseCancelled;
  // (product id, failure reason's name)
  base::Event<const std::string&, const std::string&> PurchaseFailed;
  base::Event<> IAPInitialized;
};

}  // namespace IAP

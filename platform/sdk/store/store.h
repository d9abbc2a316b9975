#pragma once
// Stand-in for the in-app purchase package: the purchase services and their store controller,
// with the events a real store raises, in the same order. How it behaves (failing requests, how
// purchases are answered) comes from store_settings.h; the prices from the list authored for it
// (resource "IAP/StorePrices"). Main thread only, driven by the frame loop.
//
// Start-up
//   Store::InitializeServices(InitializationOptions().SetEnvironmentName("production")) returns
//   an operation that is done on a later frame; then Store::GetStoreController() is the
//   controller (null before). Connect() is awaited the same way: OnStoreConnected and success, or
//   OnStoreDisconnected(description) and a failed operation.
//
// Every event comes on a later frame than the call that caused it:
//   FetchProducts(definitions)  OnProductsFetched(the products with a price; the others are not
//                               known to the store) or OnProductsFetchFailed(reason)
//   FetchPurchases()            OnPurchasesFetched(confirmed orders) or OnPurchasesFetchFailed;
//                               then OnPurchasePending for each order left unconfirmed, as at the
//                               launch after one was paid and not confirmed
//   PurchaseProduct(id)         an unknown product or a purchase already open: OnPurchaseFailed.
//                               Otherwise by the purchase answer: Ask opens the question
//                               (Store::Question) until Store::Answer; a confirmed answer makes a
//                               pending order (OnPurchasePending); a cancel OnPurchaseFailed with
//                               UserCancelled; fail: PaymentDeclined; defer: OnPurchaseDeferred,
//                               and with DeferThenComplete the pending order after the delay
//   ConfirmPurchase(order)      OnPurchaseConfirmed(order); the ledger notes it confirmed then,
//                               so a run that ends first finds the order pending at its next launch
//   CheckEntitlement(product)   OnCheckEntitlement: FullyEntitled for an owned non-consumable,
//                               NotEntitled for any other product
//   RestoreTransactions(cb)     OnCheckEntitlement(FullyEntitled) for each owned non-consumable
//                               the store knows, then cb(true, ""); or cb(false, error)
//
// The ledger, "store_ledger.json" in the save folder, is the store's own record (not a game
// save): orders with their state, and the owned non-consumables. Each change is written at once,
// durably. A ledger that can't be read is copied to "store_ledger.damaged.json" with a warning,
// and the store starts empty. Buying an owned non-consumable again makes a new order: keeping a
// product from being granted twice is the game's work.
//
// Everything belongs to the running engine: when it shuts down, the controller, the open
// question and every event not yet raised are gone, as in a new process; the settings set in code
// stay until Reset().
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/sdk/store/store_product.h"
#include "platform/sdk/store/store_settings.h"

namespace sdk {

struct InitializationOptions {
  std::string environmentName;
  InitializationOptions& SetEnvironmentName(std::string name) {
    environmentName = std::move(name);
    return *this;
  }
};

// An awaited request: done on a later frame, failed with an error text or not.
class StoreOperation {
 public:
  StoreOperation() : state_(std::make_shared<State>()) {}
  bool IsDone() const { return state_->done; }
  bool Failed() const { return state_->failed; }
  const std::string& Error() const { return state_->error; }

 private:
  friend struct StoreService;
  struct State {
    bool done = false, failed = false;
    std::string error;
  };
  void Finish(std::string error = {}) {
    state_->done = true;
    state_->failed = !error.empty();
    state_->error = std::move(error);
  }
  std::shared_ptr<State> state_;
};

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

enum class EntitlementStatus { Unknown, FullyEntitled, NotEntitled, EntitledUntilConsumed, EntitledButNotFinished };

struct PurchasedProductInfo {
  std::string productId;
};

struct OrderInfo {
  // {"Store": "GooglePlay", "Payload": "{\"json\": ..., \"signature\": ...}"}, as a Google Play
  // receipt reads.
  std::string receipt;
  std::string transactionId;
  std::vector<PurchasedProductInfo> purchasedProductInfo;
};

struct CartItem {
  StoreProduct product;
  int quantity = 1;
};

// A pending, confirmed or deferred order; `id` names it in the ledger.
struct Order {
  std::string id;
  std::vector<CartItem> cartItems;
  OrderInfo info;
};

struct FailedOrder {
  Order order;  // its cart and info name the product, as far as it is known
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string details;
};

struct FailureDescription {
  std::string message;
};

struct Entitlement {
  StoreProduct product;
  EntitlementStatus status = EntitlementStatus::Unknown;
};

// The purchase the store asks the player about.
struct StoreQuestion {
  std::string productId;
  std::string titleKey;   // localization key of the product's title
  std::string priceText;  // "4.99 USD"
};

class StoreController {
 public:
  base::Event<> OnStoreConnected;
  base::Event<const FailureDescription&> OnStoreDisconnected;
  base::Event<const std::vector<StoreProduct>&> OnProductsFetched;
  base::Event<const std::string&> OnProductsFetchFailed;  // the reason
  base::Event<const std::vector<Order>&> OnPurchasesFetched;
  base::Event<const FailureDescription&> OnPurchasesFetchFailed;
  base::Event<const Order&> OnPurchasePending;
  base::Event<const Order&> OnPurchaseConfirmed;
  base::Event<const FailedOrder&> OnPurchaseFailed;
  base::Event<const Order&> OnPurchaseDeferred;
  base::Event<const Entitlement&> OnCheckEntitlement;

  StoreOperation Connect();
  void FetchProducts(const std::vector<StoreProductDefinition>& definitions);
  void FetchPurchases();
  // The fetched products, in the order asked for.
  const std::vector<StoreProduct>& GetProducts() const { return products_; }
  const StoreProduct* GetProductById(std::string_view id) const;
  void PurchaseProduct(std::string_view productId);
  void ConfirmPurchase(const Order& pendingOrder);
  void CheckEntitlement(const StoreProduct& product);
  void RestoreTransactions(std::function<void(bool success, const std::string& error)> callback);

 private:
  friend struct StoreService;
  std::vector<StoreProduct> products_;
  bool connected_ = false;
};

class Store {
 public:
  // The package's name, for the lines that name it.
  static constexpr const char* ProductName = "Store";
  static constexpr const char* FileName = "store.json";
  static constexpr const char* LedgerFileName = "store_ledger.json";
  static constexpr const char* DamagedLedgerFileName = "store_ledger.damaged.json";
  static constexpr const char* PricesResource = "IAP/StorePrices";

  // Reads the settings (unless set in code) and the ledger; done on a later frame. Without a
  // running engine it never finishes.
  static StoreOperation InitializeServices(const InitializationOptions& options);
  static std::shared_ptr<StoreController> GetStoreController();

  // The purchase waiting for the player's answer, or null.
  static const StoreQuestion* Question();
  // Answers the open question; false when there is none.
  static bool Answer(bool confirm);

  // Settings set in code replace the file from the next initialisation on and apply at once;
  // they last until Reset().
  static void SetSettings(const StoreSettings& settings);
  static StoreSettings GetSettings();
  // Forgets the running store and the settings set in code.
  static void Reset();
};

}  // namespace sdk

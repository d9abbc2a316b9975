/*
 * Plays the part of a purchase store on the frame loop: calls queue actions in one StoreService, a
 * driver component runs them on a later frame, and results come back through the controller's
 * events. InitializeServices comes first, as it creates the driver and queues the creation of the
 * controller; after that an app connects, fetches products and can then buy those in the
 * controller's list. A purchase goes through a configured answer or an open question to a payment,
 * which enters the JSON ledger as a pending order before its event is raised. Confirming that
 * order marks it in the ledger and, for a non-consumable, records ownership. The service outlives
 * an engine run, so the driver's destruction clears what belonged to the run.
 */
#include "platform/sdk/store/store.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/base/durable_file.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/json/record.h"
#include "platform/localization/localization.h"
#include "platform/sdk/settings_reader.h"
#include "platform/text/number_format.h"

namespace sdk {

namespace {

// The price list authored for the stand-in: product id -> price, currency and title.
struct StorePrice {
  double Price = 0;
  std::string Currency;
  std::string TitleKey;
};
SERIAL_RECORD(StorePrice, Price, Currency, TitleKey)

struct StorePriceList {
  std::map<std::string, StorePrice> Prices;
};
SERIAL_RECORD(StorePriceList, Prices)

class StoreDriver final : public engine::Behaviour {
 public:
  void Update() override;
  void OnDestroy() override;
};

double Now() { return engine::Engine::Current().realtimeSinceStartup(); }
int64_t Frame() { return engine::Engine::Current().frameCount(); }

void Warn(const std::string& line) { engine::Log::Warning("[" + std::string(Store::ProductName) + "] " + line); }

// ---- the ledger -----------------------------------------------------------------------------

struct LedgerOrder {
  std::string id;
  std::string product;
  bool confirmed = false;
  std::string transactionId;
  std::string receipt;
};

struct Ledger {
  // The number the next payment takes. It is saved with the orders, so numbering goes on after a
  // restart.
  int64_t nextOrder = 1;
  std::vector<LedgerOrder> orders;
  std::vector<std::string> owned;  // non-consumables, in the order they were bought

  bool Owns(std::string_view product) const { return std::find(owned.begin(), owned.end(), product) != owned.end(); }
  // The pointer goes into `orders`, so adding or erasing an order can invalidate it.
  LedgerOrder* Find(std::string_view id) {
    const auto it = std::find_if(orders.begin(), orders.end(), [&](const LedgerOrder& o) { return o.id == id; });
    return it == orders.end() ? nullptr : &*it;
  }

  // Confirmed orders beyond this many are forgotten, oldest first; pending ones are always kept.
  static constexpr size_t kConfirmedKept = 100;

  // The member names and the two state texts have to match what Parse asks for: Parse refuses a
  // member it does not know, and with it the whole ledger. The ordered JSON type writes members in
  // the order given here.
  std::string ToText() const {
    nlohmann::ordered_json doc;
    doc["next_order"] = nextOrder;
    doc["orders"] = nlohmann::ordered_json::array();
    for (const LedgerOrder& o : orders)
      doc["orders"].push_back({{"id", o.id},
                               {"product", o.product},
                               {"state", o.confirmed ? "confirmed" : "pending"},
                               {"transaction_id", o.transactionId},
                               {"receipt", o.receipt}});
    doc["owned"] = owned;
    return doc.dump(2);
  }

  // The ledger a text describes, strictly; nullopt with the fault in `error`.
  static std::optional<Ledger> Parse(std::string_view text, std::string& error) {
    const std::optional<nlohmann::json> doc = ParseSettingsObject(text, error);
    if (!doc) return std::nullopt;
    Ledger ledger;
    // This reader and the one made for each order share `error`, so a fault found in either, or
    // set directly below, stops further reads and makes r.Failed() true.
    SettingsReader r(*doc, "", error);
    // Read as a double because the reader has no integer form. Whole numbers up to 1e15 are exact
    // in a double (the limit is 2^53, about 9e15); a fraction is cut, so 7.9 becomes 7, and a
    // missing member leaves 1.
    double next = 1;
    r.Number("next_order", next, 1, 1e15);
    ledger.nextOrder = static_cast<int64_t>(next);
    if (const nlohmann::json* list = r.Array("orders"))
      for (const nlohmann::json& item : *list) {
        if (!item.is_object()) {
          error = "an order is not an object";
          break;
        }
        LedgerOrder o;
        SettingsReader order(item, "in an order: ", error);
        order.String("id", o.id);
        order.String("product", o.product);
        // Without a "state" member `confirmed` keeps its false, so such an order counts as
        // pending.
        order.Choice("state", o.confirmed, "confirmed", "pending");
        order.String("transaction_id", o.transactionId);
        order.String("receipt", o.receipt);
        order.RejectOthers();
        if (order.Failed()) break;
        ledger.orders.push_back(std::move(o));
      }
    if (const nlohmann::json* list = r.Array("owned"); list && !r.Failed())
      for (const nlohmann::json& item : *list) {
        if (!item.is_string()) {
          error = "an owned product is not a text";
          break;
        }
        ledger.owned.push_back(item.get<std::string>());
      }
    // Has to follow the reads of all three members, because a member counts as known once a read
    // has asked for it.
    r.RejectOthers();
    if (r.Failed()) return std::nullopt;
    return ledger;
  }
};

}  // namespace

// ---- the service of the running engine ------------------------------------------------------

struct StoreService {
  struct Posted {
    int64_t frame;  // raised on a later frame than this one
    double dueAt;
    std::function<void()> action;
  };
  // Holds its own copy of the product, so answering needs no lookup in the controller.
  struct OpenQuestion {
    StoreQuestion question;
    StoreProduct product;
  };

  // Takes precedence over `lastRead`; while it is set, InitializeServices does not read the
  // settings file.
  std::optional<StoreSettings> setInCode;
  StoreSettings lastRead;
  bool running = false;  // services were asked for in this engine's run
  std::shared_ptr<StoreController> controller;
  engine::Ref<StoreDriver> driver;
  std::deque<Posted> posted;
  std::optional<OpenQuestion> question;
  Ledger ledger;
  std::filesystem::path ledgerPath;  // empty: the ledger lives in memory only
  std::map<std::string, StorePrice> prices;

  static void Finish(StoreOperation& operation, std::string error = {}) { operation.Finish(std::move(error)); }

  const StoreSettings& Settings() const { return setInCode ? *setInCode : lastRead; }

  // What the running engine held goes, as when its process ends.
  void ForgetRun() {
    // With `running` false, Tick drops the rest of the batch it is working through. Clearing the
    // queue also drops deferred payments that are not yet due. The ledger file is not touched, so
    // the next LoadLedger brings its orders back.
    running = false;
    controller.reset();
    posted.clear();
    question.reset();
    ledger = {};
  }

  void EnsureDriver() {
    if (driver) return;
    engine::GameObject& go =
        engine::Engine::Current().Scenes().PersistentScene().CreateGameObject(Store::ProductName);
    driver = &go.AddComponent<StoreDriver>();
  }

  // Runs `action` on a later frame, and not before `delaySeconds` of real time.
  void Post(std::function<void()> action, double delaySeconds = 0) {
    // An action posted in frame 10 runs in frame 11 at the earliest, even when the driver's update
    // for frame 10 is still to come. With a delay of 5 posted at second 20, it waits for the first
    // Tick at second 25 or later.
    posted.push_back(Posted{Frame(), Now() + delaySeconds, std::move(action)});
  }

  void Tick() {
    // Actions posted meanwhile wait for their own later frame.
    const int64_t frame = Frame();
    const double now = Now();
    // Due actions are moved out before any of them runs, because an action may post another or end
    // the run, and both change `posted` under a live iterator. Posting order is kept among the
    // actions of one Tick, which callers rely on.
    std::deque<Posted> due;
    for (auto it = posted.begin(); it != posted.end();) {
      if (it->frame < frame && it->dueAt <= now) {
        due.push_back(std::move(*it));
        it = posted.erase(it);
      } else {
        ++it;
      }
    }
    // Most actions use the controller without testing it, so the rest must not run once ForgetRun
    // has reset it.
    for (Posted& p : due) {
      if (!running) return;  // the run ended in an event's listener
      p.action();
    }
  }

  void LoadLedger() {
    ledger = {};
    ledgerPath.clear();
    const std::string& dir = engine::Application::persistentDataPath();
    // With no data folder the path stays empty, which turns SaveLedger into a no-op and keeps the
    // ledger in memory.
    if (dir.empty()) return;
    ledgerPath = std::filesystem::path(dir) / Store::LedgerFileName;
    std::string text, error;
    std::optional<Ledger> read;
    // An empty `error` after this means that the file is missing; a text means that it could not
    // be read or was rejected. The two cases part below.
    if (ReadWholeFile(ledgerPath, text, error)) read = Ledger::Parse(text, error);
    if (read) {
      ledger = std::move(*read);
      return;
    }
    if (error.empty()) return;  // none yet
    std::error_code ec;
    // Never destroyed unread: the damaged ledger is set aside before the next write replaces it.
    const std::filesystem::path aside = ledgerPath.parent_path() / Store::DamagedLedgerFileName;
    // Copied rather than moved, so the original stays in place until the next save; an earlier
    // set-aside ledger is overwritten. This overload reports a failure in `ec`, which ends up in
    // the warning, instead of throwing.
    std::filesystem::copy_file(ledgerPath, aside, std::filesystem::copy_options::overwrite_existing, ec);
    Warn("The ledger '" + ledgerPath.string() + "' can't be read (" + error + "); it is kept as '" + aside.string() +
         "'" + (ec ? " (the copy failed: " + ec.message() + ")" : "") + " and the store starts empty");
  }

  void SaveLedger() {
    // Below this the whole ledger is written each time. A failed write gives a warning and the
    // ledger in memory stays in use.
    if (ledgerPath.empty()) return;
    std::string error;
    if (!base::ReplaceFileDurably(ledgerPath, ledger.ToText(), error)) Warn("The ledger was not saved: " + error);
  }

  void LoadPrices() {
    prices.clear();
    if (const auto list = engine::Resources::Load<StorePriceList>(Store::PricesResource)) prices = list->Prices;
    else Warn("No price list at '" + std::string(Store::PricesResource) + "'; the store knows no product");
  }

  // Null before the controller exists or while the product has not been fetched. The pointer goes
  // into the controller's product list and may be invalid after a later fetch.
  const StoreProduct* Known(std::string_view id) const { return controller ? controller->GetProductById(id) : nullptr; }

  static std::string PriceText(const StoreProduct& product) {
    return text::FormatDouble(product.metadata.localizedPrice) + " " + product.metadata.isoCurrencyCode;
  }

  Order OrderOf(const LedgerOrder& o) const {
    Order order;
    order.id = o.id;
    // The ledger can hold orders from an earlier run whose product is not fetched yet. Such an
    // order still goes out, with a product that carries just its id.
    const StoreProduct* known = Known(o.product);
    order.cartItems.push_back(CartItem{known ? *known : StoreProduct{.definition = {.id = o.product}}});
    order.info.receipt = o.receipt;
    order.info.transactionId = o.transactionId;
    order.info.purchasedProductInfo.push_back(PurchasedProductInfo{o.product});
    return order;
  }

  static Order UnpaidOrder(const StoreProduct& product) {
    // This order is not in the ledger: its id, receipt and transaction id keep their defaults, so
    // there is nothing to confirm.
    Order order;
    order.cartItems.push_back(CartItem{product});
    order.info.purchasedProductInfo.push_back(PurchasedProductInfo{product.definition.id});
    return order;
  }

  void Fail(const StoreProduct& product, PurchaseFailureReason reason, std::string details) {
    // The order is built now and held by value, so a caller may pass a temporary product. Nothing
    // is written to the ledger.
    Post([this, failed = FailedOrder{UnpaidOrder(product), reason, std::move(details)}] {
      controller->OnPurchaseFailed.Invoke(failed);
    });
  }

  // The store takes the payment: a pending order, in the ledger at once.
  void Pay(const StoreProduct& product) {
    LedgerOrder o;
    const int64_t n = ledger.nextOrder++;
    // Unique beyond this ledger too (a new install, a ledger set aside), as a store's ids are.
    o.id = "order-" + std::to_string(engine::Engine::Current().config().clock->UtcNow().UnixMicroseconds()) + "-" +
           std::to_string(n);
    o.product = product.definition.id;
    char tail[16];
    // The last four digits, zero-padded: order 7 gives "0007" and order 12345 gives "2345". The
    // order id above carries the full number.
    std::snprintf(tail, sizeof tail, "%04lld", static_cast<long long>(n % 10000));
    o.transactionId = "GPA.3374-1180-2266-" + std::string(tail);
    nlohmann::ordered_json data = {{"orderId", o.transactionId},
                                   {"productId", o.product},
                                   {"purchaseState", 0},
                                   {"purchaseToken", "token-" + std::to_string(n)}};
    // The receipt is JSON nested as text: `data` is a string inside the payload, and the payload
    // is a string inside the receipt. A reader has to parse once per level.
    nlohmann::ordered_json payload = {{"json", data.dump()}, {"signature", "stand-in-signature-" + std::to_string(n)}};
    o.receipt = nlohmann::ordered_json{{"Store", "GooglePlay"}, {"TransactionID", o.transactionId},
                                       {"Payload", payload.dump()}}
                    .dump();
    // Stored and saved before the event is queued. If the run ends before the event is raised, the
    // order is still pending in the ledger and FetchPurchases hands it out again.
    ledger.orders.push_back(o);
    SaveLedger();
    Post([this, order = OrderOf(o)] { controller->OnPurchasePending.Invoke(order); });
  }

  void Answered(const StoreProduct& product, StoreAnswer answer) {
    // An Ask purchase is held back by PurchaseProduct and comes here through Store::Answer as
    // Confirm or Cancel.
    switch (answer) {
      case StoreAnswer::Ask:
      case StoreAnswer::Confirm:
        Pay(product);
        break;
      case StoreAnswer::Cancel:
        Fail(product, PurchaseFailureReason::UserCancelled, "The player cancelled the purchase");
        break;
      case StoreAnswer::Fail:
        Fail(product, PurchaseFailureReason::PaymentDeclined, "The payment was declined");
        break;
      case StoreAnswer::Defer:
      case StoreAnswer::DeferThenComplete:
        // Posted before the payment, so even with a delay of 0 the deferred event comes first.
        // With a delay of 5 seconds, Pay runs once they have passed and the pending event follows
        // on a later frame. Until then the payment exists in the queue alone, not in the ledger.
        Post([this, order = UnpaidOrder(product)] { controller->OnPurchaseDeferred.Invoke(order); });
        if (answer == StoreAnswer::DeferThenComplete)
          Post([this, product] { Pay(product); }, Settings().deferredSeconds);
        break;
    }
  }

  void Confirmed(const std::string& orderId) {
    LedgerOrder* o = ledger.Find(orderId);
    // ConfirmPurchase may be called twice before the first queued action runs, and both calls then
    // pass its check. The second action stops here, so the event is raised once.
    if (!o || o->confirmed) return;
    o->confirmed = true;
    // The ledger does not store the product's type, so it comes from the fetched product;
    // ownership is recorded when the product has been fetched before its order is confirmed. The
    // Owns test keeps a product bought twice from being listed twice.
    const StoreProduct* product = Known(o->product);
    if (product && product->definition.type == StoreProductType::NonConsumable && !ledger.Owns(o->product))
      ledger.owned.push_back(o->product);
    // Copied before the erasing below, which moves elements and leaves `o` unreliable. This very
    // order may go too: when 100 later orders are already confirmed, an old pending one confirmed
    // now is the 101st and the first in the list.
    const Order order = OrderOf(*o);
    // Forget the oldest confirmed orders beyond the kept number.
    size_t confirmedCount = std::count_if(ledger.orders.begin(), ledger.orders.end(),
                                          [](const LedgerOrder& x) { return x.confirmed; });
    for (auto it = ledger.orders.begin(); confirmedCount > Ledger::kConfirmedKept && it != ledger.orders.end();) {
      if (it->confirmed) {
        it = ledger.orders.erase(it);
        --confirmedCount;
      } else {
        ++it;
      }
    }
    // Saved before the event, so a listener acts on a confirmation that has already been handed to
    // the file.
    SaveLedger();
    controller->OnPurchaseConfirmed.Invoke(order);
  }
};

namespace {

StoreService& Service() {
  // Created on first use and kept until the process ends, so queued actions may hold a reference
  // to it across engine runs.
  static StoreService service;
  return service;
}

void StoreDriver::Update() { Service().Tick(); }
void StoreDriver::OnDestroy() { Service().ForgetRun(); }

}  // namespace

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  // Reached by a value outside the enum, such as a cast integer.
  return "Unknown";
}

// ---- Store ----------------------------------------------------------------------------------

StoreOperation Store::InitializeServices(const InitializationOptions& options) {
  StoreOperation operation;
  // Without an engine there is no frame loop to run the queue, so the operation is returned
  // unfinished.
  if (!engine::Engine::HasCurrent()) return operation;
  StoreService& s = Service();
  s.EnsureDriver();
  // Set before the action runs, because Tick skips actions while this is false.
  s.running = true;
  s.Post([&s, operation, environment = options.environmentName]() mutable {
    if (!s.setInCode) {
      const std::string& dir = engine::Application::persistentDataPath();
      s.lastRead = dir.empty() ? StoreSettings{} : StoreSettings::ReadFile(std::filesystem::path(dir) / FileName);
    }
    s.LoadPrices();
    s.LoadLedger();
    s.question.reset();
    // Initialising again replaces the controller. Queued actions look it up in the service when
    // they run, so their events go to the new one's listeners.
    s.controller = std::make_shared<StoreController>();
    engine::Log::Info("[" + std::string(ProductName) + "] Services initialised for the environment '" + environment +
                      "'");
    // Finished last, so code waiting on the operation finds the prices, ledger and controller in
    // place.
    StoreService::Finish(operation);
  });
  return operation;
}

// Null until the queued part of InitializeServices has run, and again after the run ends.
std::shared_ptr<StoreController> Store::GetStoreController() { return Service().controller; }

const StoreQuestion* Store::Question() {
  const StoreService& s = Service();
  // Points into the service, so it is valid until the question is answered or dropped.
  return s.question ? &s.question->question : nullptr;
}

bool Store::Answer(bool confirm) {
  StoreService& s = Service();
  if (!s.question || !s.controller) return false;
  // Copied first, because the reset on the next line destroys the question's own product.
  const StoreProduct product = s.question->product;
  s.question.reset();
  s.Answered(product, confirm ? StoreAnswer::Confirm : StoreAnswer::Cancel);
  return true;
}

// Stays in force until Reset. Actions already queued follow it too if they read the settings when
// they run.
void Store::SetSettings(const StoreSettings& settings) { Service().setInCode = settings; }
StoreSettings Store::GetSettings() { return Service().Settings(); }

void Store::Reset() {
  StoreService& s = Service();
  s.ForgetRun();
  s.setInCode.reset();
  s.lastRead = {};
}

// ---- controller -----------------------------------------------------------------------------

StoreOperation StoreController::Connect() {
  StoreOperation operation;
  StoreService& s = Service();
  s.Post([&s, operation]() mutable {
    if (s.Settings().connectionFails) {
      s.controller->connected_ = false;
      const std::string message = "The store can't be reached";
      s.controller->OnStoreDisconnected.Invoke(FailureDescription{message});
      StoreService::Finish(operation, message);
    } else {
      s.controller->connected_ = true;
      s.controller->OnStoreConnected.Invoke();
      StoreService::Finish(operation);
    }
  });
  return operation;
}

void StoreController::FetchProducts(const std::vector<StoreProductDefinition>& definitions) {
  StoreService& s = Service();
  s.Post([&s, definitions] {
    StoreController& c = *s.controller;
    // Tested when the action runs, not at the call. As the queue keeps its order, Connect directly
    // followed by FetchProducts works: the connection is made first in the same Tick.
    if (!c.connected_ || s.Settings().productsFetchFails) {
      c.OnProductsFetchFailed.Invoke(c.connected_ ? "ProductsUnavailable" : "StoreNotConnected");
      return;
    }
    for (const StoreProductDefinition& d : definitions) {
      const auto price = s.prices.find(d.id);
      // Products without a price are left out, and ones already in the list are skipped, so
      // repeated definitions or fetches add no duplicates.
      if (price == s.prices.end() || c.GetProductById(d.id)) continue;
      StoreProduct p{.definition = d, .hasMetadata = true};
      if (p.definition.storeSpecificId.empty()) p.definition.storeSpecificId = d.id;
      p.metadata.localizedPrice = price->second.Price;
      p.metadata.isoCurrencyCode = price->second.Currency;
      p.metadata.localizedPriceString = StoreService::PriceText(p);
      // Translated once, in the language current at the fetch; a later fetch skips the known
      // product and leaves its title as it is.
      p.metadata.localizedTitle = loc::Localization::Current().GetText(price->second.TitleKey);
      c.products_.push_back(std::move(p));
    }
    // Hands over the full list, including products from earlier fetches.
    c.OnProductsFetched.Invoke(c.products_);
  });
}

void StoreController::FetchPurchases() {
  StoreService& s = Service();
  s.Post([&s] {
    StoreController& c = *s.controller;
    if (!c.connected_ || s.Settings().purchasesFetchFails) {
      c.OnPurchasesFetchFailed.Invoke(FailureDescription{"The purchases can't be fetched"});
      return;
    }
    // Copies are taken before any event, because a listener that buys something can add to the
    // ledger's orders at once and break a loop over them.
    std::vector<Order> confirmed, pending;
    for (const LedgerOrder& o : s.ledger.orders) (o.confirmed ? confirmed : pending).push_back(s.OrderOf(o));
    c.OnPurchasesFetched.Invoke(confirmed);
    for (const Order& order : pending) {
      // A listener may have ended the run, which releases the controller, so `c` must not be used
      // here and the service's pointer is tested before each event.
      if (!s.controller) return;
      s.controller->OnPurchasePending.Invoke(order);
    }
  });
}

const StoreProduct* StoreController::GetProductById(std::string_view id) const {
  const auto it = std::find_if(products_.begin(), products_.end(),
                               [&](const StoreProduct& p) { return p.definition.id == id; });
  return it == products_.end() ? nullptr : &*it;
}

void StoreController::PurchaseProduct(std::string_view productId) {
  StoreService& s = Service();
  const StoreProduct* product = GetProductById(productId);
  if (!product) {
    s.Fail(StoreProduct{.definition = {.id = std::string(productId)}}, PurchaseFailureReason::ProductUnavailable,
           "The store does not know the product");
    return;
  }
  if (s.question) {
    // One question is open at a time, so a second purchase fails instead of replacing the first.
    s.Fail(*product, PurchaseFailureReason::ExistingPurchasePending, "Another purchase waits for an answer");
    return;
  }
  if (s.Settings().purchaseAnswer == StoreAnswer::Ask) {
    s.question = StoreService::OpenQuestion{
        {product->definition.id, s.prices[product->definition.id].TitleKey, StoreService::PriceText(*product)},
        *product};
    return;
  }
  // A payment reaches the ledger inside this call; its event follows on a later frame.
  s.Answered(*product, s.Settings().purchaseAnswer);
}

void StoreController::ConfirmPurchase(const Order& pendingOrder) {
  StoreService& s = Service();
  // Looked up by id alone; the rest of the order passed in is ignored.
  const LedgerOrder* o = s.ledger.Find(pendingOrder.id);
  if (!o || o->confirmed) {
    Warn("Confirming '" + pendingOrder.id + "', which is no pending order; ignored");
    return;
  }
  s.Post([&s, id = pendingOrder.id] { s.Confirmed(id); });
}

void StoreController::CheckEntitlement(const StoreProduct& product) {
  StoreService& s = Service();
  s.Post([&s, product] {
    // A consumable reports NotEntitled whatever the ledger holds. The type is taken from the
    // product passed in.
    const bool owned = product.definition.type == StoreProductType::NonConsumable && s.ledger.Owns(product.definition.id);
    s.controller->OnCheckEntitlement.Invoke(
        Entitlement{product, owned ? EntitlementStatus::FullyEntitled : EntitlementStatus::NotEntitled});
  });
}

void StoreController::RestoreTransactions(std::function<void(bool, const std::string&)> callback) {
  StoreService& s = Service();
  s.Post([&s, callback = std::move(callback)] {
    if (s.Settings().restoreFails || !s.controller->connected_) {
      if (callback) callback(false, "The purchases can't be restored now");
      return;
    }
    for (const std::string& id : s.ledger.owned) {
      const StoreProduct* product = s.Known(id);
      if (!product) continue;
      s.controller->OnCheckEntitlement.Invoke(Entitlement{*product, EntitlementStatus::FullyEntitled});
      // When a listener has ended the run, the list being walked has been cleared, so the loop
      // must stop here; the callback is then not called.
      if (!s.controller) return;
    }
    // Comes after the entitlement events and reports success even when nothing is owned. An empty
    // std::function would throw when called, hence the test.
    if (callback) callback(true, "");
  });
}

}  // namespace sdk

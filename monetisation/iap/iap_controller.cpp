/*
 * Connects to the platform store, turns its orders and entitlements into in-game rewards, and
 * tells the rest of the game through signals and events. At start it subscribes, connects, fetches
 * products and then purchases, and each step is triggered by the answer to the one before. A new
 * order goes through OnPurchasePending, which grants, saves, reports and only then confirms; an
 * owned product found again goes through OnCheckEntitlement, once the tutorial is finished. Both
 * paths end in GrantReward. The _granted record links them to the save, so a stop at any step
 * neither loses nor repeats a noted grant.
 */
#include "monetisation/iap/iap_controller.h"

#include <algorithm>
#include <vector>

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/analytics/attribution_tracker.h"
#include "core/analytics/first_purchase_save.h"
#include "core/money/money_movement.h"
#include "core/remote_config/ab_configs.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/signals/specialist_type.h"
#include "core/time/session_service.h"
#include "core/tutorial/tutorial_data.h"
#include "economy/exchange/exchange.h"
#include "economy/wallet/player_wallet.h"
#include "economy/wallet/wallet_save.h"
#include "monetisation/iap/purchase_states.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/sdk/attribution/attribution.h"
#include "platform/text/number_format.h"

namespace IAP {

using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;
using Log = engine::Log;
using Names = AnalyticEvents::AnalyticEventNames;

namespace {

// Every call below passes false, so this controller only lowers the purchasing state and never
// raises it. Each path that ends a purchase has to reach such a call, directly or through
// ReportStatus, or the state stays up.
void FirePurchasing(bool value) {
  SignalBus<SignalArgs<bool>>::Fire(SignalNames::INAPP_IS_PURCHAISING, SignalArgs<bool>(value));
}

std::string PriceText(const sdk::StoreProduct& product) {
  return text::FormatDouble(product.metadata.localizedPrice) + " " + product.metadata.isoCurrencyCode;
}

// The order as the log lines print it.
std::string OrderText(const sdk::Order& order) {
  // For an order A1 with products p1 and p2 and transaction T this gives "order A1 (p1, p2,
  // transaction T)"; with nothing filled in it gives "order (no product, transaction none)".
  std::string products;
  for (const sdk::PurchasedProductInfo& p : order.info.purchasedProductInfo)
    products += (products.empty() ? "" : ", ") + p.productId;
  return "order " + (order.id.empty() ? "" : order.id + " ") + "(" + (products.empty() ? "no product" : products) + ", transaction " +
         (order.info.transactionId.empty() ? "none" : order.info.transactionId) + ")";
}

// The first purchased-product entry's identifier, or empty.
std::string FirstProductId(const sdk::Order& order) {
  return order.info.purchasedProductInfo.empty() ? std::string() : order.info.purchasedProductInfo.front().productId;
}

std::string AttributionPrefix() { return "[" + std::string(sdk::Attribution::ProductName) + "] "; }

// The kinds whose grant is saved as owned, so a grant already made can be told.
bool HasOwnedState(Configs::RewardType type) {
  using Configs::RewardType;
  // Keep this in step with IsOwned. A kind listed here without its own case there would always
  // look unowned, and each entitlement check would grant it again.
  return type == RewardType::NoAds || type == RewardType::PermanentBoost || type == RewardType::StarterPack ||
         type == RewardType::Specialist;
}

// Gives null when the config's class does not match its Type field. GrantReward then grants
// nothing for it, so a badly set up catalogue entry does not lead to a wrong cast.
template <class T>
const T* As(const Configs::IAPProductConfig& product) {
  return dynamic_cast<const T*>(&product);
}

}  // namespace

// ---- creation and the start flow ------------------------------------------------------------

namespace {

// The crash-step scenario: a ticket pack bought, the store answering at once. An order the store
// still holds unconfirmed after a restart is granted then, so a few frames are given to the
// store's start.
constexpr const char* kTicketPack = "com.moxell.gildmoor.tickets_5";

// The purchase goes through the same public entry as the shop button, so the store has to be
// initialised by now or PurchaseProduct refuses it.
void BuyTicketPack(Exchanges::ExchangeBed& bed) {
  bed.Scene.FindObjectOfType<IAPController>(true)->PurchaseProduct(kTicketPack);
  bed.Frames(10);
}

// Reads the record back from the save service rather than from the controller, so the check sees
// what was stored and not what was only in memory.
SaveWrappers::GrantedOrdersData GrantedAfterStart(Exchanges::ExchangeBed& bed) {
  bed.Frames(10);
  return Services::LoadGrantedOrders(bed.Container.Resolve<Services::SaveDataService>())
      .value_or(SaveWrappers::GrantedOrdersData{});
}

// Exactly one noted order is expected: zero means the grant was lost, and two would mean that the
// same purchase was granted twice. The initialiser runs during static initialisation, which is how
// the scenario gets registered without anyone calling it.
[[maybe_unused]] const bool kRegistered = Exchanges::ExchangeKinds::Register(
    {"store_grant", [](Exchanges::ExchangeBed&) {}, BuyTicketPack,
     [](Exchanges::ExchangeBed& bed) { return std::vector<bool>{GrantedAfterStart(bed).OrderIds.size() == 1}; }});

}  // namespace

// Every dependency is optional and may stay null, so each use further down tests its pointer
// first. A missing service switches off its own part only, for example no wallet means that ticket
// packs add nothing.
void IAPController::Construct(di::Container& container) {
  _permanentBoostState = container.TryResolve<IAPPermanentBoostState>();
  _specialistsState = container.TryResolve<IAPSpecialistsState>();
  _starterPackState = container.TryResolve<IAPStarterPackState>();
  _noAdsState = container.TryResolve<IAPNoAdsState>();
  _analyticEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<Services::SessionService>();
  _saveDataService = container.TryResolve<Services::SaveDataService>();
  _adsRemoteConfig = container.TryResolve<Services::AdsRemoteConfig>();
  _wallet = container.TryResolve<PlayerWallet>();
}

// Runs before Start, which already needs _granted to see whether a starter pack is owed. The boost
// and specialist states get the catalogue here too, before AfterStartFlow or an order asks them
// about a product.
void IAPController::Awake() {
  ABConfigs::IAPAvailabilityConfig::Init();
  ABConfigs::StarterPackAvailabilityConfig::Init();
  if (_specialistsState) _specialistsState->Initialize(_products);
  if (_permanentBoostState) _permanentBoostState->Initialize(_products);
  _firstPurchaseTracked = _saveDataService && Services::LoadFirstPurchaseTracked(*_saveDataService);
  _isTutorialFinished = ComputeTutorialFinished();
  // With no saved record the default one stays: no known orders and nothing owed.
  if (_saveDataService) _granted = Services::LoadGrantedOrders(*_saveDataService).value_or(_granted);
}

void IAPController::Start() {
  // Contents a stop left owed arrive as after a purchase, once the portfolio has started.
  if (_granted.IsStarterPackOwed) {
    // The debt stays in the record when the catalogue has no pack, so a later start whose
    // catalogue has one can still deliver it.
    if (auto pack = StarterPackConfig())
      StartCoroutine(DeliverStarterPack(std::move(pack)));
    else
      Log::Error("[IAP] The starter pack's contents are owed, but the catalogue has no starter pack");
  }
  StartCoroutine(StartFlow());
}

void IAPController::OnDestroy() { Unsubscribe(); }

// The sources are asked in order of weight. A tutorial switched off by remote config counts as
// finished; otherwise the saved tutorial record decides. Without that record a saved balance is
// taken as a sign of earlier play, so a player with a balance but no record counts as finished and
// a fresh install does not. With no save service the answer is no, which only delays the
// entitlement check.
bool IAPController::ComputeTutorialFinished() const {
  if (_adsRemoteConfig && !_adsRemoteConfig->IsTutorialEnabled()) return true;
  if (!_saveDataService) return false;
  if (const auto tutorial = SaveWrappers::LoadTutorialData(*_saveDataService)) return tutorial->IsTutorialFinished;
  return Services::LoadBalance(*_saveDataService).has_value();
}

// An empty error string is the go-ahead for each next stage, and a failure at any stage skips the
// rest but still reaches AfterStartFlow. The operations are kept in locals because their result is
// read after the co_await.
engine::Routine IAPController::StartFlow() {
  sdk::StoreOperation services =
      sdk::Store::InitializeServices(sdk::InitializationOptions().SetEnvironmentName("production"));
  co_await services;
  std::string error = services.Failed() ? services.Error() : std::string();
  if (error.empty()) {
    _storeController = sdk::Store::GetStoreController();
    if (!_storeController) error = "the store has no controller";
  }
  if (error.empty()) {
    // Handlers go in before Connect, so that nothing the store raises while connecting is missed.
    Subscribe();
    RegisterEntitlementHandler();
    sdk::StoreOperation connection = _storeController->Connect();
    co_await connection;
    if (connection.Failed()) {
      error = connection.Error();
    } else {
      Log::Info("[IAP] Store connected successfully");
      // Null catalogue entries are left out, so the logged count can be lower than the size of
      // _products. The product type is converted by its number, which means that both enums must
      // keep the same values in the same order.
      std::vector<sdk::StoreProductDefinition> definitions;
      for (const auto& product : _products)
        if (product)
          definitions.push_back(sdk::StoreProductDefinition{
              .id = product->AndroidProductId,
              .type = static_cast<sdk::StoreProductType>(static_cast<int>(product->ProductType))});
      _storeController->FetchProducts(definitions);
      Log::InfoFormat("[IAP] Fetching {0} products", definitions.size());
    }
  }
  if (!error.empty()) Log::Error("[IAP] Initialization failed: " + error);
  AfterStartFlow();
}

// Announces a boost saved in an earlier run, so that its effect applies again. It runs after a
// failed connection as well, since an owned boost does not depend on the store being reachable.
void IAPController::AfterStartFlow() {
  if (!_permanentBoostState || !_permanentBoostState->CurrentConfig()) return;
  SignalBus<SignalArgs<float, std::string>>::Fire(
      SignalNames::PERMANENT_BOOST_PURCHASED,
      SignalArgs<float, std::string>(_permanentBoostState->CurrentBoostMultiplier(), _permanentBoostState->ImagePath()));
  FirePurchasing(false);
}

// Requires _storeController to be set. Each subscription leaves a matching removal in
// _removeHandlers, so a handler added through listen needs no change in Unsubscribe. The handlers
// capture this, which is why OnDestroy has to remove them.
void IAPController::Subscribe() {
  sdk::StoreController& c = *_storeController;
  // Each handler's removal holds the controller, so it can always run.
  auto listen = [this, keep = _storeController](auto& event, auto handler) {
    const auto id = event.Add(handler);
    _removeHandlers.push_back([keep, &event, id] { event.Remove(id); });
  };
  listen(c.OnStoreConnected, [this] { OnStoreConnected(); });
  listen(c.OnStoreDisconnected, [this](const sdk::FailureDescription& d) { OnStoreDisconnected(d); });
  listen(c.OnProductsFetched, [this](const std::vector<sdk::StoreProduct>& p) { OnProductsFetched(p); });
  listen(c.OnProductsFetchFailed, [this](const std::string& reason) { OnProductsFetchFailed(reason); });
  listen(c.OnPurchasesFetched, [this](const std::vector<sdk::Order>& orders) { OnPurchasesFetched(orders); });
  listen(c.OnPurchasesFetchFailed, [this](const sdk::FailureDescription& d) { OnPurchasesFetchFailed(d); });
  listen(c.OnPurchasePending, [this](const sdk::Order& order) { OnPurchasePending(order); });
  listen(c.OnPurchaseConfirmed, [this](const sdk::Order& order) { OnPurchaseConfirmed(order); });
  listen(c.OnPurchaseFailed, [this](const sdk::FailedOrder& failed) { OnPurchaseFailed(failed); });
  listen(c.OnPurchaseDeferred, [this](const sdk::Order& order) { OnPurchaseDeferred(order); });
  _tutorialEnded = SignalBus<EventArgs>::SubscribeScoped(SignalNames::TUTORIAL_ENDED,
                                                         [this](const EventArgs&) { SignalBus_TutorialEnded(); });
}

// Called from StartFlow and again when the tutorial ends. The flag makes the second call do
// nothing; two handlers would process each entitlement twice.
void IAPController::RegisterEntitlementHandler() {
  if (_isEntitlementCallbackRegistered || !_storeController) return;
  _isEntitlementCallbackRegistered = true;
  const auto id = _storeController->OnCheckEntitlement.Add([this](const sdk::Entitlement& e) { OnCheckEntitlement(e); });
  _removeHandlers.push_back([keep = _storeController, id] { keep->OnCheckEntitlement.Remove(id); });
}

// The list is cleared after the removals have run, so a second call is harmless and the controller
// references held by the lambdas are released.
void IAPController::Unsubscribe() {
  for (auto& remove : _removeHandlers) remove();
  _removeHandlers.clear();
  _tutorialEnded.Reset();
}

// ---- flags and queries ----------------------------------------------------------------------

bool IAPController::IsShopEnabled() const {
  // Of the availability flags here, this is the one that PurchaseProduct checks. The others do not
  // stop a purchase there, so a caller that hides an offer has to ask for its flag itself.
  return ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isShopEnabled);
}
bool IAPController::IsAutoClickerAvailable() const {
  return ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isAutoClickerAvailable);
}
bool IAPController::IsRewardAdSkipAvailable() const {
  return ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isRewardAdSkipAvailable);
}
bool IAPController::IsNoAdsAvailable() const {
  return ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isNoAdsAvailable);
}
bool IAPController::IsPermanentBonusAvailable() const {
  return ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isPermanentBonusAvailable);
}
bool IAPController::IsBusinessSlotsAvailable() const {
  return ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isBusinessSlotsAvailable);
}
bool IAPController::IsSpecialOffersEnabled() const {
  return ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isSpecialOffersEnabled);
}
bool IAPController::IsStarterPackAvailable() const {
  return ABConfigs::IsFlagOn(&ABConfigs::StarterPackAvailabilityConfig::isStarterPackAvailable);
}
bool IAPController::IsInitialized() const { return _isInitialized; }
// A missing state object reads as "not purchased", here and for the starter pack. GrantReward
// tests the same pointer, so nothing is granted in that case either.
bool IAPController::IsNoAdsPurchased() const { return _noAdsState && _noAdsState->IsPurchased(); }
bool IAPController::IsStarterPackPurchased() const { return _starterPackState && _starterPackState->IsPurchased(); }

// No value means that the price is unknown: the store is not ready, does not know the product or
// sent no metadata for it. Callers have to tell this apart from a price of zero.
std::optional<std::string> IAPController::GetProductPrice(std::string_view productId) const {
  const sdk::StoreProduct* product = GetStoreProduct(productId);
  if (!product || !product->hasMetadata) return std::nullopt;
  return PriceText(*product);
}

// The object belongs to the store controller, so use the pointer at once and do not keep it. After
// a disconnect _isInitialized is false and this gives null, even if the controller still knows the
// product.
const sdk::StoreProduct* IAPController::GetStoreProduct(std::string_view productId) const {
  if (!_storeController || !_isInitialized) return nullptr;
  return _storeController->GetProductById(productId);
}

// The match is exact and case-sensitive, and the first entry wins if two share an id. The pointer
// is owned by _products.
const Configs::IAPProductConfig* IAPController::FindProduct(std::string_view productId) const {
  for (const auto& product : _products)
    if (product && product->AndroidProductId == productId) return product.get();
  return nullptr;
}

// Returns shared ownership, unlike FindProduct, because DeliverStarterPack holds the pack across
// several frames. An entry has to carry both the starter pack type and the matching class; one
// with only the type is passed over.
std::shared_ptr<const Configs::IAPStarterPackConfig> IAPController::StarterPackConfig() const {
  for (const auto& product : _products)
    if (product && product->Type == Configs::RewardType::StarterPack)
      if (auto pack = std::dynamic_pointer_cast<const Configs::IAPStarterPackConfig>(product)) return pack;
  return nullptr;
}

// ---- purchase request -----------------------------------------------------------------------

void IAPController::PurchaseProduct(const std::string& productId) {
  // Starts as refused, and only the last branch clears it, so a check added to the chain refuses
  // by default. The first warning also covers a store that is not initialised yet. An accepted
  // purchase sends nothing from here: the store's later events lower the purchasing state.
  bool refused = true;
  if (!IsShopEnabled() || !_isInitialized || !_storeController)
    Log::Warning("[IAP] Purchase attempt blocked: Shop is disabled.");
  else if (productId.empty())
    Log::Error("[IAP] Purchase failed: Product ID is null or empty.");
  else if (!FindProduct(productId))
    Log::Error("[IAP] Purchase failed: Product config not found for " + productId + ".");
  else
    refused = false;
  if (refused) {
    StartCoroutine(LowerBlockerNextFrame());
    return;
  }
  _storeController->PurchaseProduct(productId);
}

// The frame's delay lets a caller that raises the purchasing state around its PurchaseProduct call
// finish first. Lowered inside the call, the state could be raised again afterwards and stay up.
engine::Routine IAPController::LowerBlockerNextFrame() {
  co_await engine::NextFrame{};
  FirePurchasing(false);
}

// ---- store events ---------------------------------------------------------------------------

void IAPController::OnStoreConnected() { Log::Info("[IAP] Store connected"); }

// Clearing _isInitialized makes PurchaseProduct refuse and prices read as unknown until products
// or purchases are fetched again.
void IAPController::OnStoreDisconnected(const sdk::FailureDescription& description) {
  FirePurchasing(false);
  Log::Info("[IAP] Initialization/Connection failed " + description.message);
  _isInitialized = false;
}

// The price text goes out with each status event because GetProductPrice may still give nothing at
// that moment: _isInitialized is set after the loop. IAPInitialized comes last, so its listeners
// can already query prices and start purchases.
void IAPController::OnProductsFetched(const std::vector<sdk::StoreProduct>& products) {
  Log::InfoFormat("[IAP] Products fetched successfully: {0} products", products.size());
  _storeController->FetchPurchases();
  for (const sdk::StoreProduct& product : products) ReportStatus(product.definition.id, PriceText(product));
  _isInitialized = true;
  IAPInitialized.Invoke();
}

void IAPController::OnProductsFetchFailed(const std::string& reason) {
  FirePurchasing(false);
  Log::ErrorFormat("[IAP] Products fetch failed: {0}", reason);
}

// Ownership is restored through entitlement checks, not from the orders passed in. The check needs
// both this answer and a finished tutorial, in whichever order they come. If the tutorial ended
// first, it starts here; otherwise _purchasesFetched tells SignalBus_TutorialEnded to start it.
void IAPController::OnPurchasesFetched(const std::vector<sdk::Order>&) {
  _isInitialized = true;
  _purchasesFetched = true;
  // A tutorial that ended in this run stays ended, whatever the saves say yet.
  _isTutorialFinished = _isTutorialFinished || ComputeTutorialFinished();
  if (_isTutorialFinished)
    CheckEntitlements();
  else
    Log::Info("[IAP] Entitlement check delayed - tutorial not finished");
}

void IAPController::OnPurchasesFetchFailed(const sdk::FailureDescription& description) {
  FirePurchasing(false);
  Log::ErrorFormat("[IAP] Purchases fetch failed: {0}", description.message);
}

// Also lowers the purchasing state, so callers need no FirePurchasing of their own.
void IAPController::ReportStatus(const std::string& productId, const std::string& priceText) {
  IAPStatusChanged.Invoke(productId, priceText);
  FirePurchasing(false);
}

// ---- orders ---------------------------------------------------------------------------------

void IAPController::OnPurchasePending(const sdk::Order& order) {
  Log::InfoFormat("[IAP] Purchase pending: {0}", OrderText(order));
  // The cart item is preferred because it carries the full store product. An order without one
  // still gets its id from the purchased-product entry, and if both are missing the id is empty
  // and the order normally stops at the catalogue check below.
  const sdk::CartItem* item = order.cartItems.empty() ? nullptr : &order.cartItems.front();
  if (item && _attributionEnabled) {
    Log::Info(AttributionPrefix() + "Sending the purchase from the pending order");
    const sdk::StoreProduct& p = item->product;
    const IAP::Order info{.Receipt = order.info.receipt, .TransactionId = order.info.transactionId};
    AnalyticEvents::AttributionTracker::TrackPurchase(IAP::Product{.Id = p.definition.id,
                                                                   .StoreSpecificId = p.definition.storeSpecificId,
                                                                   .IsoCurrencyCode = p.metadata.isoCurrencyCode,
                                                                   .LocalizedPrice = p.metadata.localizedPrice},
                                                      &info, _analyticEventsService);
  }
  const std::string productId = item ? item->product.definition.id : FirstProductId(order);
  const Configs::IAPProductConfig* product = FindProduct(productId);
  if (!product) {
    // Confirming would tell the store it was delivered; it stays pending for a later version.
    Log::Error("[IAP] Pending " + OrderText(order) + " names no product of the catalogue; it is left unconfirmed");
    FirePurchasing(false);
    return;
  }
  // Covers a stop between the save and the confirmation: the id is already in the record, so the
  // reward is skipped and only the confirmation is repeated. ReportPurchase is skipped too.
  if (IsGranted(order.id)) {
    Log::Info("[IAP] " + OrderText(order) + " was granted before; confirming it");
    Confirm(order);
    return;
  }
  // The grant's saves and the note that this order is granted reach the disk together; the store
  // hears of it only after, and the purchase is reported once, at its first grant.
  Exchanges::ExchangeRunner(_saveDataService, _wallet)
      .Run({.Kind = "store_grant",
            .Execute = [&] { GrantReward(*product, order.id); },
            .Save = [&] { NoteGranted(order.id); },
            .After = [&] {
              // The starter pack is the one kind that still owes something here, because its
              // delivery waits some frames before it clears the debt. Comparing the order id keeps
              // another order bought in that time from being held back with it.
              ReportPurchase(order, productId);
              if (_granted.IsStarterPackOwed && _granted.StarterPackOrderId == order.id)
                _awaitingDelivery.push_back(order);  // confirmed once the contents are delivered
              else
                Confirm(order);
            }});
}

// The store answers with OnPurchaseConfirmed, which is where the purchasing state is lowered after
// a successful purchase.
void IAPController::Confirm(const sdk::Order& order) {
  if (_storeController) _storeController->ConfirmPurchase(order);
}

// Nothing is granted here, since the reward was saved before the confirmation was sent. This only
// refreshes the product's status and lowers the purchasing state, even when the product cannot be
// named.
void IAPController::OnPurchaseConfirmed(const sdk::Order& order) {
  Log::InfoFormat("[IAP] Purchase confirmed: {0}", OrderText(order));
  const std::string productId = FirstProductId(order);
  const Configs::IAPProductConfig* product = productId.empty() ? nullptr : FindProduct(productId);
  if (!product) {
    if (!productId.empty()) Log::Error("[IAP] Confirmed " + OrderText(order) + " names no product of the catalogue");
    FirePurchasing(false);
    return;
  }
  ReportStatus(productId, GetProductPrice(productId).value_or(""));
}

// At the order's first grant only: a redelivered order (its confirmation lost with the run
// before) is confirmed again, but it was reported, and its special offer timed, then.
void IAPController::ReportPurchase(const sdk::Order& order, const std::string& productId) {
  if (_analyticEventsService)
    _analyticEventsService->LogEvent(
        Names::PURCHASE_CONTEXT,
        {{Names::PURCHASE_CONTEXT_PARAM_PRODUCT_ID, productId},
         {Names::PURCHASE_CONTEXT_PARAM_SESSION_NUMBER, _sessionService ? _sessionService->SessionNumber() : 0},
         {Names::PURCHASE_CONTEXT_PARAM_DAYS_SINCE_INSTALL, _sessionService ? _sessionService->DaysSinceInstall() : 0}});
  PurchaseCompleted.Invoke(productId);
  // TrackFirstPurchase uses _saveDataService without testing it, so this check has to stay in
  // front of the call. Without a save service the first purchase is not tracked at all, as the
  // flag could not be kept for the next run.
  if (_saveDataService && !_firstPurchaseTracked) TrackFirstPurchase(order);
}

void IAPController::TrackFirstPurchase(const sdk::Order& order) {
  if (_firstPurchaseTracked) {
    Log::Info(AttributionPrefix() + "First purchase already tracked");
    return;
  }
  AnalyticEvents::AttributionTracker::TrackFirstPurchase();
  const std::string productId = FirstProductId(order);
  if (!productId.empty()) {
    if (_analyticEventsService)
      _analyticEventsService->LogEvent(
          Names::PURCHASE_CONTEXT_FIRST_PURCHASE,
          {{Names::PURCHASE_CONTEXT_PARAM_PRODUCT_ID, productId},
           {Names::PURCHASE_CONTEXT_PARAM_SESSION_NUMBER, _sessionService ? _sessionService->SessionNumber() : 0},
           {Names::PURCHASE_CONTEXT_PARAM_DAYS_SINCE_INSTALL,
            _sessionService ? _sessionService->DaysSinceInstall() : 0}});
    Log::Info(AttributionPrefix() + "First purchase event sent");
  } else {
    Log::Warning("[IAP] Skip first purchase analytic context because purchased product info is missing");
  }
  // Set even when the context event was skipped for lack of product info, because the attribution
  // call above has already been made and must not be repeated for the next purchase.
  _firstPurchaseTracked = true;
  Services::SaveFirstPurchaseTracked(*_saveDataService, true);
}

// A cancelled purchase and a failed one raise different events, and one failed order raises
// exactly one of them. Without a product id it raises neither, since listeners are told which
// product it concerns, but the purchasing state is still lowered.
void IAPController::OnPurchaseFailed(const sdk::FailedOrder& failed) {
  const std::string productId = FirstProductId(failed.order);
  if (productId.empty()) {
    Log::Info("$Purchase failed, but no product info available");
    FirePurchasing(false);
    return;
  }
  const std::string reason(sdk::PurchaseFailureReasonName(failed.reason));
  if (failed.reason == sdk::PurchaseFailureReason::UserCancelled)
    PurchaseCancelled.Invoke(productId);
  else
    PurchaseFailed.Invoke(productId, reason);
  FirePurchasing(false);
  Log::InfoFormat("Purchase failed: Product: {0}. Reason: {1}. Messege: {2}", productId, reason, failed.details);
}

// Nothing is granted or noted for a deferred order. Its reward depends on the store delivering it
// later as a pending one.
void IAPController::OnPurchaseDeferred(const sdk::Order& order) {
  FirePurchasing(false);
  Log::InfoFormat("[IAP] Purchase deferred for product: {0}", OrderText(order));
}

// An empty id never counts as granted, because it could belong to any order.
bool IAPController::IsGranted(const std::string& orderId) const {
  return !orderId.empty() && std::find(_granted.OrderIds.begin(), _granted.OrderIds.end(), orderId) !=
                                 _granted.OrderIds.end();
}

// Callers check IsGranted first, so duplicates are not looked for here. New ids go to the end and
// the oldest are cut from the front: with 101 ids and a limit of 100, the range from begin to end
// minus 100 holds just the first one. Only ids still in the list can be recognised when an order
// comes again.
void IAPController::NoteGranted(const std::string& orderId) {
  _granted.OrderIds.push_back(orderId);
  const size_t max = SaveWrappers::GrantedOrdersData::MaxOrderIds;
  if (_granted.OrderIds.size() > max)
    _granted.OrderIds.erase(_granted.OrderIds.begin(), _granted.OrderIds.end() - static_cast<std::ptrdiff_t>(max));
  if (_saveDataService) Services::SaveGrantedOrders(*_saveDataService, _granted);
}

// ---- grants ---------------------------------------------------------------------------------

void IAPController::GrantReward(const Configs::IAPProductConfig& product, const std::string& orderId) {
  using Configs::RewardType;
  // Runs as the Execute step of an exchange, so the changes made here are saved together with the
  // note of the order. Kinds with an owned state test it first, so granting them twice changes
  // nothing. Auto-clicker time, tickets and business slots are given on every call, and only the
  // caller's checks prevent a repeat.
  switch (product.Type) {
    case RewardType::AutoClicker:
      // The config holds minutes and the signal carries seconds, so 30 minutes are sent as 1800.
      if (const auto* p = As<Configs::IAPAutoclickerConfig>(product))
        SignalBus<SignalArgs<int>>::Fire(SignalNames::IN_APP_AUTOCLICK_BOUGHT, SignalArgs<int>(p->DurationMinutes * 60));
      break;
    case RewardType::RewardAdSkips:
      if (const auto* p = As<Configs::IAPRewardAdSkipsConfig>(product); p && _wallet)
        _wallet->ChangeTickets(p->SkipsAmount);
      break;
    case RewardType::NoAds:
      if (_noAdsState && !_noAdsState->IsPurchased()) {
        _noAdsState->MarkAsPurchased();
        Log::Info("No Ads Rewarded");
      }
      break;
    case RewardType::PermanentBoost:
      // The id is compared twice. The first test leaves the switch if this boost is already
      // active. The second checks that SaveBoost really took the new one, so the signal is not
      // sent for a boost that was not stored. A BoostValue of 50 is sent as 0.5.
      if (const auto* p = As<Configs::IAPPermanentBoostsConfig>(product); p && _permanentBoostState) {
        if (_permanentBoostState->PermanentBoostId() == p->AndroidProductId) break;
        _permanentBoostState->SaveBoost(*p);
        if (_permanentBoostState->PermanentBoostId() == p->AndroidProductId)
          SignalBus<SignalArgs<float, std::string>>::Fire(
              SignalNames::PERMANENT_BOOST_PURCHASED,
              SignalArgs<float, std::string>(static_cast<float>(p->BoostValue) / 100.0f, _permanentBoostState->ImagePath()));
      }
      break;
    case RewardType::BusinessSlot:
      SignalBus<EventArgs>::Fire(SignalNames::IN_APP_BUSINESS_SLOT_BOUGHT);
      break;
    case RewardType::StarterPack:
      if (_starterPackState && !_starterPackState->IsPurchased()) {
        // The pack is looked up again because the coroutine needs shared ownership, which the
        // product reference cannot give. If the result is a different product, the case ends
        // before anything is marked as owned or owed.
        auto pack = StarterPackConfig();
        if (!pack || pack->AndroidProductId != product.AndroidProductId) break;
        // The owned state and the debt of its contents are saved with the order's grant, before
        // the wait.
        _starterPackState->MarkAsPurchased();
        // The debt has to be set before the save below and before the coroutine starts. Saved
        // without it, a stop during the wait would leave a pack that is owned but whose contents
        // never arrive.
        _granted.IsStarterPackOwed = true;
        _granted.StarterPackOrderId = orderId;
        if (_saveDataService) Services::SaveGrantedOrders(*_saveDataService, _granted);
        StartCoroutine(DeliverStarterPack(std::move(pack)));
      }
      break;
    case RewardType::Specialist:
      // TryAddSpecialist does the ownership test and the saving in one call, so the signal goes
      // out only when the specialist was really added. A BoostValue of 25 is sent as 0.25.
      if (const auto* p = As<Configs::IAPSpecialistsConfig>(product); p && _specialistsState &&
                                                                     _specialistsState->TryAddSpecialist(p->Specialist))
        SignalBus<SignalArgs<Configs::SpecialistType, float>>::Fire(
            SignalNames::SPECIALIST_PURCHASED,
            SignalArgs<Configs::SpecialistType, float>(p->Specialist, static_cast<float>(p->BoostValue) / 100.0f));
      break;
  }
}

// Started by Start for an old debt and by GrantReward for a new purchase; the flag lets only one
// delivery run at a time. The pack is taken by value, so the coroutine's own frame keeps it alive
// during the wait.
engine::Routine IAPController::DeliverStarterPack(std::shared_ptr<const Configs::IAPStarterPackConfig> pack) {
  if (_deliveringStarterPack) co_return;
  _deliveringStarterPack = true;
  co_await engine::WaitFrames{StarterPackDelayFrames};
  // The contents (the business is created by the signal's handler) and the cleared debt reach the
  // disk together.
  Exchanges::ExchangeRunner(_saveDataService, _wallet)
      .Run({.Kind = "starter_pack",
            .Money = {Services::MoneyMovementCatalog::Immediate(
                pack->MoneyAmount, Services::MoneyMovementCatalog::TypeReward,
                Services::MoneyMovementCatalog::StarterPack(pack->AndroidProductId))},
            .Tickets = pack->SkipsAmount,
            .Execute =
                [&] {
                  // Money and tickets are handed to the runner as amounts, while the business
                  // comes from the signal's handler. The debt is cleared in memory here because
                  // the Save step writes _granted afterwards. If it were still set at that point,
                  // the next start would deliver everything again.
                  FirePurchasing(false);
                  SignalBus<SignalArgs<std::string, std::string, int>>::Fire(
                      SignalNames::STARTER_PACK_PURCHASED,
                      SignalArgs<std::string, std::string, int>(pack->StarterBusiness, pack->StarterBusinessName,
                                                                pack->StarterBusinessIdForStars));
                  _granted.IsStarterPackOwed = false;
                  _granted.StarterPackOrderId.clear();
                },
            .Save =
                [&] {
                  if (_saveDataService) Services::SaveGrantedOrders(*_saveDataService, _granted);
                }});
  _deliveringStarterPack = false;
  // The list is emptied before the loop, so an order added while these are being confirmed is
  // neither lost nor disturbs the iteration. After a restart the list is empty, and a redelivered
  // order is confirmed by OnPurchasePending instead.
  for (const sdk::Order& order : std::exchange(_awaitingDelivery, {})) Confirm(order);
}

// ---- entitlements and restore ---------------------------------------------------------------

void IAPController::CheckEntitlements() {
  // Sends one request per store product; each answer comes separately to OnCheckEntitlement.
  // Repeating the check is harmless, because products already owned are skipped there.
  if (!_storeController) return;
  for (const sdk::StoreProduct& product : _storeController->GetProducts()) _storeController->CheckEntitlement(product);
}

// The flag is set in memory, so OnPurchasesFetched does not depend on the tutorial's save having
// been written. If purchases are not fetched yet, nothing is checked here and that handler does it
// later.
void IAPController::SignalBus_TutorialEnded() {
  _isTutorialFinished = true;
  RegisterEntitlementHandler();
  if (_purchasesFetched) CheckEntitlements();
}

// For boosts only the one saved now counts as owned. An entitlement to a different boost therefore
// goes on to GrantReward, where SaveBoost decides whether it replaces the current one. Kinds
// without an owned state fall to the default, and OnCheckEntitlement turns them away before
// asking.
bool IAPController::IsOwned(const Configs::IAPProductConfig& product) const {
  switch (product.Type) {
    case Configs::RewardType::NoAds: return IsNoAdsPurchased();
    case Configs::RewardType::PermanentBoost:
      return _permanentBoostState && _permanentBoostState->PermanentBoostId() == product.AndroidProductId;
    case Configs::RewardType::StarterPack: return IsStarterPackPurchased();
    case Configs::RewardType::Specialist: {
      const auto* p = As<Configs::IAPSpecialistsConfig>(product);
      return p && _specialistsState && _specialistsState->IsPurchased(p->Specialist);
    }
    default: return false;
  }
}

void IAPController::OnCheckEntitlement(const sdk::Entitlement& entitlement) {
  if (entitlement.status != sdk::EntitlementStatus::FullyEntitled) return;
  const std::string& productId = entitlement.product.definition.id;
  const Configs::IAPProductConfig* product = FindProduct(productId);
  if (!product) {
    Log::Warning("[IAP] No config found for restored product: " + productId);
    return;
  }
  using Configs::RewardType;
  const RewardType type = product->Type;
  if (!HasOwnedState(type)) {
    // Without an owned state there is no telling whether it was granted already.
    Log::Info("[IAP] Product " + productId + " has no owned state; an entitlement does not grant it");
    return;
  }
  if (IsOwned(*product)) {
    Log::Info("[IAP] Product " + productId + " already granted, skipping.");
    return;
  }
  // No order id is passed, so a restored starter pack owes its contents but has no order to
  // confirm afterwards. ReportPurchase is bypassed too, which keeps restored products out of the
  // purchase analytics.
  Exchanges::ExchangeRunner(_saveDataService, _wallet)
      .Run({.Kind = "store_restore", .Execute = [&] { GrantReward(*product); }});
  if (type == RewardType::Specialist) PurchaseCompleted.Invoke(product->AndroidProductId);
  Log::Info("[IAP] Restored and rewarded product: " + productId);
}

// The callback may be empty. Without a store controller it is called with false before this method
// returns; otherwise it runs when the store answers. If this controller is gone by then, the
// answer is dropped and the callback is not called, so a caller must not wait for it without end.
void IAPController::RestoreAllPurchases(std::function<void(bool)> callback) {
  if (!_storeController) {
    Log::Warning("[IAP] Restore failed: the store is not initialised");
    if (callback) callback(false);
    return;
  }
  _storeController->RestoreTransactions(
      [self = engine::Ref<IAPController>(this), callback = std::move(callback)](bool success, const std::string& error) {
        if (!self.get()) return;
        if (success)
          Log::Info("[IAP] All purchases restored");
        else
          Log::Warning("[IAP] Restore failed: " + error);
        if (callback) callback(success);
      });
}

}  // namespace IAP

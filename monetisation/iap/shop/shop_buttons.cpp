/*
 * Turns a product configuration and the store's answers into what a shop button shows and whether
 * it can be pressed. Awake subscribes to the controller in the loading state; a price, pulled by
 * InitPrice or pushed by the status event, goes through ApplyPrice to UpdateButtonState, which
 * asks the virtual State() and runs the matching setter. The kinds ask the base State() first,
 * then add their own rule. A click starts a purchase, and the completion event leads back to
 * UpdateButtonState. Construct has to run before Awake, because the subscriptions need the
 * controller it resolves.
 */
#include "monetisation/iap/shop/shop_buttons.h"

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "core/time/time_service.h"
#include "economy/business_slots.h"
#include "monetisation/iap/iap_controller.h"
#include "monetisation/iap/purchase_states.h"
#include "monetisation/iap/shop/special_offer_timer.h"
#include "platform/localization/localization.h"
#include "platform/text/number_format.h"

namespace IAP::UI::ShopButtons {

using Configs::RewardType;

namespace {

std::string Localized(std::string_view key) { return loc::Localization::Current().GetText(key); }

void SetText(const engine::Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.get()) t->SetText(text);
}

// These strings are reported with the item-viewed event, so renaming one changes the reported
// data. With no default case, a value outside the listed kinds falls through to "unknown".
std::string ItemType(RewardType type) {
  switch (type) {
    case RewardType::AutoClicker: return "boost_clicker";
    case RewardType::RewardAdSkips: return "tickets";
    case RewardType::NoAds: return "no_ads";
    case RewardType::PermanentBoost: return "premium_card";
    case RewardType::BusinessSlot: return "business_slot";
    case RewardType::StarterPack: return "starter_pack";
    case RewardType::Specialist: return "specialist";
  }
  return "unknown";
}

std::string SpecialistName(Configs::SpecialistType type) {
  switch (type) {
    case Configs::SpecialistType::Mechanic: return "mechanic";
    case Configs::SpecialistType::Medic: return "medic";
    case Configs::SpecialistType::Logistician: return "logistician";
    case Configs::SpecialistType::Engineer: return "engineer";
    case Configs::SpecialistType::BusinessAnalyst: return "businessanalyst";
  }
  return "unknown";
}

// The concrete configuration class decides the id here, while ItemType goes by the Type field. A
// ticket pack with a SkipsAmount of 10 gives "tickets_10"; a configuration that matches none of
// the casts reports its Android product id.
std::string ItemId(const Configs::IAPProductConfig& config) {
  if (auto* card = dynamic_cast<const Configs::IAPPermanentBoostsConfig*>(&config)) {
    switch (card->BoostType) {
      case Configs::PermanentBoostType::Gold: return "gold_card";
      case Configs::PermanentBoostType::Platinum: return "platinum_card";
      case Configs::PermanentBoostType::Black: return "black_card";
    }
    return "unknown";
  }
  if (auto* tickets = dynamic_cast<const Configs::IAPRewardAdSkipsConfig*>(&config))
    return "tickets_" + std::to_string(tickets->SkipsAmount);
  if (dynamic_cast<const Configs::IAPStarterPackConfig*>(&config)) return "starter_pack";
  if (auto* specialist = dynamic_cast<const Configs::IAPSpecialistsConfig*>(&config))
    return SpecialistName(specialist->Specialist);
  if (auto* slots = dynamic_cast<const Configs::IAPBusinessSlotsConfig*>(&config))
    return "business_slots_" + std::to_string(slots->BusinessSlotsAmount);
  return config.AndroidProductId;
}

}  // namespace

// ---- base ----

void IAPButtonBase::Construct(di::Container& container) {
  // Any of these may stay null, so the code below checks each one before using it.
  _iAPController = container.TryResolve<IAPController>();
  _timeService = container.TryResolve<Services::TimeService>();
  _analyticService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<Services::SessionService>();
}

const std::string& IAPButtonBase::ProductId() const {
  // The id is returned by reference, so the case without a configuration needs a string that
  // outlives the call; a local one would dangle.
  static const std::string kNone;
  return _productConfig ? _productConfig->AndroidProductId : kNone;
}

// InitializeButton is virtual, so a kind's own setup runs here as well. Without a controller the
// button stays in the loading state, as nothing can bring it a price.
void IAPButtonBase::Awake() {
  InitializeButton();
  SetLoadingState();
  if (!_iAPController) return;
  // The event carries a product id, and the comparison keeps this button from showing another
  // product's price.
  _statusChangedId = _iAPController->IAPStatusChanged.Add([this](const std::string& id, const std::string& price) {
    if (id == ProductId()) ApplyPrice(price);
  });
  _purchaseCompletedId =
      _iAPController->PurchaseCompleted.Add([this](const std::string& id) { IAPController_PurchaseCompleted(id); });
  _initializedId = _iAPController->IAPInitialized.Add([this] { InitPrice(); });
  // Tells OnDestroy that the three ids above belong to real registrations.
  _subscribed = true;
}

// The store may have become ready before this button subscribed, in which case the event was
// missed; pulling the price at each enable covers that.
void IAPButtonBase::OnEnable() {
  if (_iAPController && _iAPController->IsInitialized())
    InitPrice();
  else
    SetLoadingState();
}

void IAPButtonBase::OnDestroy() {
  // InitializeButton registers this one with or without a controller, so it is removed ahead of
  // the guard. All these callbacks capture this, and one left behind would run on a destroyed
  // button.
  loc::Localization::Current().LanguageChanged().Remove(_languageChangedId);
  if (!_subscribed || !_iAPController) return;
  _iAPController->IAPStatusChanged.Remove(_statusChangedId);
  _iAPController->PurchaseCompleted.Remove(_purchaseCompletedId);
  _iAPController->IAPInitialized.Remove(_initializedId);
}

// The listeners call virtual methods, so a kind's overrides take effect without registering again.
// No price has arrived yet at Awake, so the closing UpdateButtonState shows the loading state.
void IAPButtonBase::InitializeButton() {
  _languageChangedId = loc::Localization::Current().LanguageChanged().Add([this] { UpdateLocalization(); });
  _button = GetComponent<ui::Button>();
  if (ui::Button* button = _button.get()) button->onClick.AddListener([this] { Button_Clicked(); });
  UpdateButtonState();
}

void IAPButtonBase::SetLoadingState() {
  SetInteractable(false);
  SetPriceText(Localized("ShopScreen.Product.Price.Loading"));
}

void IAPButtonBase::InitPrice() {
  if (!_iAPController || !_iAPController->IsInitialized()) return;
  // A missing or empty price puts the button back into its loading state instead of reaching
  // ApplyPrice.
  const std::optional<std::string> price = _iAPController->GetProductPrice(ProductId());
  if (!price || price->empty()) {
    SetLoadingState();
    return;
  }
  ApplyPrice(*price);
}

// The flag has to be set before UpdateButtonState, which would otherwise return to the loading
// state. The price is written before the state is applied, so a state that sets no text, such as
// No Ads when unavailable but not owned, leaves the price visible.
void IAPButtonBase::ApplyPrice(const std::string& price) {
  isInitialized = true;
  _priceText = price;
  SetPriceText(price);
  UpdateButtonState();
}

void IAPButtonBase::UpdateButtonState() {
  // Without a price there is nothing to sell or show yet, whatever the kind would say.
  if (!isInitialized) {
    SetLoadingState();
    return;
  }
  // Both the question and the three setters are virtual: a kind can change the rule, the look, or
  // both.
  switch (State()) {
    case ButtonState::Unavaible: SetUnavaibleState(); break;
    case ButtonState::Avaible: SetAvaibleState(); break;
    case ButtonState::Purchased: SetPurchasedState(); break;
  }
}

// The part of the rule shared by the kinds: a price is known and, for a special offer, no cooldown
// is running. Overrides treat Unavaible from here as final, so a cooldown outranks a product's own
// availability. A special offer without a timer counts as available.
IAPButtonBase::ButtonState IAPButtonBase::State() const {
  if (!isInitialized) return ButtonState::Unavaible;
  if (_isSpecialOffer) {
    const SpecialOfferTimer* timer = _specialOfferTimer.get();
    return timer && timer->IsWorking() ? ButtonState::Unavaible : ButtonState::Avaible;
  }
  return ButtonState::Avaible;
}

void IAPButtonBase::SetPriceText(const std::string& text) { SetText(_productPriceText, text); }

void IAPButtonBase::SetInteractable(bool interactable) {
  if (ui::Button* button = _button.get()) button->SetInteractable(interactable);
}

void IAPButtonBase::SetUnavaibleState() {
  SetInteractable(false);
  SetPriceText(Localized("ShopScreen.Product.Price.SoldOut"));
}

void IAPButtonBase::SetAvaibleState() {
  SetInteractable(true);
  // The label may still hold a loading, sold-out or purchased text, so the price is written again:
  // the controller's current one, or the last one ApplyPrice kept when the controller gives none.
  std::optional<std::string> price;
  if (_iAPController) price = _iAPController->GetProductPrice(ProductId());
  SetPriceText(price && !price->empty() ? *price : _priceText);
}

void IAPButtonBase::SetPurchasedState() {
  SetInteractable(false);
  SetPriceText(Localized("ShopScreen.Product.Price.Purchased"));
}

// The state texts are localized: they follow the language.
void IAPButtonBase::UpdateLocalization() { UpdateButtonState(); }

// Without a special-offer configuration the cooldown is 0 hours, so a purchase made now leaves the
// timer 0 seconds and it ends at once.
int IAPButtonBase::SpecialOfferCooldown() const {
  const auto* offer = ConfigAs<Configs::IAPSpecialOfferConfig>();
  return offer ? offer->SpecialOfferCooldown : 0;
}

// This sets the timer but does not redraw the button, which takes up the new state at its next
// UpdateButtonState.
void IAPButtonBase::LoadSpecialOfferBuyTime(int64_t unixSeconds) {
  if (SpecialOfferTimer* timer = _specialOfferTimer.get())
    timer->SetBuyTime(base::DateTime::FromUnixSeconds(unixSeconds), SpecialOfferCooldown());
}

// Called for every completed purchase, whichever product it was. The cooldown starts just for this
// button's own special offer, but the state is refreshed each time, because another purchase can
// change what is owned or available: a different premium card becoming the active one, for
// example.
void IAPButtonBase::IAPController_PurchaseCompleted(const std::string& productId) {
  if (productId == ProductId() && _isSpecialOffer && _timeService) {
    // One clock reading serves both the timer and the listeners, so they agree on the buy time.
    // The timer is set first: listeners, and the refresh below, then already see the cooldown.
    const base::DateTime now = _timeService->CurrentTime();
    if (SpecialOfferTimer* timer = _specialOfferTimer.get()) timer->SetBuyTime(now, SpecialOfferCooldown());
    PurchaseCompleted.Invoke(*this, now);
  }
  UpdateButtonState();
}

void IAPButtonBase::SendItemViewed() {
  // Reporting is optional: when something it needs is missing the event is dropped, and the click
  // carries on to the purchase.
  if (!_analyticService || !_sessionService || !_iAPController || !_productConfig) return;
  namespace N = AnalyticEvents;
  const sdk::StoreProduct* product = _iAPController->GetStoreProduct(ProductId());
  // A product without store metadata is still reported, with a price of 0.
  const float price = product && product->hasMetadata ? static_cast<float>(product->metadata.localizedPrice) : 0.0f;
  _analyticService->LogEvent(N::AnalyticEventNames::SHOP_ITEM_VIEWED,
                             {{N::AnalyticEventNames::SHOP_ITEM_VIEWED_PARAM_ITEM_TYPE, ItemType(_productConfig->Type)},
                              {N::AnalyticEventNames::SHOP_ITEM_VIEWED_PARAM_ITEM_ID, ItemId(*_productConfig)},
                              {N::AnalyticEventNames::SHOP_ITEM_VIEWED_PARAM_PRICE, price},
                              {N::AnalyticEventNames::SHOP_ITEM_VIEWED_PARAM_SESSION_NUMBER,
                               static_cast<int32_t>(_sessionService->SessionNumber())},
                              {N::AnalyticEventNames::SHOP_ITEM_VIEWED_PARAM_DAYS_SINCE_INSTALL,
                               static_cast<int32_t>(_sessionService->DaysSinceInstall())}});
}

// The view is logged before the purchase starts, and the signal is fired once PurchaseProduct has
// returned. Without a controller neither the purchase nor the signal happens.
void IAPButtonBase::Button_Clicked() {
  SendItemViewed();
  if (!_iAPController) return;
  _iAPController->PurchaseProduct(ProductId());
  SignalBusLogic::SignalBus<SignalBusLogic::SignalArgs<bool>>::Fire(SignalBusLogic::SignalNames::INAPP_IS_PURCHAISING,
                                                                    SignalBusLogic::SignalArgs<bool>(true));
}

// ---- auto-clicker ----

IAPButtonBase::ButtonState IAPButtonAutoclicker::State() const {
  // Asking the base first means that a missing price or a running cooldown settles the answer
  // before the controller's rule is consulted.
  if (IAPButtonBase::State() == ButtonState::Unavaible) return ButtonState::Unavaible;
  return _iAPController && _iAPController->IsAutoClickerAvailable() ? ButtonState::Avaible : ButtonState::Unavaible;
}

// The base setup ends in UpdateButtonState, not UpdateLocalization, so the duration needs this
// first fill. Later language changes reach it through the base's listener.
void IAPButtonAutoclicker::InitializeButton() {
  IAPButtonBase::InitializeButton();
  UpdateLocalization();
}

void IAPButtonAutoclicker::UpdateLocalization() {
  IAPButtonBase::UpdateLocalization();
  if (const auto* config = ConfigAs<Configs::IAPAutoclickerConfig>())
    SetText(_durationText, loc::Localization::Current().GetText("ShopScreen.Product.Autoclicker.Duration",
                                                                 config->DurationMinutes));
}

// ---- business slots ----

void IAPButtonBusinessSlot::Construct(di::Container& container) {
  IAPButtonBase::Construct(container);
  _companies = container.TryResolve<Companies::IBusinessSlots>();
}

IAPButtonBase::ButtonState IAPButtonBusinessSlot::State() const {
  if (IAPButtonBase::State() == ButtonState::Unavaible) return ButtonState::Unavaible;
  return _iAPController && _iAPController->IsBusinessSlotsAvailable() ? ButtonState::Avaible : ButtonState::Unavaible;
}

// Logs how many slots were free at the click, then hands over to the common purchase path: a
// maximum of 5 with 3 businesses reports 2.
void IAPButtonBusinessSlot::Button_Clicked() {
  if (_analyticService && _companies) {
    namespace N = AnalyticEvents;
    _analyticService->LogEvent(
        N::AnalyticEventNames::CLICK_BUY_MORE_SLOTS,
        {{N::AnalyticEventNames::CLICK_BUY_MORE_SLOTS_PARAM_FREE_SLOTS,
          static_cast<int32_t>(_companies->MaxNumberOfBusinesses() - _companies->NumberOfBusinesses())}});
  }
  IAPButtonBase::Button_Clicked();
}

void IAPButtonBusinessSlot::IAPController_PurchaseCompleted(const std::string& productId) {
  // The base goes first, so the cooldown and the button's state are settled before the popup is
  // hidden.
  IAPButtonBase::IAPController_PurchaseCompleted(productId);
  if (engine::GameObject* popup = _popup.get()) popup->SetActive(false);
}

// ---- No Ads ----

IAPButtonBase::ButtonState IAPButtonNoAds::State() const {
  if (IAPButtonBase::State() == ButtonState::Unavaible) return ButtonState::Unavaible;
  // Ownership gives Unavaible here, not Purchased, so the "purchased" text is chosen in
  // SetUnavaibleState.
  return _iAPController && _iAPController->IsNoAdsAvailable() && !_iAPController->IsNoAdsPurchased()
             ? ButtonState::Avaible
             : ButtonState::Unavaible;
}

void IAPButtonNoAds::InitializeButton() {
  IAPButtonBase::InitializeButton();
  SetText(_descriptionText, Localized("ShopScreen.Product.NoAds.Duration"));
}

// Owned shows as purchased; otherwise the price stays, but nothing unavailable is sold.
void IAPButtonNoAds::SetUnavaibleState() {
  // The base version is not called, because it would write the sold-out text over the price.
  SetInteractable(false);
  if (_iAPController && _iAPController->IsNoAdsPurchased())
    SetPriceText(Localized("ShopScreen.Product.Price.Purchased"));
}

// ---- premium cards ----

void IAPButtonPermanentBoost::Construct(di::Container& container) {
  IAPButtonBase::Construct(container);
  // Holds which premium card is active and which others can be bought; State() depends on it.
  _boostState = container.TryResolve<IAPPermanentBoostState>();
}

IAPButtonBase::ButtonState IAPButtonPermanentBoost::State() const {
  if (IAPButtonBase::State() == ButtonState::Unavaible) return ButtonState::Unavaible;
  if (!_boostState) return ButtonState::Unavaible;
  // The active card is recognised by its id before availability is asked, so it shows as purchased
  // whatever IsBoostAvailable says of it.
  if (ProductId() == _boostState->PermanentBoostId()) return ButtonState::Purchased;
  return _boostState->IsBoostAvailable(ProductId()) ? ButtonState::Avaible : ButtonState::Unavaible;
}

void IAPButtonPermanentBoost::InitializeButton() {
  IAPButtonBase::InitializeButton();
  UpdateLocalization();
}

// Both marks change together. Each of the three setters calls this, so a mark shown for a formerly
// active card does not linger.
void IAPButtonPermanentBoost::ShowCheckMarks(bool shown) {
  if (ui::Image* mark = _checkMarkTap.get()) mark->gameObject().SetActive(shown);
  if (ui::Image* mark = _chackMarkIncome.get()) mark->gameObject().SetActive(shown);
}

void IAPButtonPermanentBoost::SetUnavaibleState() {
  IAPButtonBase::SetUnavaibleState();
  ShowCheckMarks(false);
}

void IAPButtonPermanentBoost::SetAvaibleState() {
  IAPButtonBase::SetAvaibleState();
  ShowCheckMarks(false);
}

void IAPButtonPermanentBoost::SetPurchasedState() {
  IAPButtonBase::SetPurchasedState();
  ShowCheckMarks(true);
}

// One BoostValue feeds both lines: 25 gives "+25%" followed by the localized tap or income text.
// Without a premium-card configuration just the state text is refreshed.
void IAPButtonPermanentBoost::UpdateLocalization() {
  IAPButtonBase::UpdateLocalization();
  const auto* config = ConfigAs<Configs::IAPPermanentBoostsConfig>();
  if (!config) return;
  SetText(_tapBonusText, base::StrFormat("+{0}% {1}", config->BoostValue, Localized("ShopScreen.Product.PremiumCards.TapBonus")));
  SetText(_incomeBonusText,
          base::StrFormat("+{0}% {1}", config->BoostValue, Localized("ShopScreen.Product.PremiumCards.IncomeBonus")));
}

// ---- ticket packs ----

IAPButtonBase::ButtonState IAPButtonRewardAdSkips::State() const {
  if (IAPButtonBase::State() == ButtonState::Unavaible) return ButtonState::Unavaible;
  return _iAPController && _iAPController->IsRewardAdSkipAvailable() ? ButtonState::Avaible : ButtonState::Unavaible;
}

void IAPButtonRewardAdSkips::InitializeButton() {
  IAPButtonBase::InitializeButton();
  UpdateLocalization();
}

void IAPButtonRewardAdSkips::UpdateLocalization() {
  IAPButtonBase::UpdateLocalization();
  // A pack of 10 reads "10" followed by the localized suffix.
  if (const auto* config = ConfigAs<Configs::IAPRewardAdSkipsConfig>())
    SetText(_skipsAmount,
            base::StrFormat("{0} {1}", config->SkipsAmount, Localized("ShopScreen.Product.Ticket.TicketsSuffix")));
}

// ---- specialists ----

void IAPButtonSpecialist::Construct(di::Container& container) {
  IAPButtonBase::Construct(container);
  _specialistsState = container.TryResolve<IAPSpecialistsState>();
}

Configs::SpecialistType IAPButtonSpecialist::Specialist() const {
  const auto* config = ConfigAs<Configs::IAPSpecialistsConfig>();
  return config ? config->Specialist : Configs::SpecialistType::Mechanic;
}

IAPButtonBase::ButtonState IAPButtonSpecialist::State() const {
  if (IAPButtonBase::State() == ButtonState::Unavaible) return ButtonState::Unavaible;
  // Ownership is looked up by specialist, not by product id, so two products with the same
  // specialist would both show as purchased.
  return _specialistsState && _specialistsState->IsPurchased(Specialist()) ? ButtonState::Purchased
                                                                            : ButtonState::Avaible;
}

// ---- starter pack ----

void IAPButtonStarterPack::Construct(di::Container& container) {
  IAPButtonBase::Construct(container);
  _myCompanies = container.TryResolve<Companies::IBusinessSlots>();
}

IAPButtonBase::ButtonState IAPButtonStarterPack::State() const {
  if (IAPButtonBase::State() == ButtonState::Unavaible) return ButtonState::Unavaible;
  // An owned pack also ends as Unavaible; SetUnavaibleState tells the cases apart by asking about
  // ownership again.
  if (!_iAPController || !_iAPController->IsStarterPackAvailable() || _iAPController->IsStarterPackPurchased())
    return ButtonState::Unavaible;
  // The pack gives a business, which needs a free slot.
  return _myCompanies && _myCompanies->BusinessSlotsAvailable() ? ButtonState::Avaible : ButtonState::Unavaible;
}

void IAPButtonStarterPack::InitializeButton() {
  IAPButtonBase::InitializeButton();
  // Both amounts come from the configuration; without a starter-pack configuration the label keeps
  // the text it had.
  if (const auto* config = ConfigAs<Configs::IAPStarterPackConfig>())
    SetText(_descriptionText, loc::Localization::Current().GetText("ShopScreen.Product.StarterPack.Description",
                                                                    config->SkipsAmount,
                                                                    text::Format(config->MoneyAmount, "0,0.")));
}

// Replaces the base version, since the pack has two texts for this state: sold out once owned,
// otherwise the one about buying a business slot. It therefore has to disable the button itself.
void IAPButtonStarterPack::SetUnavaibleState() {
  SetPriceText(Localized(_iAPController && _iAPController->IsStarterPackPurchased()
                             ? "ShopScreen.Product.Price.SoldOut"
                             : "ShopScreen.Product.Price.BuyBusinessSlot"));
  SetInteractable(false);
}

}  // namespace IAP::UI::ShopButtons

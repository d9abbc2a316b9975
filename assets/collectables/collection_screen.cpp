/*
 * Builds a card for each catalog item and moves those cards between a market list and an owned
 * list as they are bought, sold or restored. Awake makes the cards and Start then loads the save,
 * because restoring finds cards by the ids given at creation. A purchase or sale runs payment,
 * list move, signals and analytics, and ends in a joint write of collection and wallet. Counts and
 * value are worked out from the owned list and the catalog whenever they are needed, so they must
 * be asked for after a move.
 */
#include "assets/collectables/collection_screen.h"

#include <algorithm>
#include <set>

#include "assets/collectables/collection_save.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/analytics/analytic_string_formatter.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "core/time/time_service.h"
#include "economy/income/income.h"
#include "economy/passive_income/asset_income.h"
#include "economy/portfolio_income.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Screens {

namespace SignalNames = SignalBusLogic::SignalNames;
using AnalyticEvents::AnalyticEventNames;
using AnalyticEvents::AnalyticStringFormatter;
using GameConfigs::ItemCategory;
using Items::CollectableItem;
using Services::MoneyMovementCatalog;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

namespace {

constexpr const char* kPurchasedEvent = "collection_item_purchased";
constexpr const char* kSellEvent = "collection_item_sell";
constexpr const char* kViewedEvent = "collection_item_viewed";
constexpr const char* kCompletedEvent = "collection_completed";
constexpr const char* kParamCollectionName = "collection_name";
constexpr const char* kParamPrice = "price";
constexpr const char* kParamItemName = "item_name";
constexpr const char* kParamCollectedAfter = "items_collected_after";
constexpr const char* kParamItemsTotal = "items_total";
constexpr const char* kParamTimeToComplete = "time_to_complete_days";
constexpr const char* kParamSessionNumber = "session_number";
constexpr const char* kParamDaysSinceInstall = "days_since_install";
constexpr const char* kTitleKey = "Luxe.Collections.{0}";
// The inactive tab's text; the active one's is black.
constexpr engine::Color kInactiveTextColor = engine::Color::FromRgba8(0x8E, 0x8E, 0x93);
constexpr engine::Color kActiveTextColor = engine::Color::FromRgba8(0, 0, 0);

// The order of the counts the hub receives.
constexpr ItemCategory kCountedCategories[] = {
    ItemCategory::Coin,   ItemCategory::Painting,  ItemCategory::UniqueItems,         ItemCategory::Jewels,
    ItemCategory::Stamps, ItemCategory::Motorbike, ItemCategory::ScientificArtifacts, ItemCategory::Air,
    ItemCategory::WeaponsAndArmor};

// Gives each card its list index as sibling index, so the order on screen follows the price. Cards
// of equal price keep the order they had. The list spans all categories, so hidden cards take up
// indexes too.
void SortByPrice(std::vector<CollectableItem*>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const CollectableItem* a, const CollectableItem* b) { return a->Price < b->Price; });
  for (size_t i = 0; i < list.size(); ++i) list[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
}

bool Contains(const std::vector<CollectableItem*>& list, const CollectableItem* card) {
  return std::find(list.begin(), list.end(), card) != list.end();
}

void Remove(std::vector<CollectableItem*>& list, const CollectableItem* card) {
  list.erase(std::remove(list.begin(), list.end(), card), list.end());
}

// The sign of the amount carries the direction of the money: BuyItem passes the negated price,
// SellItem a positive payout.
Services::MoneyMovementArgs Movement(ItemCategory category, std::string_view operation, double amount) {
  Services::MoneyMovementPart part;
  part.Source = std::string(MoneyMovementCatalog::SourceCollection);
  part.SourceId = MoneyMovementCatalog::Collection(GameConfigs::GetCollectionType(category));
  part.SourceDetail2 = std::string(operation);
  part.SignedAmount = amount;
  return Services::MoneyMovementArgs(part, false);
}

}  // namespace

// The methods below read a null in any of these as that feature being absent: without a wallet
// nothing can be bought, without a save service nothing is written, and an absent income source is
// reported as 0.
void CollectionScreen::Construct(di::Container& c) {
  _container = &c;
  _saveDataService = c.TryResolve<Services::SaveDataService>();
  _timeService = c.TryResolve<Services::TimeService>();
  _sessionService = c.TryResolve<Services::SessionService>();
  _analyticService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _shares = c.TryResolve<Items::IDividendIncome>();
  _property = c.TryResolve<Items::IRentalIncome>();
  _companies = c.TryResolve<IPortfolioIncome>();
  _income = c.TryResolve<::Income>();
  _wallet = c.TryResolve<PlayerWallet>();
  _catalog = c.TryResolve<GameConfigs::CollectableCatalog>();
}

void CollectionScreen::Awake() {
  CreateCards();
  // The listener captures a bare this, so OnDestroy has to remove it before the screen goes away.
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateTitle(); });
}

void CollectionScreen::CreateCards() {
  if (!_catalog || !_container || !_itemTemplate.build) return;
  for (const GameConfigs::CollectableItemsSO& config : _catalog->_itemConfigs) {
    // The id is the item's position in the catalog, and the save file stores these ids. Inserting
    // or reordering catalog entries would hand saved purchases to other cards; appending does not.
    // Three configs get the ids 0, 1 and 2, which are also their indexes in _cards.
    const int id = _itemId++;
    engine::GameObject& row = _container->InstantiatePrefab(_itemTemplate, _shopParent.get());
    row.SetName(_itemTemplate.name + std::to_string(id));  // a path per card, for scripts
    CollectableItem* card = row.GetComponentInChildren<CollectableItem>(true);
    // Every row comes from the same template, so the loop ends after a single warning instead of
    // repeating it for each config.
    if (!card) {
      engine::Log::Warning("[CollectionScreen] the card template holds no card");
      engine::Destroy(&row);
      return;
    }
    card->Initialize(config, *this, id, 0);
    _cards.push_back(card);
    _shopList.push_back(card);
  }
  SortByPrice(_shopList);
}

void CollectionScreen::Start() {
  ShowStoreTab();
  if (ui::Button* button = _storeButton.get())
    button->onClick.AddListener([self = engine::Ref<CollectionScreen>(this)] {
      if (self) self->ShowStoreTab();
    });
  if (ui::Button* button = _collectionButton.get())
    button->onClick.AddListener([self = engine::Ref<CollectionScreen>(this)] {
      if (self) self->ShowCollectionTab();
    });
  LoadBuyedCollectionItems(_saveDataService ? Services::LoadCollectionData(*_saveDataService)
                                            : SaveWrappers::CollectionData{});
  // Set only after the load: a pause or quit before this point would otherwise write the still
  // empty lists over the saved record.
  _isInitialized = true;
}

void CollectionScreen::OnApplicationPause(bool paused) {
  if (paused && _isInitialized) SaveCollection();
}

void CollectionScreen::OnApplicationQuit() {
  if (_isInitialized) SaveCollection();
}

// An id of 0 means no subscription. The time listener takes itself off when it runs, and its id is
// then already 0 here.
void CollectionScreen::OnDestroy() {
  if (_timeLoadedListener != 0 && _timeService) _timeService->CurrentTimeLoaded().Remove(_timeLoadedListener);
  _timeLoadedListener = 0;
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

// ---- Showing

void CollectionScreen::OpenMarket(ItemCategory category) {
  if (engine::GameObject* screen = _screenObject.get()) screen->SetActive(true);
  ShowStoreTab();
  OpenCategory(category);
}

// The category has to be set before the tab is shown, because ShowCollectionTab filters the owned
// cards and names the collection in its event by _currentCategory.
void CollectionScreen::OpenOwned(ItemCategory category) {
  if (engine::GameObject* screen = _screenObject.get()) screen->SetActive(true);
  OpenCategory(category);
  ShowCollectionTab();
}

void CollectionScreen::Hide() {
  if (engine::GameObject* screen = _screenObject.get()) screen->SetActive(false);
  SetTab(true);
  ScrollToTop();
}

bool CollectionScreen::IsShown() const {
  const engine::GameObject* screen = _screenObject.get();
  return screen && screen->activeInHierarchy();
}

// Filters the market list alone. The owned cards are filtered by ShowCollectionTab, which reads
// the category stored here.
void CollectionScreen::OpenCategory(ItemCategory category) {
  _currentCategory = category;
  for (CollectableItem* card : _shopList) card->gameObject().SetActive(card->Category == category);
  UpdateTitle();
  RefreshBuyButtons();
}

// The category's name replaces {0} and the result is itself the localization key, so each category
// needs an entry of its own: a name of "Coin" would look up "Luxe.Collections.Coin".
void CollectionScreen::UpdateTitle() {
  if (ui::Text* title = _titleText.get())
    title->SetText(loc::GetText(base::StrFormat(kTitleKey, std::string(GameConfigs::CategoryName(_currentCategory)))));
}

void CollectionScreen::ShowStoreTab() {
  SetTab(true);
  ScrollToTop();
  RefreshBuyButtons();
}

// Each call logs a view event when the services are there, whether it comes from the tab button or
// from OpenOwned. The cards are filtered on every showing, since purchases and category changes do
// not refilter the owned list.
void CollectionScreen::ShowCollectionTab() {
  SetTab(false);
  ScrollToTop();
  for (CollectableItem* card : _collectionList) card->gameObject().SetActive(card->Category == _currentCategory);
  if (_analyticService && _sessionService)
    _analyticService->LogEvent(kViewedEvent, {{kParamCollectionName, GameConfigs::GetCollectionType(_currentCategory)},
                                              {kParamSessionNumber, _sessionService->SessionNumber()}});
  UpdateTextInCollections();
}

// Switches panels and colors only; scrolling, filtering and analytics are left to the callers. A
// reference the scene did not set skips just its own part.
void CollectionScreen::SetTab(bool store) {
  const auto style = [this](const engine::Ref<ui::Button>& button, const engine::Ref<ui::Text>& text, bool active) {
    if (ui::Button* b = button.get())
      if (auto* image = b->gameObject().GetComponent<ui::Image>()) image->SetColor(active ? _activeTabColor : _inactiveTabColor);
    if (ui::Text* t = text.get()) t->SetColor(active ? kActiveTextColor : kInactiveTextColor);
  };
  style(_storeButton, _storeButtonText, store);
  style(_collectionButton, _collectionButtonText, !store);
  if (engine::GameObject* panel = _storeScreen.get()) panel->SetActive(store);
  if (engine::GameObject* panel = _collectionScreen.get()) panel->SetActive(!store);
}

void CollectionScreen::ScrollToTop() {
  for (const engine::Ref<ui::ScrollRect>* scroll : {&_shopScroll, &_collectionScroll})
    if (ui::ScrollRect* s = scroll->get()) s->SetVerticalNormalizedPosition(1);
}

// Covers the market cards of all categories, hidden ones too, so a card is up to date when its
// category is opened.
void CollectionScreen::RefreshBuyButtons() {
  for (CollectableItem* card : _shopList) card->CheckCanBuy();
}

// A purchase does not call this, because the owned tab works it out again when it is shown; a sale
// happens on that tab and has to.
void CollectionScreen::UpdateTextInCollections() {
  engine::GameObject* text = _textInCollections.get();
  if (!text) return;
  text->SetActive(GetPurchasedItemsCount(_currentCategory) == 0);
}

// ---- Purchase and sale

bool CollectionScreen::CheckCanBuy(float price) const { return _wallet && _wallet->CheckCanBuy(price); }

// Nothing changes unless the payment went through. From there the order matters: the start time
// and the move come first, since the event, the counts and the completion check all read them, and
// the save comes last.
void CollectionScreen::BuyItem(CollectableItem& card) {
  bool bought = false;
  // Contains keeps a card that is already owned from being paid for again. CheckCanBuy is false
  // without a wallet, so the pointer is set by the time Spend is called.
  if (Contains(_shopList, &card) && CheckCanBuy(card.Price))
    bought = _wallet->Spend(Movement(card.Category, MoneyMovementCatalog::TypePurchase, -static_cast<double>(card.Price)));
  if (bought) {
    const std::string key = GameConfigs::GetCollectionType(card.Category);
    // Only the first purchase of a collection sets its start, and selling its items does not clear
    // it. It must exist before CheckCollectionCompleted, which passes over a collection without
    // one.
    if (!HasStartTime(key)) _collectionStartTimes.emplace_back(key, GetCurrentTimeUnix());
    MoveToCollection(card);
    // Sent after the move, so the count includes this card: buying the third item of five reports
    // 3 collected of 5.
    SendItemEvent(kPurchasedEvent, card, true);
    Quests::QuestEvents::Report(Quests::QuestActionType::BuyLuxuryItem, 1);
    card.MarkAsPurchased();
    RefreshBuyButtons();
    UpdateItemCounts();
    CheckCollectionCompleted(card.Category);
    SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT,
                                            SignalArgs<TrophyType>(TrophyType::BuyAnyCollectable));
    // Last, so that the start time, the new item and a completion noted above all go into the same
    // write.
    SaveWithWallet();
  } else {
    SaveCollection();
  }
}

// Only an owned card can be sold, so a repeated call pays nothing. The collection's start time and
// its completed mark stay, which is why selling an item of a full collection and buying it back
// does not report the completion twice.
void CollectionScreen::SellItem(CollectableItem& card) {
  if (!Contains(_collectionList, &card)) {
    SaveCollection();
    return;
  }
  Remove(_collectionList, &card);
  _shopList.push_back(&card);
  card.gameObject().SetParent(_shopParent.get(), false);
  SortByPrice(_shopList);
  // An original price of 1000 pays back about 850. The payout is announced before SaveWithWallet,
  // so that the wallet written there can already include it.
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      Movement(card.Category, MoneyMovementCatalog::TypeSale, card.OriginalPrice() * _percentageOfPrice));
  SendItemEvent(kSellEvent, card, false);
  card.MarkAsNotPurchased();
  // The card is back in the market list, which shows the current category only, so it gets the
  // same test as in OpenCategory.
  card.gameObject().SetActive(card.Category == _currentCategory);
  _itemPurchaseTimes.erase(card.Id);
  RefreshBuyButtons();
  UpdateItemCounts();
  UpdateTextInCollections();
  SaveWithWallet();
}

// Shared by a purchase and the restore. It neither marks the card nor saves; the callers do. The
// new parent is set before the sort, because sibling indexes count within the parent.
void CollectionScreen::MoveToCollection(CollectableItem& card) {
  _collectionList.push_back(&card);
  Remove(_shopList, &card);
  card.gameObject().SetParent(_collectionParent.get(), false);
  SortByPrice(_collectionList);
}

// ---- Counts

int CollectionScreen::GetPurchasedItemsCount(ItemCategory category) const {
  // Only cards count. Saved records set aside in _kept have no card and so cannot make a
  // collection look started or complete.
  return static_cast<int>(std::count_if(_collectionList.begin(), _collectionList.end(),
                                        [category](const CollectableItem* c) { return c->Category == category; }));
}

int CollectionScreen::GetTotalItemsCount(ItemCategory category) const {
  if (!_catalog) return 0;
  return static_cast<int>(std::count_if(_catalog->_itemConfigs.begin(), _catalog->_itemConfigs.end(),
                                        [category](const auto& config) { return config.Category == category; }));
}

// The share is applied once, to the sum: owned items of 100 and 300 are worth about 340.
float CollectionScreen::CollectablesValue() const {
  float sum = 0;
  for (const CollectableItem* card : _collectionList) sum += card->Price;
  return sum * _percentageOfPrice;
}

// A new category has to be added to kCountedCategories to be reported here, while its owned items
// enter the value without that.
void CollectionScreen::UpdateItemCounts() {
  SignalNames::ItemCounts counts;
  for (ItemCategory category : kCountedCategories)
    counts[category] = {GetPurchasedItemsCount(category), GetTotalItemsCount(category)};
  SignalBus<SignalArgs<SignalNames::ItemCounts, float>>::Fire(
      SignalNames::UPDATE_ITEM_COUNTS, SignalArgs<SignalNames::ItemCounts, float>(std::move(counts), CollectablesValue()));
}

// ---- Collections

const std::pair<std::string, int64_t>* CollectionScreen::FindStart(const std::string& key) const {
  // The pointer leads into the vector and may dangle after the next emplace_back, so it is to be
  // used at once and not stored.
  for (const auto& entry : _collectionStartTimes)
    if (entry.first == key) return &entry;
  return nullptr;
}

int64_t CollectionScreen::CollectionStartTime(const std::string& key) const {
  const auto* entry = FindStart(key);
  return entry ? entry->second : 0;
}

bool CollectionScreen::IsCompleted(const std::string& key) const {
  return std::find(_completedCollections.begin(), _completedCollections.end(), key) != _completedCollections.end();
}

// Buying the last of five items gives 5 of 5 and completes the collection. The test for a total
// above 0 is needed because 0 of 0 would also be equal, as happens without a catalog.
void CollectionScreen::CheckCollectionCompleted(ItemCategory category) {
  const std::string key = GameConfigs::GetCollectionType(category);
  const int owned = GetPurchasedItemsCount(category);
  const int total = GetTotalItemsCount(category);
  if (IsCompleted(key) || owned != total || total <= 0 || !HasStartTime(key)) return;
  // Written with the purchase that completed it, together with the wallet: a write of its own
  // here would put the item on disk before its payment.
  CompleteCollection(key, owned, CollectionStartTime(key), GetCurrentTimeUnix());
}

// Appends the key without looking for it, so callers must have checked IsCompleted. It does not
// save either: BuyItem does so through SaveWithWallet, and MigrateLegacyData at its end.
void CollectionScreen::CompleteCollection(const std::string& key, int ownedCount, int64_t startTime, int64_t now) {
  _completedCollections.push_back(key);
  SendCompleted(key, ownedCount, CalculateTimeToCompleteDays(startTime, now));
}

// Whole days, rounded down: 200000 seconds make 2. An end before the start gives 0, not a negative
// count.
int CollectionScreen::CalculateTimeToCompleteDays(int64_t start, int64_t end) {
  return static_cast<int>(std::max<int64_t>(0, (end - start) / 86400));
}

// Falls back to the device clock until the time service has its time. The two clocks can disagree,
// which is one way for an end to come before its start.
int64_t CollectionScreen::GetCurrentTimeUnix() const {
  if (_timeService && _timeService->IsCurrentTimeLoaded()) return _timeService->CurrentTime().UnixSeconds();
  return engine::Time::UtcNow().UnixSeconds();
}

// ---- Restore and migration

void CollectionScreen::LoadBuyedCollectionItems(const SaveWrappers::CollectionData& data) {
  // Ids and times are parallel arrays matched by index, and a missing time reads as 0, meaning
  // unknown: ids 4, 7, 9 with times 100, 200 leave item 9 at 0. The start times below are read in
  // the same way.
  _itemPurchaseTimes.clear();
  for (size_t i = 0; i < data.ItemsId.size(); ++i)
    _itemPurchaseTimes[data.ItemsId[i]] = i < data.PurchaseTimeUnix.size() ? data.PurchaseTimeUnix[i] : 0;
  _collectionStartTimes.clear();
  for (size_t i = 0; i < data.CollectionStartTimes.size(); ++i) {
    const std::string& key = data.CollectionStartTimes[i];
    const int64_t time = i < data.CollectionStartTimeUnix.size() ? data.CollectionStartTimeUnix[i] : 0;
    // A key listed twice keeps its first place and takes the last time, so that keys stay unique:
    // A 10, B 20, A 30 becomes A 30, B 20.
    if (auto it = std::find_if(_collectionStartTimes.begin(), _collectionStartTimes.end(),
                               [&key](const auto& entry) { return entry.first == key; });
        it != _collectionStartTimes.end()) {
      it->second = time;
    } else {
      _collectionStartTimes.emplace_back(key, time);
    }
  }
  _completedCollections.clear();
  for (const std::string& key : data.CompletedCollections)
    if (!IsCompleted(key)) _completedCollections.push_back(key);

  // Records no card can take are set aside here and written back by SaveCollection, so loading and
  // saving does not lose them. With 12 cards, a saved id of 15 ends up there.
  _kept.Begin(Services::kCollectionDataKey);
  for (size_t i = 0; i < data.ItemsId.size(); ++i) {
    const int id = data.ItemsId[i];
    const int64_t time = i < data.PurchaseTimeUnix.size() ? data.PurchaseTimeUnix[i] : 0;
    // This test has to come before LoadItem, which returns true for a card that is already owned;
    // a second record of the same id would otherwise vanish without being kept.
    if (!_kept.IsNewId(id)) {
      _kept.Keep(_saveDataService, {id, time}, "an item listed twice, or of a negative id, stays as it is");
    } else if (!LoadItem(id, time)) {
      _kept.Keep(_saveDataService, {id, time}, "items the catalog does not hold stay as they are");
    }
  }

  // The migration stamps the current time on old items, so it waits while a time service is still
  // loading its time. With no time service it runs at once on the device clock.
  if (_timeService && !_timeService->IsCurrentTimeLoaded()) {
    _timeLoadedListener = _timeService->CurrentTimeLoaded().Add([self = engine::Ref<CollectionScreen>(this)] {
      if (!self) return;
      // Runs once: the listener removes itself and clears the id, so a later time load does not
      // start the migration again.
      self->_timeService->CurrentTimeLoaded().Remove(self->_timeLoadedListener);
      self->_timeLoadedListener = 0;
      self->MigrateLegacyData();
      self->UpdateItemCounts();
      self->SaveCollection();
    });
  } else {
    MigrateLegacyData();
  }
  // Sent even while the migration is still waiting, since the counts and the value do not depend
  // on times.
  UpdateItemCounts();
  if (engine::GameObject* screen = _screenObject.get()) screen->SetActive(false);
}

// False means that no card has this id, and tells the caller to keep the record. A card that has
// already left the market counts as taken and gives true.
bool CollectionScreen::LoadItem(int id, int64_t purchaseTime) {
  if (id < 0 || id >= static_cast<int>(_cards.size())) return false;
  CollectableItem& card = *_cards[static_cast<size_t>(id)];
  if (!Contains(_shopList, &card)) return true;
  MoveToCollection(card);
  card.MarkAsPurchased();
  // Written after MarkAsPurchased so that the saved time is the one that stays. An unknown time of
  // 0 is not written over the card's own value.
  if (purchaseTime > 0) card.PurchaseTimeUnix = purchaseTime;
  RefreshBuyButtons();
  return true;
}

// Fills in what older records lack. Purchase times come first, because the start times are derived
// from them. When nothing was missing, changed stays false and no write happens.
void CollectionScreen::MigrateLegacyData() {
  const int64_t now = GetCurrentTimeUnix();
  bool changed = false;
  for (CollectableItem* card : _collectionList) {
    if (card->PurchaseTimeUnix != 0) continue;
    card->PurchaseTimeUnix = now;
    _itemPurchaseTimes[card->Id] = now;
    changed = true;
  }
  for (ItemCategory category : GameConfigs::kItemCategories) {
    // Islands get neither a start time nor a completion here, and kCountedCategories does not hold
    // them either.
    if (category == ItemCategory::Islands) continue;
    const int owned = GetPurchasedItemsCount(category);
    if (owned <= 0) continue;
    const std::string key = GameConfigs::GetCollectionType(category);
    if (!HasStartTime(key)) {
      // The earliest known purchase becomes the start, with 0 standing for none found yet: times
      // 500, 300 and 900 give 300. The current time is used only when no card of the category has
      // a time above 0.
      int64_t earliest = 0;
      for (const CollectableItem* card : _collectionList)
        if (card->Category == category && card->PurchaseTimeUnix > 0 &&
            (earliest == 0 || card->PurchaseTimeUnix < earliest))
          earliest = card->PurchaseTimeUnix;
      _collectionStartTimes.emplace_back(key, earliest > 0 ? earliest : now);
      changed = true;
    }
    // A collection that is already full is completed with the current time as its end, so the days
    // reported run up to now and not to its last purchase.
    if (owned == GetTotalItemsCount(category) && !IsCompleted(key)) {
      CompleteCollection(key, owned, CollectionStartTime(key), now);
      changed = true;
    }
  }
  if (changed) SaveCollection();
}

// ---- Saving

void CollectionScreen::SaveCollection() {
  if (!_saveDataService) return;
  SaveWrappers::CollectionData data;
  // Each id is pushed together with its time, because the load pairs them by index.
  for (const CollectableItem* card : _collectionList) {
    data.ItemsId.push_back(card->Id);
    data.PurchaseTimeUnix.push_back(card->PurchaseTimeUnix);
  }
  // Without this loop the first save would drop the records that no card took.
  for (const auto& [id, time] : _kept.Records()) {
    data.ItemsId.push_back(id);
    data.PurchaseTimeUnix.push_back(time);
  }
  for (const auto& [key, time] : _collectionStartTimes) {
    data.CollectionStartTimes.push_back(key);
    data.CollectionStartTimeUnix.push_back(time);
  }
  data.CompletedCollections = _completedCollections;
  Services::SaveCollectionData(*_saveDataService, data);
}

void CollectionScreen::SaveWithWallet() {
  if (!_saveDataService) return;
  // The scope has to stay open across both saves, so that an item and its payment are replaced as
  // a pair.
  Services::SaveDataService::TogetherScope together(*_saveDataService);
  SaveCollection();
  if (_wallet) _wallet->Save();
}

// ---- Analytics

void CollectionScreen::SendItemEvent(const char* event, const CollectableItem& card, bool purchase) {
  if (!_analyticService || !_sessionService) return;
  AnalyticEvents::AnalyticParams params{{kParamCollectionName, GameConfigs::GetCollectionType(card.Category)}};
  if (purchase) params.emplace_back(kParamPrice, card.Price);
  params.emplace_back(kParamItemName, AnalyticStringFormatter::ItemNameFromLocalizationKey(card.Name));
  if (purchase) {
    params.emplace_back(kParamCollectedAfter, GetPurchasedItemsCount(card.Category));
    params.emplace_back(kParamItemsTotal, GetTotalItemsCount(card.Category));
  }
  params.emplace_back(kParamSessionNumber, _sessionService->SessionNumber());
  // An absent source sends 0 instead of leaving its parameter out, so the event keeps the same set
  // of parameters.
  params.emplace_back(AnalyticEventNames::TAP_SESSION_SUMMARY_PARAM_TAP_LEVEL, _income ? _income->CurrentLevel() : 0);
  params.emplace_back(AnalyticEventNames::PARAM_REAL_ESTATE_PASSIVE_INCOME_PER_HOUR,
                      _property ? _property->IncomeValue() : 0.0f);
  params.emplace_back(AnalyticEventNames::PARAM_STOKS_PASSIVE_INCOME_PER_HOUR, _shares ? _shares->DividendPeriod() : 0.0f);
  params.emplace_back(AnalyticEventNames::PARAM_BUSINESS_PASSIVE_INCOME_PER_HOUR,
                      _companies ? _companies->GetTotalIncomePerHour() : 0.0f);
  _analyticService->LogEvent(event, params);
}

// The owned count is sent as the collection's total; the two are equal whenever a completion is
// reached.
void CollectionScreen::SendCompleted(const std::string& key, int ownedCount, int days) {
  if (!_analyticService || !_sessionService) return;
  _analyticService->LogEvent(kCompletedEvent, {{kParamCollectionName, key},
                                               {kParamItemsTotal, ownedCount},
                                               {kParamTimeToComplete, days},
                                               {kParamSessionNumber, _sessionService->SessionNumber()},
                                               {kParamDaysSinceInstall, _sessionService->DaysSinceInstall()}});
}

}  // namespace Screens

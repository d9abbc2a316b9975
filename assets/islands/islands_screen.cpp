/*
 * Shows the islands as two lists of cards, offers and owned ones, and moves an island between them
 * when it is bought, sold or restored from the save. Awake builds an offer for each catalog entry,
 * and Start then turns the saved ids into owned cards, so the offers have to exist first. A click
 * on a card opens a dialog, whose action button calls BuyIsland or SellIsland on the screen. Both
 * end by saving the islands together with the wallet. Saved records that match no offer are held
 * in _kept and written back with the owned ones.
 */
#include "assets/islands/islands_screen.h"

#include "assets/items/possession_lists.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_string_formatter.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"

namespace Items {

// ---- Cards

void IslandCardBase::Show(const GameConfigs::IslandConfig& config, int id) {
  // The card points to the catalog's entry instead of copying it, so the entry must stay at its
  // address for as long as the card is in use.
  Config = &config;
  Id = id;
  IslandView = config.IslandView;
  Price = config.Price;
  if (ui::Image* image = _image.get()) image->SetSprite(config.IslandView);
  UpdateLocalization();
}

void IslandCardBase::UpdateLocalization() {
  if (!Config) return;
  SetText(_nameText, loc::GetText(Config->Name));
  SetText(_priceText, loc::GetText("General.Text.Price") + " " + PossessionMoney(Price));
}

void Island::Initialize(const GameConfigs::IslandConfig& config, Screens::IslandsScreen& screen,
                        IslandPurchaseScreen* purchaseScreen, int id) {
  Show(config, id);
  // The screen and the dialog are held as Refs and tested at the click, so a card whose dialog is
  // not set simply does nothing.
  OnClick(_viewButton, this, [screen = engine::Ref<Screens::IslandsScreen>(&screen),
                              dialog = engine::Ref<IslandPurchaseScreen>(purchaseScreen)](Island& card) {
    if (dialog && screen) dialog->IslandInit(card, *screen);
  });
}

void MyIsland::Initialize(const GameConfigs::IslandConfig& config, Screens::IslandsScreen& screen,
                          IslandSellingScreen* saleScreen, int id, int64_t purchaseTime) {
  Show(config, id);
  CommissionOnSale = config.CommissionOnSale;
  // Kept on the card because Save writes it back and SellIsland works out the days owned from it.
  PurchaseTimeUnix = purchaseTime;
  OnClick(_viewButton, this, [screen = engine::Ref<Screens::IslandsScreen>(&screen),
                              dialog = engine::Ref<IslandSellingScreen>(saleScreen)](MyIsland& card) {
    if (dialog && screen) dialog->IslandInit(card, *screen);
  });
}

// ---- Dialogs

void IslandDialogBase::Open(const IslandCardBase& card, Screens::IslandsScreen& screen) {
  _screen = &screen;
  // Every opening is logged as a view, for an offer and for an owned island alike, since both
  // dialogs open through here.
  screen.LogIslandViewed(card);
  if (ui::Image* image = _image.get()) image->SetSprite(card.IslandView);
  SetText(_nameText, card.Config ? loc::GetText(card.Config->Name) : std::string());
  SetText(_descriptionText, card.Config ? loc::GetText(card.Config->Description) : std::string());
  SetText(_priceText, PossessionMoney(card.Price));
  if (engine::GameObject* panel = _panel.get()) panel->SetActive(true);
}

void IslandDialogBase::Hide() {
  if (engine::GameObject* panel = _panel.get()) panel->SetActive(false);
}

void IslandPurchaseScreen::Awake() {
  OnClick(_actionButton, this, [](IslandPurchaseScreen& d) { d.Buy_Clicked(); });
  OnClick(_closeButton, this, [](IslandPurchaseScreen& d) { d.Hide(); });
}

void IslandPurchaseScreen::IslandInit(Island& card, Screens::IslandsScreen& screen) {
  _card = &card;
  // Reflects the wallet only at the moment of opening. BuyIsland checks the money again at the
  // click, so a balance that changed in between is still taken into account.
  if (ui::Button* buy = _actionButton.get()) buy->SetInteractable(screen.CheckCanBuy(card.Price));
  Open(card, screen);
}

void IslandPurchaseScreen::Buy_Clicked() {
  Island* card = _card.get();
  Screens::IslandsScreen* screen = _screen.get();
  if (!card || !screen) return;
  // BuyIsland takes the card out of the shop when it succeeds, so the card is not used after this
  // call. The trophy depends on the result, and a refused purchase fires nothing.
  if (screen->BuyIsland(*card))
    SignalBusLogic::SignalBus<SignalBusLogic::SignalArgs<TrophyType>>::Fire(
        SignalBusLogic::SignalNames::REACH_ACHIEVEMENT, SignalBusLogic::SignalArgs<TrophyType>(TrophyType::BuyIsland));
}

void IslandSellingScreen::Awake() {
  OnClick(_actionButton, this, [](IslandSellingScreen& d) { d.Sell_Clicked(); });
  OnClick(_closeButton, this, [](IslandSellingScreen& d) { d.Hide(); });
}

void IslandSellingScreen::IslandInit(MyIsland& card, Screens::IslandsScreen& screen) {
  _card = &card;
  Open(card, screen);
}

void IslandSellingScreen::Sell_Clicked() {
  MyIsland* card = _card.get();
  if (Screens::IslandsScreen* screen = _screen.get(); card && screen) screen->SellIsland(*card);
}

}  // namespace Items

namespace Screens {

namespace SignalNames = SignalBusLogic::SignalNames;
using AnalyticEvents::AnalyticEventNames;
using AnalyticEvents::AnalyticStringFormatter;
using Items::Island;
using Items::MyIsland;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

namespace {

// The sign of the amount gives the direction of the money: for an island priced 500 with a
// commission of 0.1, buying passes -500 and selling passes 450.
Services::MoneyMovementArgs Movement(const GameConfigs::IslandConfig& config, std::string_view operation, float amount) {
  Services::MoneyMovementPart part;
  part.Source = std::string(Services::MoneyMovementCatalog::SourceIsland);
  part.SourceDetail1 = AnalyticStringFormatter::ItemNameFromLocalizationKey(config.Name);
  part.SourceDetail2 = std::string(operation);
  part.SignedAmount = amount;
  return Services::MoneyMovementArgs(part, false);
}

}  // namespace

void IslandsScreen::Construct(di::Container& c) {
  _container = &c;
  _wallet = c.TryResolve<PlayerWallet>();
  _saveDataService = c.TryResolve<Services::SaveDataService>();
  _timeService = c.TryResolve<Services::TimeService>();
  _analytics.Construct(c);
}

void IslandsScreen::Awake() {
  // Ids are handed out in catalog order before the lists are sorted, so sorting by price changes
  // the places of the cards but not their ids. An entry whose card cannot be built still uses up
  // its id, which keeps the later ids equal to their catalog index.
  if (_catalog)
    for (const GameConfigs::IslandConfig& config : _catalog->_islandConfigs) CreateOffer(config, _idCounter++);
  Items::SortByPrice(_shopList, &Island::Price);
  Items::SortByPrice(_collectionList, &MyIsland::Price);
}

void IslandsScreen::Start() {
  ShowOffers();
  Items::OnClick(_offersButton, this, [](IslandsScreen& s) { s.ShowOffers(); });
  Items::OnClick(_myIslandsButton, this, [](IslandsScreen& s) { s.ShowMyIslands(); });
  LoadIslands(_saveDataService ? Services::LoadIslandsData(*_saveDataService) : SaveWrappers::IslandData{});
  gameObject().SetActive(false);
  // Set last, because pausing and quitting save only once this is true. An earlier save would
  // write a still empty collection over the record that LoadIslands has yet to restore. An
  // OnDisable during the hiding above is ignored for the same reason.
  _isInitialized = true;
}

void IslandsScreen::OnDisable() {
  // Goes back to the offers when the screen is hidden, so the next opening starts on that tab.
  if (_isInitialized) ShowOffers();
}

void IslandsScreen::OnApplicationPause(bool paused) {
  if (paused && _isInitialized) Save();
}

void IslandsScreen::OnApplicationQuit() {
  if (_isInitialized) Save();
}

// Returns null when there is no container or usable template. The island then has no offer, and
// LoadIslands keeps a saved record of it aside instead of creating an owned card.
Island* IslandsScreen::CreateOffer(const GameConfigs::IslandConfig& config, int id) {
  if (!_container || !_islandTemplate.build) return nullptr;
  engine::GameObject& object = _container->InstantiatePrefab(_islandTemplate, _shopParent.get());
  object.SetName(_islandTemplate.name + std::to_string(id));  // a path per card, for scripts
  Island* card = object.GetComponentInChildren<Island>(true);
  if (!card) {
    engine::Log::Warning("[IslandsScreen] the offer template holds no offer");
    engine::Destroy(&object);
    return nullptr;
  }
  card->Initialize(config, *this, _purchaseScreen.get(), id);
  _shopList.push_back(card);
  return card;
}

// Needs _container to be set. Both callers take the island from a card in the shop list, and
// CreateOffer adds one there only when it has a container.
void IslandsScreen::CreateOwned(const GameConfigs::IslandConfig& config, int id, int64_t purchaseTime) {
  engine::GameObject& object = _container->InstantiatePrefab(_myIslandTemplate, _collectionParent.get());
  object.SetName(_myIslandTemplate.name + std::to_string(id));
  MyIsland* card = object.GetComponentInChildren<MyIsland>(true);
  if (!card) card = &object.AddComponent<MyIsland>();  // a template without its card still owns the island
  card->Initialize(config, *this, _sellingScreen.get(), id, purchaseTime);
  _collectionList.push_back(card);
  Items::SortByPrice(_collectionList, &MyIsland::Price);
}

bool IslandsScreen::CheckCanBuy(float price) const { return _wallet && _wallet->CheckCanBuy(price); }

// Adds up the full catalog prices, with no commission taken off: islands at 500 and 300 count as
// 800. Records kept aside have no card and are not included.
float IslandsScreen::OwnedValue() const {
  float total = 0;
  for (const MyIsland* island : _collectionList) total += island->Price;
  return total;
}

// Falls back to the device's UTC clock when there is no time service; both give Unix seconds, the
// unit of the saved purchase times.
int64_t IslandsScreen::Now() const {
  return _timeService ? _timeService->CurrentTime().UnixSeconds() : engine::Time::UtcNow().UnixSeconds();
}

void IslandsScreen::FireCounts() {
  SignalBus<SignalArgs<int, float>>::Fire(SignalNames::UPDATE_ISLAND_COUNTS, SignalArgs<int, float>(OwnedCount(), OwnedValue()));
}

// Runs only after a card has left the shop list, so an empty list means the last offer has gone.
// LoadIslands calls it as well, so a save that empties the shop fires the trophy again at launch.
void IslandsScreen::CheckAllIslands() {
  if (_shopList.empty())
    SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT, SignalArgs<TrophyType>(TrophyType::BuyAllIslands));
}

bool IslandsScreen::BuyIsland(Island& card) {
  const GameConfigs::IslandConfig* config = card.Config;
  bool bought = false;
  // The order matters: CheckCanBuy is false without a wallet, which guards the call on _wallet
  // after it, and Spend comes last so that no money is taken for a card that is not in the shop.
  if (config && Items::Holds(_shopList, card) && CheckCanBuy(config->Price) &&
      _wallet->Spend(Movement(*config, "purchase", -config->Price))) {
    // Copied before TakeCard, after which the card is no longer read. The config pointer stays
    // usable because it leads to the catalog's entry, not into the card.
    const int id = card.Id;
    Items::TakeCard(_shopList, card);
    CreateOwned(*config, id, Now());
    bought = true;
    AnalyticEvents::AnalyticParams params = {
        {AnalyticEventNames::ISLANDS_PURCHASED_PARAM_ISLANDS_NAME, AnalyticStringFormatter::ItemNameFromLocalizationKey(config->Name)},
        {AnalyticEventNames::ISLANDS_PURCHASED_PARAM_SESSION_NUMBER, _analytics.SessionNumber()},
        {AnalyticEventNames::ISLANDS_PURCHASED_PARAM_PRICE, config->Price}};
    _analytics.AppendProgress(params);
    _analytics.Send(AnalyticEventNames::ISLANDS_PURCHASED, params);
    Quests::QuestEvents::Report(Quests::QuestActionType::BuyLuxuryItem, 1);
    if (Items::IslandPurchaseScreen* dialog = _purchaseScreen.get()) dialog->Hide();
    FireCounts();
    CheckAllIslands();
  }
  // Reached after a refused purchase as well, so each call ends with a save.
  SaveWithWallet();
  return bought;
}

bool IslandsScreen::SellIsland(MyIsland& card) {
  const GameConfigs::IslandConfig* config = card.Config;
  const bool owned = config && Items::Holds(_collectionList, card);
  if (owned) {
    // The id and the purchase time are copied while the card is still in the collection, because
    // the new offer and the days owned need them after it has been taken out.
    const int id = card.Id;
    const int64_t purchased = card.PurchaseTimeUnix;
    Items::TakeCard(_collectionList, card);
    CreateOffer(*config, id);
    // CreateOffer only appends, as Awake sorts once after building all the offers, so a returning
    // island has to be sorted into place here. CreateOwned does its own sorting.
    Items::SortByPrice(_shopList, &Island::Price);
    SignalBus<Services::MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE,
                                                 Movement(*config, "sale", GameConfigs::IslandSalePrice(*config)));
    // Whole days of 86400 seconds, rounded down: 200000 seconds after the purchase gives 2. An
    // unknown purchase time is stored as 0 and reports 0 days instead of the decades since 1970.
    const int days = purchased > 0 ? static_cast<int>((Now() - purchased) / 86400) : 0;
    AnalyticEvents::AnalyticParams params = {
        {AnalyticEventNames::MY_ISLANDS_SOLD_PARAM_ISLANDS_NAME, AnalyticStringFormatter::ItemNameFromLocalizationKey(config->Name)},
        {AnalyticEventNames::MY_ISLANDS_SOLD_PARAM_SESSION_NUMBER, _analytics.SessionNumber()},
        {AnalyticEventNames::MY_ISLANDS_SOLD_PARAM_TIME_OWNED_DAYS, days}};
    _analytics.AppendProgress(params);
    _analytics.Send(AnalyticEventNames::MY_ISLANDS_SOLD, params);
    UpdateTextInCollection();
    if (Items::IslandSellingScreen* dialog = _sellingScreen.get()) dialog->Hide();
    FireCounts();
  }
  SaveWithWallet();
  return owned;
}

// Each saved id either turns an offer into an owned card or goes to _kept unchanged. With offers 0
// to 4 and saved ids 2, 2 and 99, island 2 becomes owned once, while the repeated 2 and the
// unknown 99 are kept aside for the next save.
void IslandsScreen::LoadIslands(const SaveWrappers::IslandData& data) {
  _kept.Begin(Services::kIslandDataKey);
  for (size_t i = 0; i < data.IslandsId.size(); ++i) {
    // The list of times may be shorter than the list of ids; an island without a time gets 0.
    const int64_t time = i < data.PurchaseTimeUnix.size() ? data.PurchaseTimeUnix[i] : 0;
    const int savedId = data.IslandsId[i];
    if (!_kept.IsNewId(savedId)) {
      _kept.Keep(_saveDataService, {savedId, time}, "an island listed twice, or of a negative id, stays as it is");
      continue;
    }
    auto it = std::find_if(_shopList.begin(), _shopList.end(),
                           [savedId](const Island* card) { return card->Id == savedId; });
    if (it == _shopList.end() || !(*it)->Config) {
      _kept.Keep(_saveDataService, {savedId, time}, "islands the catalog does not hold stay as they are");
      continue;
    }
    // The config and the id are read before TakeCard changes the list, because the iterator must
    // not be used after that.
    const GameConfigs::IslandConfig& config = *(*it)->Config;
    const int id = (*it)->Id;
    Items::TakeCard(_shopList, **it);
    CreateOwned(config, id, time);
    if (Items::IslandPurchaseScreen* dialog = _purchaseScreen.get()) dialog->Hide();
    CheckAllIslands();
  }
  // Fired once after the loop, so listeners get the final count and value, including zero for an
  // empty record.
  FireCounts();
}

void IslandsScreen::ShowOffers() { ShowTab(true); }

void IslandsScreen::ShowMyIslands() {
  ShowTab(false);
  // The empty-collection text is brought up to date whenever this tab opens, which is why
  // BuyIsland does not have to touch it.
  UpdateTextInCollection();
}

void IslandsScreen::ShowTab(bool offers) {
  if (_shopScroll && _collectionScroll) {
    _shopScroll->SetVerticalNormalizedPosition(1);
    _collectionScroll->SetVerticalNormalizedPosition(1);
  }
  Items::StyleTab(_offersButton, _offersButtonText, offers, _activeButtonColor, _inactiveButtonColor);
  Items::StyleTab(_myIslandsButton, _myIslandsButtonText, !offers, _activeButtonColor, _inactiveButtonColor);
  if (engine::GameObject* panel = _offersScreen.get()) panel->SetActive(offers);
  if (engine::GameObject* panel = _myIslandsScreen.get()) panel->SetActive(!offers);
}

void IslandsScreen::UpdateTextInCollection() {
  if (engine::GameObject* text = _textInCollection.get()) text->SetActive(_collectionList.empty());
}

void IslandsScreen::LogIslandViewed(const Items::IslandCardBase& card) const {
  if (!card.Config) return;
  _analytics.Send(AnalyticEventNames::ISLANDS_VIEW, {{AnalyticEventNames::ISLANDS_VIEW_PARAM_ISLANDS_NAME,
                                                     AnalyticStringFormatter::ItemNameFromLocalizationKey(card.Config->Name)}});
}

void IslandsScreen::Save() {
  if (!_saveDataService) return;
  SaveWrappers::IslandData data;
  // Id and time are added in pairs, here and for the kept records, so that the two lists stay
  // parallel; LoadIslands matches them by index.
  for (const MyIsland* island : _collectionList) {
    data.IslandsId.push_back(island->Id);
    data.PurchaseTimeUnix.push_back(island->PurchaseTimeUnix);
  }
  for (const auto& [id, time] : _kept.Records()) {
    data.IslandsId.push_back(id);
    data.PurchaseTimeUnix.push_back(time);
  }
  Services::SaveIslandsData(*_saveDataService, data);
}

void IslandsScreen::SaveWithWallet() {
  if (!_saveDataService) return;
  // The scope spans both saves because the island list and the balance describe one trade: stored
  // apart, they could show an island paid for but not owned, or sold but still listed.
  Services::SaveDataService::TogetherScope together(*_saveDataService);
  Save();
  if (_wallet) _wallet->Save();
}

}  // namespace Screens

/*
 * Builds one card per offerable catalog entry and keeps each in the store list or the collection
 * list, both holding pointers to the same cards. Awake makes the cards and moves the saved ones
 * over; Start then wires the buttons and hides the screen. A purchase or a sale first moves the
 * card, then the coins, then refreshes buttons and counts, and saves last. Coin changes made
 * elsewhere arrive through a signal that sets the cards' buttons again.
 */
#include "assets/nft/nft_screen.h"

#include <algorithm>
#include <utility>

#include "assets/crypto/crypto_exchange.h"
#include "assets/crypto/cryptocurrency.h"
#include "assets/crypto/my_coin.h"
#include "assets/crypto/my_coins.h"
#include "assets/items/possession_lists.h"
#include "assets/nft/nft_save.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_names.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Screens {

namespace SignalNames = SignalBusLogic::SignalNames;
using Items::CurrencyShortType;
using Items::NFT;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

void NFTScreen::Construct(di::Container& c) {
  _container = &c;
  _myCoins = c.TryResolve<Items::MyCoins>();
  _cryptoExchange = c.TryResolve<Items::CryptoExchange>();
  _saveDataService = c.TryResolve<Services::SaveDataService>();
}

void NFTScreen::Awake() {
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { ShowNFTCount(); });
  // Every change of a holding fires this, and so does every trade that moves the market's supply.
  _coinsChanged = SignalBus<EventArgs>::SubscribeScoped(SignalNames::UPDATE_COINS_PORTFOLIO,
                                                        [this](const EventArgs&) { UpdateNFT(); });
  // The cards come first: the load looks the saved ids up among them and can only move a card that
  // exists.
  CreateCards();
  LoadCollection();
}

void NFTScreen::CreateCards() {
  if (!_itemConfigs || !_container || !_nftTemplate.build) return;
  for (const GameConfigs::NFTConfig& config : _itemConfigs->_itemConfigs) {
    // With entries 0, 1 and 2 and a fault in 1, the cards carry 0 and 2, so a save that lists 2
    // still finds its own token.
    const int id = _idCounter++;  // the catalog index, also for an entry left out
    if (const std::string_view fault = GameConfigs::RangeFault(config); !fault.empty()) {
      engine::Log::WarningFormat("[NFTScreen] token {0} is not offered: {1}", id, std::string(fault));
      continue;
    }
    engine::GameObject& object = _container->InstantiatePrefab(_nftTemplate, _storeParentObject.get());
    object.SetName(_nftTemplate.name + std::to_string(id));  // a path per card, for scripts
    NFT* card = object.GetComponentInChildren<NFT>(true);
    if (!card) {
      // The fault lies in the template, not in the entry, so the next entries would fail alike:
      // the loop ends here and the object just made is destroyed.
      engine::Log::Warning("[NFTScreen] the card template holds no card");
      engine::Destroy(&object);
      return;
    }
    card->Initialize(config, *this, id);
    _cards.push_back(card);
    _shopList.push_back(card);
  }
}

void NFTScreen::LoadCollection() {
  const std::optional<SaveWrappers::NFTData> data =
      _saveDataService ? Services::LoadNFTData(*_saveDataService) : std::nullopt;
  // Begun even when no record was read, since SaveCollection appends the kept ids in either case.
  _kept.Begin(Services::kNFTDataKey);
  if (!data) return;
  for (int id : data->NFTID) {
    // In a save of 3, 3, 99 with ten tokens in the catalog, the first 3 takes its card, while the
    // second 3 and the 99 go to the kept ids.
    if (!_kept.IsNewId(id)) {
      _kept.Keep(_saveDataService, id, "a token listed twice, or of a negative id, stays as it is");
      continue;
    }
    auto it = std::find_if(_cards.begin(), _cards.end(), [id](const NFT* card) { return card->Id == id; });
    if (it == _cards.end()) {
      _kept.Keep(_saveDataService, id, "tokens the catalog does not hold stay as they are");
      continue;
    }
    LoadNFT(**it);
  }
}

void NFTScreen::Start() {
  ShowStoreScreen();
  Items::OnClick(_viewButton, this, [](NFTScreen& s) { s.ViewButton_Clicked(); });
  Items::OnClick(_collectionButton, this, [](NFTScreen& s) { s.ShowCollectionScreen(); });
  Items::OnClick(_storeButton, this, [](NFTScreen& s) { s.ShowStoreScreen(); });
  UpdateNFTCounts();
  if (engine::GameObject* page = _nftPurchaseScreen.get()) page->SetActive(false);
  CheckCollectionList();
  // Until this is set, a pause or a quit writes nothing and hiding the screen does not switch the
  // page.
  _isInitialized = true;
  gameObject().SetActive(false);  // the Items tab opens it
}

void NFTScreen::OnDisable() {
  if (_isInitialized) ShowStoreScreen();
}

void NFTScreen::OnApplicationPause(bool paused) {
  if (paused && _isInitialized) SaveCollection();
}

void NFTScreen::OnApplicationQuit() {
  if (_isInitialized) SaveCollection();
}

void NFTScreen::OnDestroy() {
  // Both callbacks capture this screen, so they are taken off before it goes. A listener id of 0
  // means none was added.
  _coinsChanged.Reset();
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

// ---- Coins

int64_t NFTScreen::HeldCoins(CurrencyShortType currency) const {
  // Without a portfolio the sum stays 0, and CanPay then refuses every token.
  int64_t held = 0;
  if (_myCoins)
    for (const auto& [id, row] : _myCoins->Coins())
      if (row && row->Currency() == currency) held += row->BuyedCoinsAmount();
  return held;
}

int64_t NFTScreen::MarketSupply(CurrencyShortType currency) const {
  int64_t supply = 0;
  if (_cryptoExchange)
    for (const Items::Cryptocurrency* coin : _cryptoExchange->Coins())
      if (coin->Config() && coin->Config()->Currency == currency) supply += coin->Amount();
  return supply;
}

// A price of 0 or less would pass the comparison without a single coin, so it is refused outright.
// Holding exactly the price is enough.
bool NFTScreen::CanPay(const NFT& nft) const { return nft.Price > 0 && HeldCoins(nft.Currency) >= nft.Price; }

bool NFTScreen::CanRefund(const NFT& nft) const { return nft.Price > 0 && MarketSupply(nft.Currency) >= nft.Price; }

float NFTScreen::GetCryptoPrice(CurrencyShortType currency) const {
  if (_cryptoExchange)
    for (const Items::Cryptocurrency* coin : _cryptoExchange->Coins())
      if (coin->Config() && coin->Config()->Currency == currency) return coin->Price();
  return 0;
}

// Tokens of 3 coins at 100 and 2 coins at 50 make 3 × 100 + 2 × 50 = 400. A currency with no
// listed coin adds 0.
float NFTScreen::CalculateCapitalizationNFT() const {
  float total = 0;
  for (const NFT* nft : _collectionList) total += static_cast<float>(nft->Price) * GetCryptoPrice(nft->Currency);
  return total;
}

// Relies on BuyNFT having checked that there is a portfolio and that its holdings cover the price.
void NFTScreen::Pay(const NFT& nft) {
  // The holdings that pay and their shares are settled first: a holding paid to its last coin
  // leaves the map.
  std::vector<std::pair<Items::MyCoin*, int64_t>> shares;
  int64_t left = nft.Price;
  for (const auto& [id, row] : _myCoins->Coins()) {
    if (left == 0) break;
    if (!row || row->Currency() != nft.Currency) continue;
    // For a price of 10 and holdings of 4 and 8, the shares are 4 and 6 and left goes 10, 6, 0.
    const int64_t share = std::min(left, row->BuyedCoinsAmount());
    if (share <= 0) continue;
    shares.emplace_back(row, share);
    left -= share;
  }
  for (const auto& [row, share] : shares) row->SellSomeCoins(share);
}

// Relies on SellNFT having checked the exchange and the supply. The price may be spread over
// several listed coins of the currency.
void NFTScreen::Refund(const NFT& nft) {
  using BuyArgs = SignalArgs<Items::Cryptocurrency*, int64_t>;
  int64_t left = nft.Price;
  for (Items::Cryptocurrency* coin : _cryptoExchange->Coins()) {
    if (left == 0) break;
    if (!coin->Config() || coin->Config()->Currency != nft.Currency) continue;
    const int64_t share = std::min(left, coin->Amount());
    if (share <= 0) continue;
    coin->BuyCoin(share);
    // The payment counted these coins as earned; the refund takes that back, so that buying and
    // selling a token again and again earns nothing.
    coin->TotalEarning = std::max(0.0f, coin->TotalEarning - coin->Price() * static_cast<float>(share));
    // One signal per coin with that coin's share alone: a refund of 10 from supplies of 7 and 5
    // fires twice, with 7 and 3.
    SignalBus<BuyArgs>::Fire(SignalNames::BUY_COINS, BuyArgs(coin, share));
    left -= share;
  }
  // Fired once after the loop, when each coin's TotalEarning already has its new value.
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_TOTAL_EARNING_CRYPTO_FROM);
}

// ---- Purchase and sale

bool NFTScreen::BuyNFT(NFT& nft) {
  // A second click on a card that has already moved finds it outside the store list and buys
  // nothing, so a token is not paid for twice.
  const bool bought = Items::Holds(_shopList, nft) && _myCoins && CanPay(nft);
  if (bought) {
    MoveToCollection(nft);
    Pay(nft);
    AfterChange();
    Quests::QuestEvents::Report(Quests::QuestActionType::BuyLuxuryItem, 1);
    SaveWithCoins();
  } else {
    SaveCollection();
  }
  return bought;
}

bool NFTScreen::SellNFT(NFT& nft) {
  // All checks stand before the first change, so a refused sale leaves lists, coins and save as
  // they were.
  if (!Items::Holds(_collectionList, nft) || !_cryptoExchange || !CanRefund(nft)) return false;
  _collectionList.erase(std::find(_collectionList.begin(), _collectionList.end(), &nft));
  // The token joins at the end, so after a sale the store list need not follow catalog order;
  // _cards still does.
  _shopList.push_back(&nft);
  nft.gameObject().SetParent(_storeParentObject.get(), false);
  nft.ShowOwned(false);
  Refund(nft);
  AfterChange();
  SaveWithCoins();
  return true;
}

void NFTScreen::LoadNFT(NFT& nft) {
  if (!Items::Holds(_shopList, nft)) return;
  MoveToCollection(nft);
  AfterChange();
}

// The card must be in the store list, as both callers check with Holds: erase does not accept the
// end iterator a failed find would give.
void NFTScreen::MoveToCollection(NFT& nft) {
  _collectionList.push_back(&nft);
  _shopList.erase(std::find(_shopList.begin(), _shopList.end(), &nft));
  nft.gameObject().SetParent(_collectionParentObject.get(), false);
  nft.ShowOwned(true);
}

void NFTScreen::AfterChange() {
  UpdateNFT();
  UpdateNFTCounts();
  CheckCollectionList();
}

// Sets both buttons on every card, whichever one it shows, so the hidden one is also up to date
// when the card changes sides.
void NFTScreen::UpdateNFT() {
  for (NFT* card : _cards) {
    card->CheckCanBuyNFT();
    card->CheckCanSellNFT();
  }
}

// Kept apart from the signal so that a change of language rewrites the text without reporting a
// count that has not changed.
void NFTScreen::ShowNFTCount() {
  Items::SetText(_nftCountText, loc::GetText("NFT.CountFormat", PurchasedNFTCount(), TotalNFTCount()));
}

void NFTScreen::UpdateNFTCounts() {
  ShowNFTCount();
  SignalBus<SignalArgs<int>>::Fire(SignalNames::UPDATE_NFT_COUNTS, SignalArgs<int>(PurchasedNFTCount()));
}

// ---- Pages

void NFTScreen::CheckCollectionList() {
  if (engine::GameObject* hint = _textInCollection.get()) hint->SetActive(_collectionList.empty());
}

void NFTScreen::ShowStoreScreen() { ShowPage(true); }

void NFTScreen::ShowCollectionScreen() {
  ShowPage(false);
  CheckCollectionList();
}

void NFTScreen::ShowPage(bool store) {
  ResetScrollRect();
  Items::StyleTab(_storeButton, _storeButtonText, store, _activeButtonColor, _inactiveButtonColor);
  Items::StyleTab(_collectionButton, _collectionButtonText, !store, _activeButtonColor, _inactiveButtonColor);
  if (engine::GameObject* page = _shopScreen.get()) page->SetActive(store);
  if (engine::GameObject* page = _mycollectionScreen.get()) page->SetActive(!store);
}

void NFTScreen::ResetScrollRect() {
  // 1 is the top of a list. When either list is missing, neither is moved.
  if (!_storeScrollRect || !_myCollectionScrollRect) return;
  _storeScrollRect->SetVerticalNormalizedPosition(1);
  _myCollectionScrollRect->SetVerticalNormalizedPosition(1);
}

void NFTScreen::ViewButton_Clicked() {
  if (engine::GameObject* page = _nftPurchaseScreen.get()) page->SetActive(true);
}

// ---- Saving

void NFTScreen::SaveCollection() {
  if (!_saveDataService) return;
  SaveWrappers::NFTData data;
  for (const NFT* nft : _collectionList) data.NFTID.push_back(nft->Id);
  // The record is written from this one list, so saved ids without a card would be lost at the
  // next save if they were not added back.
  _kept.AppendTo(data.NFTID);
  Services::SaveNFTData(*_saveDataService, data);
}

void NFTScreen::SaveWithCoins() {
  if (!_saveDataService) return;
  // The scope has to live across both writes; it ends with the function, after the coins.
  Services::SaveDataService::TogetherScope together(*_saveDataService);
  SaveCollection();
  if (_cryptoExchange && !_cryptoExchange->SaveCoins())
    engine::Log::Error("[NFTScreen] the coins of a token's trade could not be saved");
}

}  // namespace Screens

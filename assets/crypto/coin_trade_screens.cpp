/*
 * Runs the buying and selling of coins on two screens that supply a price, a quantity limit and a
 * trade step to the shared TradeScreen. Opening a screen stores its coin or holding and refreshes;
 * ShowCoin remembers the figures it drew, and Update refreshes again only when they have changed.
 * A trade checks its count, changes the coins, and then fires the money movement and saves the
 * exchange inside one SaveTogether.
 */
#include "assets/crypto/coin_trade_screens.h"

#include "assets/crypto/crypto_exchange.h"
#include "assets/crypto/cryptocurrency.h"
#include "assets/crypto/my_coin.h"
#include "core/analytics/analytic_event_names.h"
#include "core/money/money_movement.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "economy/wallet/player_wallet.h"
#include "platform/ui/text.h"

namespace Items {

namespace SignalNames = SignalBusLogic::SignalNames;
using AnalyticEvents::AnalyticEventNames;
using Quests::QuestActionType;
using Quests::QuestEvents;
using Services::MoneyMovementCatalog;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

namespace {

// The amount is signed: a purchase passes a negative one, a sale a positive one.
void FireCoinMovement(const Cryptocurrency& coin, float amount, std::string_view operationType) {
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      MoneyMovementCatalog::Immediate(amount, operationType, MoneyMovementCatalog::Crypto(coin.Id())));
}

}  // namespace

void CoinTradeView::ShowCoin(TradeScreen& screen, const Cryptocurrency& coin) {
  screen.ShowMarketItem(coin.DisplayName(), coin.Icon(), coin.CoinState(), coin.ArrowStateCoin(), coin.PriceText(),
                        coin.Difference(), coin.DifferenceColor());
  if (_shortNameText) _shortNameText->SetText(coin.DisplayTicker());
  // Stored with every draw, because PriceStepped compares against these two. A draw that left them
  // out would make Update refresh on every frame after a price step.
  _shownPrice = coin.Price();
  _shownDifference = coin.Difference();
}

bool CoinTradeView::PriceStepped(const Cryptocurrency& coin) const {
  return coin.Price() != _shownPrice || coin.Difference() != _shownDifference;
}

void CoinTradeView::SaveCoinTransaction() const {
  if (_exchange) _exchange->SaveCoinTransaction();
}

void CryptoBuyScreen::Construct(di::Container& container) {
  TradeScreen::Construct(container);
  _exchange = container.TryResolve<CryptoExchange>();
}

void CryptoBuyScreen::Update() {
  if (Cryptocurrency* coin = _currentCoin.get(); coin && PriceStepped(*coin)) Refresh();
}

// The flag does not affect the trade itself; it picks which of two purchase events Trade logs.
void CryptoBuyScreen::Open(Cryptocurrency& coin, bool openedFromMyCoins) {
  gameObject().SetActive(true);
  InitializeStockProperty(&coin);
  OpenedFromMyCoins = openedFromMyCoins;
}

void CryptoBuyScreen::InitializeStockProperty(Cryptocurrency* coin) {
  _currentCoin = coin;
  Refresh();
}

// Price and supply read as 0 while no coin is set. ShowItem and Trade dereference the coin, so
// they may run only with one set.
float CryptoBuyScreen::Price() const { return _currentCoin ? _currentCoin->Price() : 0.0f; }
int64_t CryptoBuyScreen::Supply() const { return _currentCoin ? _currentCoin->Amount() : 0; }
void CryptoBuyScreen::ShowItem() { ShowCoin(*this, *_currentCoin.get()); }

void CryptoBuyScreen::Trade(int64_t count) {
  Cryptocurrency& coin = *_currentCoin.get();
  // Read once, so that the affordability check, the money movement and the logged figures all use
  // the same price.
  const float price = coin.Price();
  const float totalCost = price * static_cast<float>(count);
  // Every check comes before the first change. At a price of 2.5 and a count of 4, the wallet must
  // cover 10 and the supply must hold at least 4; the movement is then -10.
  if (count <= 0 || !_wallet || !_wallet->CheckCanBuy(totalCost) || coin.Amount() < count) return;
  coin.BuyCoin(count);
  // The exchange is saved last, after the BUY_COINS listeners have been told of the coins, so its
  // record can include what they did.
  SaveTogether([&] {
    FireCoinMovement(coin, price * static_cast<float>(-count), MoneyMovementCatalog::TypePurchase);
    SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT,
                                            SignalArgs<TrophyType>(TrophyType::BuyCryptocurrency));
    using BuyArgs = SignalArgs<Cryptocurrency*, int64_t>;
    SignalBus<BuyArgs>::Fire(SignalNames::BUY_COINS, BuyArgs(&coin, count));
    QuestEvents::Report(QuestActionType::BuyCrypto, count);
    SaveCoinTransaction();
  });
  TryShowSpecialistOffer("crypto", "crypto_purchased");
  EmptyField();
  if (OpenedFromMyCoins)
    LogEvent(AnalyticEventNames::ADD_PURCHASED_FROM_MY_COINS_BUY,
             {{AnalyticEventNames::ADD_PURCHASED_FROM_MY_COINS_BUY_PARAM_COIN, coin.FullName()},
              {AnalyticEventNames::ADD_PURCHASED_FROM_MY_COINS_BUY_PARAM_QUANTITY, count},
              {AnalyticEventNames::ADD_PURCHASED_FROM_MY_COINS_BUY_PARAM_TOTAL_COST, totalCost}});
  else
    LogEvent(AnalyticEventNames::CRYPTO_PURCHASED,
             {{AnalyticEventNames::CRYPTO_PURCHASED_PARAM_COIN, coin.FullName()},
              {AnalyticEventNames::CRYPTO_PURCHASED_PARAM_QUANTITY, count},
              {AnalyticEventNames::CRYPTO_PURCHASED_PARAM_PRICE_PER_COIN, price},
              {AnalyticEventNames::CRYPTO_PURCHASED_PARAM_TOTAL_COST, totalCost},
              {AnalyticEventNames::CRYPTO_PURCHASED_PARAM_SESSION_NUMBER, SessionNumber()},
              {AnalyticEventNames::CRYPTO_PURCHASED_PARAM_DAYS_SINCE_INSTALL, DaysSinceInstall()}});
}

void SellCoinScreen::Construct(di::Container& container) {
  TradeScreen::Construct(container);
  _exchange = container.TryResolve<CryptoExchange>();
}

void SellCoinScreen::Update() {
  if (Cryptocurrency* coin = CurrentCoin(); coin && PriceStepped(*coin)) Refresh();
}

void SellCoinScreen::Open(MyCoin& myCoin) {
  gameObject().SetActive(true);
  InitializeStockProperty(&myCoin);
}

void SellCoinScreen::InitializeStockProperty(MyCoin* myCoin) {
  _currentMyCoin = myCoin;
  Refresh();
}

// Looked up through the holding at each call, not cached, so once the holding is gone there is no
// item and the price reads as 0.
Cryptocurrency* SellCoinScreen::CurrentCoin() const {
  const MyCoin* holding = _currentMyCoin.get();
  return holding ? holding->CurrentCoin() : nullptr;
}

bool SellCoinScreen::HasItem() const { return CurrentCoin() != nullptr; }
float SellCoinScreen::Price() const { return HasItem() ? CurrentCoin()->Price() : 0.0f; }
int64_t SellCoinScreen::Held() const { return _currentMyCoin ? _currentMyCoin->BuyedCoinsAmount() : 0; }
void SellCoinScreen::ShowItem() { ShowCoin(*this, *CurrentCoin()); }

void SellCoinScreen::Trade(int64_t count) {
  MyCoin& holding = *_currentMyCoin.get();
  // Taken while the holding still exists, since CurrentCoin finds the coin through it.
  Cryptocurrency& coin = *CurrentCoin();
  // Read before the sale because it serves both as the limit and as the logged amount owned
  // before.
  const int64_t heldBefore = holding.BuyedCoinsAmount();
  if (count <= 0 || heldBefore < count) return;
  const float price = coin.Price();
  LogEvent(AnalyticEventNames::CRYPTO_SOLD, {{AnalyticEventNames::CRYPTO_SOLD_PARAM_COIN, coin.FullName()},
                                             {AnalyticEventNames::CRYPTO_SOLD_PARAM_QUANTITY, count},
                                             {AnalyticEventNames::CRYPTO_SOLD_PARAM_QUANTITY_OWNED_BEFORE, heldBefore},
                                             {AnalyticEventNames::CRYPTO_SOLD_PARAM_SESSION_NUMBER, SessionNumber()}});
  // A sale of every coin removes the holding; only the coin is used after it.
  if (!holding.SellSomeCoins(count)) return;
  // Reached only when the holding gave up the coins. Selling 4 at 2.5 moves +10, at the price read
  // before the sale.
  SaveTogether([&] {
    QuestEvents::Report(QuestActionType::SellCrypto, count);
    FireCoinMovement(coin, price * static_cast<float>(count), MoneyMovementCatalog::TypeSale);
    SaveCoinTransaction();
  });
  TryShowSpecialistOffer("crypto", "crypto_sold");
  EmptyField();
}

}  // namespace Items

/*
 * Carries out share purchases and sales and shows the traded stock on both screens. Open activates
 * a screen, stores its stock or holding and refreshes it; the overridden HasItem, Price, Supply,
 * Held and ShowItem supply the figures. Trade checks the count, logs the event, moves the shares
 * and then, inside SaveTogether, fires the money signal followed by the save signal. That order
 * matters: shares move first because the move can be refused, and the save comes last so that it
 * follows the money.
 */
#include "assets/stocks/stock_trade_screens.h"

#include "assets/stocks/my_stock.h"
#include "assets/stocks/stock.h"
#include "assets/stocks/stock_properties.h"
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
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

namespace {

// The sign gives the direction of the money: purchases pass a negative amount, sales a positive
// one.
Services::MoneyMovementArgs StockMovement(int id, std::string_view operationType, double signedAmount) {
  Services::MoneyMovementPart part;
  part.Source = std::string(MoneyMovementCatalog::SourceStock);
  part.SourceId = MoneyMovementCatalog::Stock(id);
  part.SourceDetail2 = std::string(operationType);
  part.SignedAmount = signedAmount;
  return Services::MoneyMovementArgs(part, false);
}

// Serves both screens, so a stock looks the same whether it is bought or sold.
void ShowStock(TradeScreen& screen, ui::Text* availableText, const Stock& stock) {
  screen.ShowMarketItem(stock.DisplayName(), stock.Icon(), stock.StateStock(), stock.ArrowStateStock(),
                        stock.PriceText(), stock.Difference(), stock.DifferenceColor());
  if (availableText) availableText->SetText(stock.AvailableText());
}

}  // namespace

void StockBuyScreen::Open(Stock* stock, bool openedFromMyStock) {
  gameObject().SetActive(true);
  InitializeStockProperty(stock);
  // Trade reads this flag later, so each opening sets it anew; a value left from the previous
  // opening would log the wrong event.
  OpenedFromMyStock = openedFromMyStock;
}

void StockBuyScreen::InitializeStockProperty(Stock* stock) {
  _currentStock = stock;
  Refresh();
}

// Price and Supply fall back to 0 with no stock set, so they can be called at any time, unlike
// ShowItem and Trade.
float StockBuyScreen::Price() const { return _currentStock ? _currentStock->Price() : 0.0f; }
int64_t StockBuyScreen::Supply() const { return _currentStock ? _currentStock->Amount() : 0; }

// Dereferences the stock untested, so it may run only while HasItem() is true.
void StockBuyScreen::ShowItem() { ShowStock(*this, _availableText, *_currentStock.get()); }

void StockBuyScreen::Trade(int64_t count) {
  Stock& stock = *_currentStock.get();
  // The money is computed in double; the float total below goes only to analytics. At a price of
  // 1, 16777217 shares cost exactly that here, while the float total rounds to 16777216.
  const double cost = static_cast<double>(count) * static_cast<double>(stock.Price());
  // Count, funds and supply are tested again at the moment of the trade. If one fails, no event is
  // logged and no share moves, but the panel below is still refreshed.
  if (count > 0 && _wallet && _wallet->CheckCanBuy(cost) && stock.Amount() >= count) {
    const float totalCost = stock.Price() * static_cast<float>(count);
    if (OpenedFromMyStock)
      LogEvent(AnalyticEventNames::STOCK_PURCHASED_FROM_MY_SHARES_BUY,
               {{AnalyticEventNames::STOCK_PURCHASED_FROM_MY_SHARES_BUY_PARAM_TICKER, stock.Name()},
                {AnalyticEventNames::STOCK_PURCHASED_FROM_MY_SHARES_BUY_PARAM_QUANTITY, count},
                {AnalyticEventNames::STOCK_PURCHASED_FROM_MY_SHARES_BUY_PARAM_TOTAL_COST, totalCost},
                {AnalyticEventNames::STOCK_PURCHASED_FROM_MY_SHARES_BUY_PARAM_SESSION_NUMBER, SessionNumber()}});
    else
      LogEvent(AnalyticEventNames::BUY_STOCK_PURCHASED,
               {{AnalyticEventNames::BUY_STOCK_PURCHASED_PARAM_TICKER, stock.Name()},
                {AnalyticEventNames::BUY_STOCK_PURCHASED_PARAM_QUANTITY, count},
                {AnalyticEventNames::BUY_STOCK_PURCHASED_PARAM_PRICE_PER_SHARE, stock.Price()},
                {AnalyticEventNames::BUY_STOCK_PURCHASED_PARAM_TOTAL_COST, totalCost},
                {AnalyticEventNames::BUY_STOCK_PURCHASED_PARAM_SESSION_NUMBER, SessionNumber()},
                {AnalyticEventNames::BUY_STOCK_PURCHASED_PARAM_DAYS_SINCE_INSTALL, DaysSinceInstall()}});
    // A refused move is the market's word: no money, no save, no panel refresh.
    if (!stock.BuyStock(count)) return;
    // The shares have already moved here; money, trophy, quest progress and the save request are
    // grouped so that the saved state holds them together.
    SaveTogether([&] {
      SignalBus<Services::MoneyMovementArgs>::Fire(
          SignalNames::CHANGE_CURRENCY_VALUE, StockMovement(stock.Id(), MoneyMovementCatalog::TypePurchase, -cost));
      SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT,
                                              SignalArgs<TrophyType>(TrophyType::BuyShare));
      using BuyArgs = SignalArgs<Stock*, int64_t>;
      SignalBus<BuyArgs>::Fire(SignalNames::BUY_STOCK, BuyArgs(&stock, count));
      QuestEvents::Report(QuestActionType::BuyStock, count);
      // Fired last in the group, after the signals whose effects belong to the same transaction.
      SignalBus<EventArgs>::Fire(SignalNames::SAVE_STOCK_TRANSACTION);
    });
    // Reached only after a completed purchase, so a failed attempt brings no offer and leaves the
    // entered count in place.
    TryShowSpecialistOffer("stocks", "stock_purchased");
    EmptyField();
  }
  if (_properties) _properties->UpdateInfo();
}

void StockSellScreen::Open(MyStock* myStock, MyStockProperties* stockProperties) {
  gameObject().SetActive(true);
  InitializeStockProperty(myStock, stockProperties);
}

void StockSellScreen::InitializeStockProperty(MyStock* myStock, MyStockProperties* stockProperties) {
  _currentMyStock = myStock;
  _properties = stockProperties;
  Refresh();
}

// Goes through the holding each time and keeps no stock pointer of its own; null when there is no
// holding or the holding has no stock.
Stock* StockSellScreen::CurrentStock() const {
  const MyStock* holding = _currentMyStock.get();
  return holding ? holding->CurrentStock() : nullptr;
}

bool StockSellScreen::HasItem() const { return CurrentStock() != nullptr; }
float StockSellScreen::Price() const { return HasItem() ? CurrentStock()->Price() : 0.0f; }
int64_t StockSellScreen::Held() const { return _currentMyStock ? _currentMyStock->BuyedStockAmount() : 0; }

// Needs HasItem() to be true, as the stock is dereferenced untested.
void StockSellScreen::ShowItem() { ShowStock(*this, _availableText, *CurrentStock()); }

void StockSellScreen::Trade(int64_t count) {
  MyStock& holding = *_currentMyStock.get();
  Stock& stock = *CurrentStock();
  // Taken before the sale, because the event reports the earlier count and the last line compares
  // with it.
  const int64_t heldBefore = holding.BuyedStockAmount();
  // The holding and the stock each report a count of owned shares, and both must cover the sale.
  if (count <= 0 || heldBefore < count || stock.OwnedAmount() < count) return;
  // Read before the shares move, so the payout uses the price from before the sale: 10 shares at
  // 2.5 bring in 25.
  const float price = stock.Price();
  LogEvent(AnalyticEventNames::SELL_STOCK_SOLD,
           {{AnalyticEventNames::SELL_STOCK_SOLD_PARAM_TICKER, stock.Name()},
            {AnalyticEventNames::SELL_STOCK_SOLD_PARAM_QUANTITY, count},
            {AnalyticEventNames::SELL_STOCK_SOLD_PARAM_QUANTITY_OWNED_BEFORE, heldBefore}});
  if (!holding.SellSomeStocks(count)) return;
  SaveTogether([&] {
    QuestEvents::Report(QuestActionType::SellStock, count);
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        StockMovement(stock.Id(), MoneyMovementCatalog::TypeSale, static_cast<double>(count) * price));
    SignalBus<EventArgs>::Fire(SignalNames::SAVE_STOCK_TRANSACTION);
  });
  TryShowSpecialistOffer("stocks", "stock_sold");
  EmptyField();
  // Selling all 10 of 10 shares closes screen and panel, as nothing is left to show; selling 4
  // keeps them open.
  if (count == heldBefore && _properties) _properties->CloseScreens();
}

}  // namespace Items

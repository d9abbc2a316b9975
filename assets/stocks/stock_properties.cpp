/*
 * Fills the two stock detail panels from live stock objects and leads from them to the trade
 * screens. Construct takes the services, Awake wires the buttons, and Open shows a panel, stores
 * its stock or holding and calls UpdateInfo, which writes the texts and images. UpdateInfo also
 * refreshes the attached trade screens, so a changed price or amount reaches panel and screen in
 * one call. Scene members and services are tested for null before use, so a panel may lack some of
 * them.
 */
#include "assets/stocks/stock_properties.h"

#include "assets/stocks/my_stock.h"
#include "assets/stocks/stock.h"
#include "assets/stocks/stock_trade_screens.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/text/number_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

using AnalyticEvents::AnalyticEventNames;

namespace {

// The space after the dollar sign belongs to the holding panel's texts; the market panel builds
// its own with "$" alone.
std::string Dollars(double value, const char* format = "N2") { return "$ " + text::Format(value, format); }

// What both panels show alike; the price and change texts are each panel's own.
void ShowCompany(const StockPanelView& view, Stock& stock) {
  // Each widget is tested on its own, so a panel without a chart, for example, still shows the
  // name and icon.
  if (view.iconImage) view.iconImage->SetSprite(stock.Icon());
  if (view.nameText) view.nameText->SetText(stock.DisplayName());
  if (view.dividendText) view.dividendText->SetText(text::Format(static_cast<double>(stock.Divestments()), "N2") + "%");
  if (view.differenceText) view.differenceText->SetColor(stock.DifferenceColor());
  if (view.chart) view.chart->Draw(stock.PricesForTwoHour(), stock);
}

}  // namespace

void StockProperties::Construct(di::Container& c) {
  // Either service may be absent: without analytics no event is logged, and without a wallet the
  // event reports a balance of 0.
  _wallet = c.TryResolve<PlayerWallet>();
  _analytics = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
}

void StockProperties::Awake() {
  if (_view.closeButton) _view.closeButton->onClick.AddListener([this] { gameObject().SetActive(false); });
  if (_buyButton) _buyButton->onClick.AddListener([this] { OpenBuyStocks(); });
}

// Does nothing without a stock or a buy screen, and then logs no event either, so the click event
// stands for a screen really opened.
void StockProperties::OpenBuyStocks() {
  Stock* stock = _stock.get();
  if (!stock || !_stockBuyScreen) return;
  if (_analytics) {
    const double balance = _wallet ? _wallet->BalanceValue() : 0.0;
    _analytics->LogEvent(AnalyticEventNames::BUY_STOCK_BUY_CLICKED,
                         {{AnalyticEventNames::BUY_STOCK_BUY_CLICKED_PARAM_TICKER, stock->Name()},
                          {AnalyticEventNames::BUY_STOCK_BUY_CLICKED_PARAM_PRICE, stock->Price()},
                          {AnalyticEventNames::BUY_STOCK_BUY_CLICKED_PARAM_BALANCE, balance},
                          {AnalyticEventNames::BUY_STOCK_BUY_CLICKED_PARAM_CAN_AFFORD, balance >= stock->Price()}});
  }
  // The false marks the purchase as made from the market, which decides the event the buy screen
  // logs.
  _stockBuyScreen->Open(stock, false);
}

void StockProperties::Open(Stock* stock) {
  gameObject().SetActive(true);
  InitializeStock(stock);
}

void StockProperties::InitializeStock(Stock* stock) {
  _stock = stock;
  UpdateInfo();
}

void StockProperties::UpdateInfo() {
  Stock* stock = _stock.get();
  // With no stock set the widgets keep what they last showed; they are not blanked.
  if (!stock) return;
  if (_view.priceText) _view.priceText->SetText("$" + text::Format(static_cast<double>(stock->Price()), "N2"));
  if (_view.differenceText) _view.differenceText->SetText(stock->Difference());
  if (_capitalizationText)
    _capitalizationText->SetText("$" + text::Format(static_cast<double>(stock->Capitalization()), "N2"));
  if (_availableText) _availableText->SetText(std::to_string(stock->Amount()));
  ShowCompany(_view, *stock);
  // The buy screen's Trade ends by calling UpdateInfo on its panel, so this line is also how that
  // screen gets its new figures after a purchase.
  if (_stockBuyScreen) _stockBuyScreen->InfoStockUpdate();
}

void MyStockProperties::Construct(di::Container& c) {
  _analytics = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
}

void MyStockProperties::Awake() {
  if (_view.closeButton) _view.closeButton->onClick.AddListener([this] { CloseScreens(); });
  if (_buyButton) _buyButton->onClick.AddListener([this] { OpenBuyStocks(); });
  if (_sellButton) _sellButton->onClick.AddListener([this] { OpenSellStocks(); });
}

void MyStockProperties::OpenBuyStocks() {
  MyStock* holding = _myStock.get();
  // A holding can be set while its stock is null, so both are tested before the name is read for
  // the event.
  if (!holding || !holding->CurrentStock() || !_stockBuyScreen) return;
  if (_analytics)
    _analytics->LogEvent(AnalyticEventNames::SELL_STOCK_PURCHASED_FROM_MY_SHARES,
                         {{AnalyticEventNames::SELL_STOCK_PURCHASED_FROM_MY_SHARES_PARAM_TICKER,
                           holding->CurrentStock()->Name()}});
  _stockBuyScreen->Open(holding->CurrentStock(), true);
}

void MyStockProperties::OpenSellStocks() {
  MyStock* holding = _myStock.get();
  if (!holding || !holding->CurrentStock() || !_stockSellScreen) return;
  if (_analytics)
    _analytics->LogEvent(AnalyticEventNames::SELL_STOCK_SELECTED,
                         {{AnalyticEventNames::SELL_STOCK_SELECTED_PARAM_TICKER, holding->CurrentStock()->Name()}});
  // The panel passes itself along so that the sell screen can call CloseScreens once the last
  // share is sold.
  _stockSellScreen->Open(holding, this);
}

void MyStockProperties::Open(MyStock* stock) {
  gameObject().SetActive(true);
  _myStock = stock;
  UpdateInfo();
}

void MyStockProperties::CloseScreens() {
  if (_stockSellScreen) _stockSellScreen->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

// Needs the holding, its stock and the stock's config, since the share held is measured against
// the config's total supply; if one is null the panel stays as it was.
void MyStockProperties::UpdateInfo() {
  MyStock* holding = _myStock.get();
  Stock* stock = holding ? holding->CurrentStock() : nullptr;
  if (!stock || !stock->Config()) return;
  // Both counts become float before the division, as whole numbers would give 0 for any part of
  // the company. With 250 of 1000 shares held, share is 0.25: the text shows 25 % and the fill
  // image gets 0.25.
  const float share = static_cast<float>(holding->BuyedStockAmount()) / static_cast<float>(stock->Config()->Amount);
  if (_companyShareText) _companyShareText->SetText(text::Format(static_cast<double>(share * 100), "0.##") + " %");
  if (_view.priceText) _view.priceText->SetText(Dollars(stock->Price()));
  if (_totalValueText)
    _totalValueText->SetText(Dollars(stock->Price() * static_cast<float>(holding->BuyedStockAmount())));
  // Joins the change in money and the text of Difference() in one line, the second in brackets;
  // the market panel shows only Difference().
  if (_view.differenceText)
    _view.differenceText->SetText(Dollars(stock->DifferencePrice(), "0.##") + "(" + stock->Difference() + ")");
  if (_arrowImage) _arrowImage->SetSprite(holding->ArrowIcon());
  if (_fillImage) _fillImage->SetFillAmount(share);
  ShowCompany(_view, *stock);
  // Both trade screens can be opened from this panel, so both follow its figures.
  if (_stockBuyScreen) _stockBuyScreen->InfoStockUpdate();
  if (_stockSellScreen) _stockSellScreen->InfoStockUpdate();
}

}  // namespace Items

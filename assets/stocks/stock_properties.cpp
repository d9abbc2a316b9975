#include "assets/stocks/stock_properties.h"

#include "assets/stocks/my_stock.h"
#include "assets/stocks/stock.h"
#include "platform/text/number_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

namespace {

std::string Dollars(double value, const char* format = "N2") { return "$ " + text::Format(value, format); }

// What both panels show alike; the price and change texts are each panel's own.
void ShowCompany(const StockPanelView& view, Stock& stock) {
  if (view.iconImage) view.iconImage->SetSprite(stock.Icon());
  if (view.nameText) view.nameText->SetText(stock.DisplayName());
  if (view.dividendText) view.dividendText->SetText(text::Format(static_cast<double>(stock.Divestments()), "N2") + "%");
  if (view.differenceText) view.differenceText->SetColor(stock.DifferenceColor());
  if (view.chart) view.chart->Draw(stock.PricesForTwoHour(), stock);
}

}  // namespace

void StockProperties::Awake() {
  if (_view.closeButton) _view.closeButton->onClick.AddListener([this] { gameObject().SetActive(false); });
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
  if (!stock) return;
  if (_view.priceText) _view.priceText->SetText("$" + text::Format(static_cast<double>(stock->Price()), "N2"));
  if (_view.differenceText) _view.differenceText->SetText(stock->Difference());
  if (_capitalizationText)
    _capitalizationText->SetText("$" + text::Format(static_cast<double>(stock->Capitalization()), "N2"));
  if (_availableText) _availableText->SetText(std::to_string(stock->Amount()));
  ShowCompany(_view, *stock);
}

void MyStockProperties::Awake() {
  if (_view.closeButton) _view.closeButton->onClick.AddListener([this] { CloseScreens(); });
}

void MyStockProperties::Open(MyStock* stock) {
  gameObject().SetActive(true);
  _myStock = stock;
  UpdateInfo();
}

void MyStockProperties::CloseScreens() { gameObject().SetActive(false); }

void MyStockProperties::UpdateInfo() {
  MyStock* holding = _myStock.get();
  Stock* stock = holding ? holding->CurrentStock() : nullptr;
  if (!stock || !stock->Config()) return;
  const float share = static_cast<float>(holding->BuyedStockAmount()) / static_cast<float>(stock->Config()->Amount);
  if (_companyShareText) _companyShareText->SetText(text::Format(static_cast<double>(share * 100), "0.##") + " %");
  if (_view.priceText) _view.priceText->SetText(Dollars(stock->Price()));
  if (_totalValueText)
    _totalValueText->SetText(Dollars(stock->Price() * static_cast<float>(holding->BuyedStockAmount())));
  if (_view.differenceText)
    _view.differenceText->SetText(Dollars(stock->DifferencePrice(), "0.##") + "(" + stock->Difference() + ")");
  if (_arrowImage) _arrowImage->SetSprite(holding->ArrowIcon());
  if (_fillImage) _fillImage->SetFillAmount(share);
  ShowCompany(_view, *stock);
}

}  // namespace Items

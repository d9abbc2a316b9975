#pragma once
// The detail panels: the market's (StockProperties) of one listed company, and the portfolio's
// (MyStockProperties) of one holding, each with its price chart.
#include "assets/markets/price_chart.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

class PlayerWallet;
namespace AnalyticEvents {
class AnalyticEventsService;
}

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class Stock;
class MyStock;
class StockBuyScreen;
class StockSellScreen;

// What both panels show of a company: its logo, name, price, dividend, change and chart.
struct StockPanelView {
  ui::Image* iconImage = nullptr;
  ui::Text* nameText = nullptr;
  ui::Text* priceText = nullptr;
  ui::Text* dividendText = nullptr;
  ui::Text* differenceText = nullptr;
  ui::Button* closeButton = nullptr;
  MarketLineChart* chart = nullptr;
};

class StockProperties : public engine::Behaviour, public di::IInjectable {
 public:
  // ---- set in the scene
  StockPanelView _view;
  ui::Text* _capitalizationText = nullptr;
  ui::Text* _availableText = nullptr;
  ui::Button* _buyButton = nullptr;
  StockBuyScreen* _stockBuyScreen = nullptr;

  void Construct(di::Container& container) override;
  void Awake() override;
  // Shows the panel with the stock.
  void Open(Stock* stock);
  void InitializeStock(Stock* stock);
  // Shows the current stock again, when one is set.
  void UpdateInfo();
  Stock* CurrentStock() const { return _stock.get(); }
  // The buy button: the buy screen on the stock, as opened from the market.
  void OpenBuyStocks();

 private:
  engine::Ref<Stock> _stock;
  PlayerWallet* _wallet = nullptr;
  AnalyticEvents::AnalyticEventsService* _analytics = nullptr;
};

class MyStockProperties : public engine::Behaviour, public di::IInjectable {
 public:
  // ---- set in the scene
  StockPanelView _view;
  ui::Image* _fillImage = nullptr;  // the share of the company held
  ui::Image* _arrowImage = nullptr;
  ui::Text* _totalValueText = nullptr;
  ui::Text* _companyShareText = nullptr;
  ui::Button* _buyButton = nullptr;
  ui::Button* _sellButton = nullptr;
  StockBuyScreen* _stockBuyScreen = nullptr;
  StockSellScreen* _stockSellScreen = nullptr;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Open(MyStock* stock);
  void UpdateInfo();
  // Hides the sell screen and the panel (after a sale of every share held).
  void CloseScreens();
  MyStock* CurrentHolding() const { return _myStock.get(); }
  // The buy button: the buy screen on the holding's stock, as opened from a holding.
  void OpenBuyStocks();
  void OpenSellStocks();

 private:
  engine::Ref<MyStock> _myStock;
  AnalyticEvents::AnalyticEventsService* _analytics = nullptr;
};

}  // namespace Items

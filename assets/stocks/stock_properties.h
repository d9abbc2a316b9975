#pragma once
// The detail panels: the market's (StockProperties) of one listed company, and the portfolio's
// (MyStockProperties) of one holding, each with its price chart.
#include "assets/markets/price_chart.h"
#include "platform/engine/object.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class Stock;
class MyStock;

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

class StockProperties : public engine::Behaviour {
 public:
  // ---- set in the scene
  StockPanelView _view;
  ui::Text* _capitalizationText = nullptr;
  ui::Text* _availableText = nullptr;

  void Awake() override;
  // Shows the panel with the stock.
  void Open(Stock* stock);
  void InitializeStock(Stock* stock);
  // Shows the current stock again, when one is set.
  void UpdateInfo();
  Stock* CurrentStock() const { return _stock.get(); }

 private:
  engine::Ref<Stock> _stock;
};

class MyStockProperties : public engine::Behaviour {
 public:
  // ---- set in the scene
  StockPanelView _view;
  ui::Image* _fillImage = nullptr;  // the share of the company held
  ui::Image* _arrowImage = nullptr;
  ui::Text* _totalValueText = nullptr;
  ui::Text* _companyShareText = nullptr;

  void Awake() override;
  void Open(MyStock* stock);
  void UpdateInfo();
  void CloseScreens();
  MyStock* CurrentHolding() const { return _myStock.get(); }

 private:
  engine::Ref<MyStock> _myStock;
};

}  // namespace Items

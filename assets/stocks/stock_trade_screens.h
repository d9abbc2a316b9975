#pragma once
// The share trade screens: StockBuyScreen buys a listed company's shares from the market,
// StockSellScreen sells a holding's shares back to it. Each trade is written with its money
// through "SaveStockTransaction", together, so a crash keeps both or neither.
#include <cstdint>

#include "assets/markets/trade_screen.h"
#include "platform/engine/object.h"

namespace ui {
class Text;
}

namespace Items {

class MyStock;
class MyStockProperties;
class Stock;
class StockProperties;

class StockBuyScreen : public BuyScreen {
 public:
  // ---- set in the scene
  ui::Text* _availableText = nullptr;
  StockProperties* _properties = nullptr;  // the market's panel, shown again after each attempt

  // True when opened from a holding's panel, false from the market's: it selects the event.
  bool OpenedFromMyStock = false;

  // Shows the screen on the stock, opened from a holding's panel or from the market's.
  void Open(Stock* stock, bool openedFromMyStock);
  void InitializeStockProperty(Stock* stock);
  void InfoStockUpdate() { Refresh(); }
  Stock* CurrentStock() const { return _currentStock.get(); }

 protected:
  bool HasItem() const override { return _currentStock.get() != nullptr; }
  float Price() const override;
  int64_t Supply() const override;
  void ShowItem() override;
  void Trade(int64_t count) override;

 private:
  engine::Ref<Stock> _currentStock;
};

class StockSellScreen : public SellScreen {
 public:
  // ---- set in the scene
  ui::Text* _availableText = nullptr;

  void Open(MyStock* myStock, MyStockProperties* stockProperties);
  void InitializeStockProperty(MyStock* myStock, MyStockProperties* stockProperties);
  void InfoStockUpdate() { Refresh(); }
  MyStock* CurrentMyStock() const { return _currentMyStock.get(); }

 protected:
  bool HasItem() const override;
  float Price() const override;
  int64_t Held() const override;
  void ShowItem() override;
  void Trade(int64_t count) override;

 private:
  Stock* CurrentStock() const;

  engine::Ref<MyStock> _currentMyStock;
  engine::Ref<MyStockProperties> _properties;
};

}  // namespace Items

#pragma once
// One holding of the share portfolio: the shares of one company that the player holds.
#include <cstdint>

#include "assets/stocks/stock.h"
#include "platform/engine/object.h"

namespace Items {

class MyStock : public engine::Behaviour {
 public:
  const Stock* CurrentStock() const { return _currentStock; }
  int64_t BuyedStockAmount() const { return _buyedStockAmount; }
  // What the stock market sets when shares of the stock are bought, sold or loaded.
  void Hold(const Stock* stock, int64_t amount) {
    _currentStock = stock;
    _buyedStockAmount = amount;
  }

 private:
  const Stock* _currentStock = nullptr;
  int64_t _buyedStockAmount = 0;
};

}  // namespace Items

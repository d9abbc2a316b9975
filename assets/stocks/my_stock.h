#pragma once
// One holding of the share portfolio: the shares of one company that the player holds, and its
// row in the holdings list.
#include <cstdint>
#include <string>

#include "assets/stocks/stock.h"
#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class MyStock : public engine::Behaviour {
 public:
  // ---- the row's view, set on the template
  ui::Button* _stockButton = nullptr;
  ui::Image* _iconImage = nullptr;
  ui::Image* _stateImage = nullptr;
  ui::Image* _arrowImage = nullptr;
  ui::Text* _differenceText = nullptr;
  ui::Text* _nameText = nullptr;
  ui::Text* _availableText = nullptr;
  ui::Text* _priceText = nullptr;

  // This holding counts in the portfolio's bought-out companies.
  bool IsFullBuyed = false;

  void Initialize(Stock* stock);
  // Shares the portfolio adds at a purchase or a restore; a first call with the whole supply
  // counts the company as bought out.
  void AddMissingShares(int64_t count);
  void BuySomeShares(int64_t count);
  // Sells through the stock: false, with no change, unless 0 < count <= the shares held here and
  // by the stock. Fires "UpdatePortfolioFromSell", then the buy-out and removal checks.
  bool SellSomeStocks(int64_t stockCount);
  // Copies the stock row's change indicator and shows the price.
  void UpdateDifference();

  Stock* CurrentStock() const { return _currentStock; }
  int64_t BuyedStockAmount() const { return _buyedStockAmount; }
  ui::Button* StockButton() const { return _stockButton; }
  const std::string& ArrowIcon() const;
  ui::Text* DifferenceText() const { return _differenceText; }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void CopyAvailability();
  void CheckFullBuy();
  void CheckBuyedCount();
  bool HoldsWholeSupply() const;

  Stock* _currentStock = nullptr;
  int64_t _buyedStockAmount = 0;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Items

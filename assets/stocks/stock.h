#pragma once
// One listed company of the stock market, which is also its row in the market list. The stock
// market lists, steps and saves the stocks; the trade screens and the holdings change them only
// through BuyStock and ReturnShares.
#include <cstdint>
#include <string>

#include "assets/markets/market_configs.h"
#include "assets/markets/market_price.h"
#include "assets/markets/market_row.h"
#include "assets/stocks/stock_records.h"
#include "core/signals/signal.h"
#include "core/signals/signal_args.h"
#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class Stock : public engine::Behaviour {
 public:
  // ---- the row's view, set on the template
  ui::Image* _iconImage = nullptr;
  ui::Text* _nameText = nullptr;
  ui::Text* _availableText = nullptr;
  ui::Text* _priceText = nullptr;
  ui::Button* _stockButton = nullptr;
  ChangeIndicatorView _change;

  // Lists a new company from its entry; `Id` is set by the market afterwards.
  void Initialize(const StockConfig& config);
  // Restores a company from its validated record.
  void InitializeData(const StockData& stockData, const StockConfig& config);
  void SetId(int id) { _id = id; }
  void SetIcon(const std::string& sprite) { _icon = sprite; }
  // One price step, then the row is shown again.
  void UpdatePriceInGame();
  // The step alone, for a replay of many steps that shows the row once at its end (Refresh).
  void StepPrice();
  void Refresh() { UIUpdate(); }
  // Moves shares from the market to the player; false, with no change, unless 0 < count <= Amount.
  bool BuyStock(int64_t count);
  // Gives sold shares back to the market; false, with no change, unless 0 < count <= OwnedAmount.
  bool ReturnShares(int64_t count);

  const StockConfig* Config() const { return _config; }
  float DifferencePrice() const { return _differencePrice; }
  int Id() const { return _id; }
  const std::string& Name() const { return _name; }
  // The name in the current language, for the screens; Name stays the identity and the ticker.
  std::string DisplayName() const;
  const std::string& Icon() const { return _icon; }
  float Capitalization() const { return _capitalization; }
  int64_t Amount() const { return _amount; }
  int64_t OwnedAmount() const { return _ownedAmount; }
  float Divestments() const { return _divestments; }
  float Price() const { return _price; }
  const PriceHistory& PricesForTwoHour() const { return _prices; }
  float MinPrice() const { return _minPrice; }
  float MaxPrice() const { return _maxPrice; }

  // What the holding rows and panels copy of the row.
  ui::Button* StockButton() const { return _stockButton; }
  const std::string& StateStock() const;
  const std::string& ArrowStateStock() const;
  const std::string& AvailableText() const;
  const std::string& Difference() const;
  const std::string& PriceText() const;
  engine::Color DifferenceColor() const { return _differenceColor; }

  // The record the save writes.
  StockData ToData() const;

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void FollowLanguage();
  void FirstGeneratePriceList();
  void InitializeMarketDataFromConfig();
  void UIUpdate();
  void UpdateDifference();
  void CheckStockAmount();
  void RestoreOwnedStocks();

  const StockConfig* _config = nullptr;
  float _differencePrice = 0;
  int _id = 0;
  std::string _name;
  std::string _icon;
  float _capitalization = 0;
  int64_t _amount = 0;
  int64_t _ownedAmount = 0;
  float _divestments = 0;
  float _price = 0;
  PriceHistory _prices;
  float _minPrice = 0;
  float _maxPrice = 0;
  engine::Color _differenceColor = engine::Color::White();
  base::Event<>::Id _languageListener = 0;
};

// The six orders of the market list and of the holdings.
enum class StockOrder { HighestDividend, LowestDividend, CheapFirst, ExpensiveFirst, HighestCapitalization, LowestCapitalization };
bool ComesBefore(StockOrder order, const Stock& a, const Stock& b);

}  // namespace Items

namespace SignalBusLogic::SignalNames {
// A restored stock with shares held, or a purchase: the stock and the shares added.
inline constexpr Signal<SignalArgs<Items::Stock*, int64_t>> BUY_STOCK{"BuyStock"};
}  // namespace SignalBusLogic::SignalNames

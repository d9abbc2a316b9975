#pragma once
// One coin holding: the coins of one kind the player holds, and its row in the holdings list.
#include <cstdint>
#include <string>

#include "assets/crypto/cryptocurrency.h"
#include "assets/markets/market_configs.h"
#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class MyCoin : public engine::Behaviour {
 public:
  // ---- the row's view, set on the template
  ui::Button* _coinButton = nullptr;
  ui::Image* _iconImage = nullptr;
  ui::Image* _stateImage = nullptr;
  ui::Image* _arrowImage = nullptr;
  ui::Text* _fullNameText = nullptr;
  ui::Text* _shortNameText = nullptr;
  ui::Text* _amountText = nullptr;  // the coins held, beside the ticker
  ui::Text* _priceText = nullptr;
  ui::Text* _differenceText = nullptr;

  void Initialize(Cryptocurrency* coin);
  // Coins added to this holding; fires "UpdateCoinsPortfolio".
  void BuySomeCoins(int64_t count);
  // Gives coins back to the market at its price: false, with no change, unless 0 < count <= the
  // coins held. Fires "UpdateCoinsPortfolio", and "RemoveCoin" when the last coin went.
  bool SellSomeCoins(int64_t coinCount);
  // Copies the coin row's change indicator after a price step.
  void UpdateDifference();
  void UpdateMyCoinInfo();

  int64_t BuyedCoinsAmount() const { return _buyedCoinsAmount; }
  CurrencyShortType Currency() const { return _currency; }
  Cryptocurrency* CurrentCoin() const { return _currentCoin; }
  // The holding's value at the coin's price.
  float Value() const;
  ui::Button* CoinButton() const { return _coinButton; }
  ui::Text* DifferenceText() const { return _differenceText; }
  const std::string& ArrowIcon() const;
  const std::string& Icon() const;

  // Also for a row that never woke (its list was never shown): the listener goes with the row.
  ~MyCoin() override;

 private:
  void ShowNames();

  Cryptocurrency* _currentCoin = nullptr;
  int64_t _buyedCoinsAmount = 0;
  CurrencyShortType _currency = CurrencyShortType::BTC;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Items

#pragma once
// The coin trade screens: CryptoBuyScreen buys coins from the exchange, SellCoinScreen sells a
// coin holding back to it. Each trade is written with its money through the exchange's
// transaction save, together, so a crash keeps both or neither.
#include <cstdint>
#include <string>

#include "assets/markets/trade_screen.h"
#include "platform/engine/object.h"

namespace ui {
class Text;
}

namespace Items {

class CryptoExchange;
class Cryptocurrency;
class MyCoin;

// What both coin screens share: the ticker under the name, the exchange's save after a trade,
// and a refresh when the coin's price stepped (the exchange's panels do not refresh them).
class CoinTradeView {
 public:
  ui::Text* _shortNameText = nullptr;  // set in the scene

 protected:
  void ShowCoin(TradeScreen& screen, const Cryptocurrency& coin);
  bool PriceStepped(const Cryptocurrency& coin) const;
  void SaveCoinTransaction() const;

  CryptoExchange* _exchange = nullptr;

 private:
  float _shownPrice = 0;
  std::string _shownDifference;
};

class CryptoBuyScreen : public BuyScreen, public CoinTradeView {
 public:
  // True when opened from a holding's panel, false from the exchange's: it selects the event.
  bool OpenedFromMyCoins = false;

  void Construct(di::Container& container) override;
  void Update() override;
  // Shows the screen on the coin, opened from a holding's panel or from the exchange's.
  void Open(Cryptocurrency& coin, bool openedFromMyCoins);
  void InitializeStockProperty(Cryptocurrency* coin);
  void UpdateInfo() { Refresh(); }
  Cryptocurrency* CurrentCoin() const { return _currentCoin.get(); }

 protected:
  bool HasItem() const override { return _currentCoin.get() != nullptr; }
  float Price() const override;
  int64_t Supply() const override;
  void ShowItem() override;
  void Trade(int64_t count) override;

 private:
  engine::Ref<Cryptocurrency> _currentCoin;
};

class SellCoinScreen : public SellScreen, public CoinTradeView {
 public:
  void Construct(di::Container& container) override;
  void Update() override;
  void Open(MyCoin& myCoin);
  void InitializeStockProperty(MyCoin* myCoin);
  void UpdateInfo() { Refresh(); }
  MyCoin* CurrentMyCoin() const { return _currentMyCoin.get(); }

 protected:
  bool HasItem() const override;
  float Price() const override;
  int64_t Held() const override;
  void ShowItem() override;
  void Trade(int64_t count) override;

 private:
  Cryptocurrency* CurrentCoin() const;

  // A holding sold out is destroyed; the screen then shows nothing more.
  engine::Ref<MyCoin> _currentMyCoin;
};

}  // namespace Items

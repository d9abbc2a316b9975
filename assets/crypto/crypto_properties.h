#pragma once
// The exchange's detail panels: CryptoProperties of one listed coin, MyCoinsProperties of one coin
// holding, each with its price chart and the buttons that open the trade screens.
#include <functional>

#include "assets/markets/price_chart.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

class IPortfolioIncome;
class Income;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class Cryptocurrency;
class IDividendIncome;
class IRentalIncome;
class MyCoin;

// What both panels show of a coin.
struct CoinPanelView {
  ui::Image* iconImage = nullptr;
  ui::Image* arrowImage = nullptr;
  ui::Text* nameText = nullptr;
  ui::Text* priceText = nullptr;
  ui::Text* differenceText = nullptr;
  ui::Button* buyButton = nullptr;
  ui::Button* closeButton = nullptr;
  CryptoLineChart* chart = nullptr;
};

// Opens the coin buy screen with a coin, telling whether it came from a holding; set by the
// trade screens.
using OpenCoinBuyScreen = std::function<void(Cryptocurrency& coin, bool openedFromMyCoins)>;

class CryptoProperties : public engine::Behaviour, public di::IInjectable {
 public:
  // ---- set in the scene
  CoinPanelView _view;
  ui::Text* _capitalizationText = nullptr;
  OpenCoinBuyScreen _openBuyScreen;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Open(Cryptocurrency* coin);
  void InitializeCryptocurrency(Cryptocurrency* coin);
  // Shows the current coin again, when one is set.
  void UpdateInfo();
  Cryptocurrency* CurrentCoin() const { return _coin.get(); }

 private:
  void OpenBuyStocks();

  AnalyticEvents::AnalyticEventsService* _analytics = nullptr;
  engine::Ref<Cryptocurrency> _coin;
};

class MyCoinsProperties : public engine::Behaviour, public di::IInjectable {
 public:
  // ---- set in the scene
  CoinPanelView _view;
  ui::Button* _sellButton = nullptr;
  ui::Text* _totalValueText = nullptr;
  ui::Text* _heldText = nullptr;
  OpenCoinBuyScreen _openBuyScreen;
  std::function<void(MyCoin& holding)> _openSellScreen;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Open(MyCoin* myCoin);
  void Initialize(MyCoin* myCoin);
  // Shows the holding again while it exists.
  void UpdateInfo();
  void Close() { gameObject().SetActive(false); }
  MyCoin* CurrentHolding() const { return _myCoin.get(); }

 private:
  void BuyButton();
  void SellButton_Clicked();

  AnalyticEvents::AnalyticEventsService* _analytics = nullptr;
  const IDividendIncome* _shares = nullptr;
  const IRentalIncome* _property = nullptr;
  const IPortfolioIncome* _companies = nullptr;
  const Income* _income = nullptr;
  engine::Ref<MyCoin> _myCoin;
};

}  // namespace Items

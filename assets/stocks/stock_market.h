#pragma once
// The stock market: one Stock row per catalog entry, every price stepped once a minute of game
// time, the steps missed while away replayed (at most one history's worth), and the market kept
// in "StocksData". When no copy of the file can be read the market stays off for the run, so
// that the player's holdings are never replaced by a fresh market.
#include <cstdint>
#include <vector>

#include "assets/stocks/stock.h"
#include "assets/stocks/stock_save.h"
#include "core/signals/signal_bus.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

class PlayerWallet;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SaveDataService;
class SessionService;
class TimeService;
}  // namespace Services

namespace Items {

class MyShares;
class StockProperties;

class StockMarket : public engine::Behaviour, public di::IInjectable {
 public:
  static constexpr float kStepInterval = 60;

  // ---- set in the scene
  engine::Prefab _stockTemplate;
  engine::GameObject* _listParent = nullptr;
  MyShares* _myShares = nullptr;
  StockProperties* _stockProperties = nullptr;

  std::vector<Stock*> Stocks;

  void Construct(di::Container& container) override;
  // Loads and lists the market, replays the time away and saves: at creation, so that the
  // holdings are rebuilt before the passive income's start pays the dividends of the absence.
  void Awake() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  bool IsInitialized() const { return _initialized; }
  int64_t LastPriceUpdateUnixTime() const { return _lastPriceUpdateUnixTime; }

  // One step of every stock, then the panel, the portfolio signals and the holding rows.
  void UpdateAllStockPrices();
  // Replays the whole minutes since the last step, at most the catalog's longest history.
  void UpdatePricesAfterAbsence();
  bool SaveStocks();
  void SaveStockTransaction();
  void OpenStockProperties(Stock* stock);
  void SendStockMarketOpenEvent();
  void SortByHighestDividend() { SortStocks(StockOrder::HighestDividend); }
  void SortLowestDividend() { SortStocks(StockOrder::LowestDividend); }
  void SortByCheapFirst() { SortStocks(StockOrder::CheapFirst); }
  void SortByExpensiveFirst() { SortStocks(StockOrder::ExpensiveFirst); }
  void SortByHighestCapitalization() { SortStocks(StockOrder::HighestCapitalization); }
  void SortByLowestCapitalization() { SortStocks(StockOrder::LowestCapitalization); }

 private:
  void LoadAndInitializeStocks();
  void InitializeStocksFromConfig();
  void InitializeStocksFromData(std::vector<StockData> stockDataList);
  Stock* CreateRow();
  // The panel, the portfolio's signals and the holding rows after the prices moved.
  void ShowMarketChange();
  void SortStocks(StockOrder order);
  int64_t Now() const;

  di::Container* _container = nullptr;
  const StockCatalog* _catalog = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* _timeService = nullptr;
  AnalyticEvents::AnalyticEventsService* _analytics = nullptr;
  Services::SessionService* _sessionService = nullptr;
  PlayerWallet* _wallet = nullptr;

  float _timeSinceStep = 0;
  bool _initialized = false;
  int64_t _lastPriceUpdateUnixTime = 0;
  std::vector<StockData> _kept;  // saved records no company of the catalog takes, written back as read
  SignalBusLogic::SignalSubscription _saveSubscription;
};

// Sends the market's and the portfolio's opening events each time the section is shown: when
// the Investments tab opens on it and when its section button shows it.
class StockMarketOpenEvents : public engine::Behaviour {
 public:
  StockMarket* _market = nullptr;  // set in the scene
  void Awake() override;
  void Start() override { _started = true; }
  void OnEnable() override;
  void OnDestroy() override { _tabSubscription.Reset(); }

 private:
  void Send();
  bool _started = false;  // the scene's first enabling is its loading, not the player's look
  SignalBusLogic::SignalSubscription _tabSubscription;
};

}  // namespace Items

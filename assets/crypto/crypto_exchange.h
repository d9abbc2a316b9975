#pragma once
// The crypto exchange: one Cryptocurrency row per coin, every price stepped once a minute of game
// time, the minutes away replayed once at start (at most one history's worth), and the coins kept
// in "CryptocurrencyData". It also keeps the money received for every coin given back to the
// market, which the wallet adds into the total earnings.
#include <vector>

#include "assets/crypto/cryptocurrency.h"
#include "core/save/kept_records.h"
#include "core/signals/signal_bus.h"
#include "economy/wallet/earning_sources.h"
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

struct CryptoCatalog;
class CryptoProperties;
class MyCoins;

class CryptoExchange : public engine::Behaviour, public di::IInjectable, public IEarningSource {
 public:
  static constexpr float kStepInterval = 60;

  // ---- set in the scene
  engine::Prefab _cryptoTemplate;
  engine::GameObject* _listParent = nullptr;
  MyCoins* _myCoins = nullptr;
  CryptoProperties* _cryptoProperties = nullptr;

  void Construct(di::Container& container) override;
  // Loads and lists the coins and replays the time away: at creation, so that the holdings are
  // rebuilt and the exit time is read before the passive income's start rewrites it.
  void Awake() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  bool IsInitialized() const { return _initialized; }
  const std::vector<Cryptocurrency*>& Coins() const { return _coins; }
  // Money received for every coin given back to the market, all coins together.
  float TotalEarning() const { return _totalEarning; }

  // One step of every coin, then the panel and the holdings.
  void UpdateAllCryptoPrices();
  // After a trade: the coins, then the wallet, replacing their files together, so that a crash
  // keeps both sides of the trade or neither. False when the coins could not be written.
  bool SaveCoinTransaction();
  bool SaveCoins();
  void OpenCryptoProperties(Cryptocurrency* coin);
  // The exchange screen opened.
  void OnBuyButtonClickLog();
  void SortByCheapFirst();
  void SortByExpensiveFirst();
  void SortByHighestCapitalization();
  void SortByLowestCapitalization();

  // IEarningSource: the total is summed from the coins once they are listed.
  bool IsEarningLoaded() const override { return _earningLoaded; }
  float AddEarnings(float sum) const override { return sum + _totalEarning; }

 private:
  void LoadAndInitializeStocks();
  void InitFromConfig();
  void InitFromData(const std::vector<CryptocurrencyData>& coinDataList);
  Cryptocurrency* CreateRow(int id);
  // The catch-up: whole minutes since the saved exit time, at most the longest history.
  void UpdateAFKTime();
  void ShowMarketChange();
  void UpdateTotalEarning();
  template <class Before>
  void Sort(Before before);

  di::Container* _container = nullptr;
  const CryptoCatalog* _catalog = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* _timeService = nullptr;
  AnalyticEvents::AnalyticEventsService* _analytics = nullptr;
  Services::SessionService* _sessionService = nullptr;
  PlayerWallet* _wallet = nullptr;

  std::vector<Cryptocurrency*> _coins;
  Services::KeptRecords<CryptocurrencyData> _kept;  // saved coins the catalog does not take, written back
  float _timeSinceStep = 0;
  float _totalEarning = 0;
  bool _initialized = false;
  bool _earningLoaded = false;
  SignalBusLogic::SignalSubscription _earningSubscription;
};

// Sends the exchange's opening event each time its section is shown.
class CryptoExchangeOpenEvents : public engine::Behaviour {
 public:
  CryptoExchange* _exchange = nullptr;  // set in the scene
  void OnEnable() override {
    if (_exchange) _exchange->OnBuyButtonClickLog();
  }
};

}  // namespace Items

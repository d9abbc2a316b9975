/*
 * Runs the coin market: rows are built from saved records or the catalog, their prices stepped on
 * a fixed-time clock, and the list sorted, summed and saved. Awake loads first and replays the
 * time away second, because the replay steps the rows the load has listed. The _initialized flag
 * gates the replay, the clock and the pause, quit and trade saves, so none of them works on a list
 * that was never loaded. _coins is the state they share, and its order is both the stepping order
 * and the order written to the save.
 */
#include "assets/crypto/crypto_exchange.h"

#include <algorithm>
#include <cmath>

#include "assets/crypto/crypto_properties.h"
#include "assets/crypto/crypto_save.h"
#include "assets/crypto/my_coins.h"
#include "assets/markets/market_configs.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "core/time/time_save.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/log.h"
#include "platform/ui/selectable.h"

namespace Items {

using AnalyticEvents::AnalyticEventNames;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// Each service may be absent, so later code tests the pointers before use. The container itself is
// kept because CreateRow instantiates rows through it.
void CryptoExchange::Construct(di::Container& container) {
  _container = &container;
  _catalog = container.TryResolve<CryptoCatalog>();
  _saveDataService = container.TryResolve<Services::SaveDataService>();
  _timeService = container.TryResolve<Services::TimeService>();
  _analytics = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<Services::SessionService>();
  _wallet = container.TryResolve<PlayerWallet>();
}

void CryptoExchange::Awake() {
  _earningSubscription = SignalBus<EventArgs>::SubscribeScoped(SignalNames::UPDATE_TOTAL_EARNING_CRYPTO_FROM,
                                                               [this](const EventArgs&) { UpdateTotalEarning(); });
  // The load must come first: the catch-up returns at once unless _initialized is set, and it
  // steps the rows listed here.
  LoadAndInitializeStocks();
  UpdateAFKTime();
  _earningLoaded = true;
}

// The handler captures this, so the subscription must end before the exchange goes away.
void CryptoExchange::OnDestroy() { _earningSubscription.Reset(); }

void CryptoExchange::LoadAndInitializeStocks() {
  if (!_catalog || !_saveDataService || _catalog->Count() == 0) return;
  const CoinListWrapper saved = LoadCoinData(*_saveDataService);
  // An empty list means a first run or a save that could not be read; both start every coin from
  // the catalog.
  if (saved.Coins.empty()) InitFromConfig();
  else InitFromData(SelectRestorableCoins(saved.Coins, *_catalog, _kept, _saveDataService));
  // Restored rows bring their own TotalEarning without firing the earning signal, so the sum is
  // taken here.
  UpdateTotalEarning();
  _initialized = true;
}

// Returns null without a container or list parent, or when the prefab has no Cryptocurrency;
// callers then leave that coin out.
Cryptocurrency* CryptoExchange::CreateRow(int id) {
  if (!_container || !_listParent) return nullptr;
  engine::GameObject& row = _container->InstantiatePrefab(_cryptoTemplate, _listParent);
  row.SetName(_cryptoTemplate.name + std::to_string(id));  // a path per coin, for scripts
  Cryptocurrency* coin = row.GetComponent<Cryptocurrency>();
  // The click handler holds a Ref instead of a raw pointer, so a click after the row is destroyed
  // does nothing.
  if (coin && coin->CryptoButton())
    coin->CryptoButton()->onClick.AddListener([this, ref = engine::Ref<Cryptocurrency>(coin)] {
      if (ref) OpenCryptoProperties(ref.get());
    });
  return coin;
}

void CryptoExchange::InitFromConfig() {
  _coins.clear();
  for (int id = 0; id < _catalog->Count(); ++id) {
    Cryptocurrency* coin = CreateRow(id);
    if (!coin) continue;
    coin->Initialize(_catalog->GetById(id));
    coin->SetId(id);
    _coins.push_back(coin);
  }
}

// Saved coins come first, in file order, then the catalog's remaining coins by id. With four
// catalog coins and saved Ids 2 and 0, the list becomes 2, 0, 1, 3.
void CryptoExchange::InitFromData(const std::vector<CryptocurrencyData>& coinDataList) {
  _coins.clear();
  for (const CryptocurrencyData& record : coinDataList) {
    Cryptocurrency* coin = CreateRow(record.Id);
    if (!coin) continue;
    // The id is set before the restore because InitFromData can fire BUY_COINS with this coin, and
    // its receivers should see the right id.
    coin->SetId(record.Id);
    // A coin with coins held hands them to the holdings here.
    coin->InitFromData(record, _catalog->GetById(record.Id));
    _coins.push_back(coin);
  }
  // A coin of the catalog the file has no usable record of starts fresh.
  for (int id = 0; id < _catalog->Count(); ++id) {
    if (std::any_of(coinDataList.begin(), coinDataList.end(), [id](const CryptocurrencyData& r) { return r.Id == id; }))
      continue;
    Cryptocurrency* coin = CreateRow(id);
    if (!coin) continue;
    coin->Initialize(_catalog->GetById(id));
    coin->SetId(id);
    _coins.push_back(coin);
  }
}

void CryptoExchange::UpdateAFKTime() {
  if (!_initialized) return;
  const auto exit = Services::LoadTimeToExit(*_saveDataService);
  if (!exit) return;
  const int64_t now = (_timeService ? _timeService->CurrentTime() : engine::Time::UtcNow()).UnixSeconds();
  // No coin needs more steps than the longest history holds, so that length caps the replay.
  int longest = 0;
  for (const CryptoConfig& entry : _catalog->Coins) longest = std::max(longest, entry.GenerateCount);
  // The cap is applied before the cast to int, so a very long absence cannot overflow it. With a
  // longest history of 120, 45.5 minutes away gives 45 steps and ten hours gives 120. A clock
  // behind the exit time gives a negative value and no steps.
  const float minutes = std::min(static_cast<float>(now - exit->TimeToExit) / 60.0f, static_cast<float>(longest));
  const int steps = std::isfinite(minutes) ? static_cast<int>(minutes) : 0;
  engine::Log::InfoFormat("Crypto exchange replayed {0} price steps of the time away.", std::max(steps, 0));
  if (steps <= 0) return;
  // The replayed steps move the prices only; the panel and the holdings are shown once after them.
  for (int i = 0; i < steps; ++i)
    for (Cryptocurrency* coin : _coins) coin->UpdatePriceInGame();
  ShowMarketChange();
}

void CryptoExchange::FixedUpdate() {
  if (!_initialized) return;
  _timeSinceStep += engine::Time::FixedDeltaTime();
  if (_timeSinceStep < kStepInterval) return;
  // The counter restarts from zero, not from the overshoot, so one tick makes at most one market
  // step.
  _timeSinceStep = 0;
  UpdateAllCryptoPrices();
}

void CryptoExchange::UpdateAllCryptoPrices() {
  // Every coin moves before anything is redrawn, so the panel and the holdings show prices of the
  // same step.
  for (Cryptocurrency* coin : _coins) coin->UpdatePriceInGame();
  ShowMarketChange();
}

void CryptoExchange::ShowMarketChange() {
  if (_cryptoProperties) _cryptoProperties->UpdateInfo();
  if (_myCoins) _myCoins->UpdateDiffernceAllMyCoins();
}

// Sums from scratch instead of adding the latest sale, so a repeated signal cannot count money
// twice.
void CryptoExchange::UpdateTotalEarning() {
  float total = 0;
  for (const Cryptocurrency* coin : _coins) total += coin->TotalEarning;
  _totalEarning = total;
}

// Saves on the way into the pause, not on the way back, since a paused app may be ended without a
// quit.
void CryptoExchange::OnApplicationPause(bool paused) {
  if (paused && _initialized) SaveCoins();
}

void CryptoExchange::OnApplicationQuit() {
  if (_initialized) SaveCoins();
}

bool CryptoExchange::SaveCoins() {
  return _saveDataService && SaveCoinData(*_saveDataService, _coins, _kept.Records());
}

bool CryptoExchange::SaveCoinTransaction() {
  if (!_initialized || !_saveDataService) return false;
  // The scope opens before the first write so that the coin and wallet files are replaced
  // together. Coins go first: if they are refused, the wallet is not written here either.
  Services::SaveDataService::TogetherScope together(*_saveDataService);
  if (!SaveCoins()) {
    engine::Log::Error("Coin transaction could not be saved. The previous valid coin save was preserved.");
    return false;
  }
  if (_wallet) _wallet->Save();
  return true;
}

void CryptoExchange::OpenCryptoProperties(Cryptocurrency* coin) {
  if (!coin) return;
  if (_cryptoProperties) _cryptoProperties->Open(coin);
  if (_analytics)
    _analytics->LogEvent(AnalyticEventNames::CRYPTO_COIN_SELECTED,
                         {{AnalyticEventNames::CRYPTO_COIN_SELECTED_PARAM_COIN, coin->FullName()}});
}

// A missing wallet or session service is reported as 0, so the event keeps both parameters.
void CryptoExchange::OnBuyButtonClickLog() {
  if (!_analytics) return;
  _analytics->LogEvent(
      AnalyticEventNames::CRYPTO_EXCHANGE_OPENED,
      {{AnalyticEventNames::CRYPTO_EXCHANGE_OPENED_PARAM_BALANCE, _wallet ? _wallet->BalanceValue() : 0.0},
       {AnalyticEventNames::CRYPTO_EXCHANGE_OPENED_PARAM_SESSION_NUMBER,
        static_cast<int32_t>(_sessionService ? _sessionService->SessionNumber() : 0)}});
}

template <class Before>
void CryptoExchange::Sort(Before before) {
  // The comparison has to be strict, as std::sort requires; coins that compare equal may land in
  // either order. Later price steps do not sort again.
  std::sort(_coins.begin(), _coins.end(), before);
  // The list order is also the order of the next save.
  for (size_t i = 0; i < _coins.size(); ++i) _coins[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
}

void CryptoExchange::SortByCheapFirst() {
  Sort([](const Cryptocurrency* a, const Cryptocurrency* b) { return a->Price() < b->Price(); });
}
void CryptoExchange::SortByExpensiveFirst() {
  Sort([](const Cryptocurrency* a, const Cryptocurrency* b) { return a->Price() > b->Price(); });
}
void CryptoExchange::SortByHighestCapitalization() {
  Sort([](const Cryptocurrency* a, const Cryptocurrency* b) { return a->Capitalization() > b->Capitalization(); });
}
void CryptoExchange::SortByLowestCapitalization() {
  Sort([](const Cryptocurrency* a, const Cryptocurrency* b) { return a->Capitalization() < b->Capitalization(); });
}

}  // namespace Items

/*
 * Builds the list of stocks, moves their prices with time and saves them. Awake loads the file,
 * creates the rows and replays the minutes missed, after which FixedUpdate takes one step a
 * minute. _initialized is set only once the rows exist, and it gates stepping, replaying and the
 * saves started by pause, quit or a transaction, so a half-built list is not written.
 * _lastPriceUpdateUnixTime links one run to the next: it is saved with the stocks and tells the
 * replay where to begin. A small companion behaviour reports when the section is shown.
 */
#include "assets/stocks/stock_market.h"

#include <algorithm>

#include "assets/stocks/my_shares.h"
#include "assets/stocks/stock_properties.h"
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

using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// Must run before Awake, which loads through these services. Any of them may be null: without the
// catalog or the save service the market stays uninitialized, and the others are checked where
// they are used.
void StockMarket::Construct(di::Container& container) {
  _container = &container;
  _catalog = container.TryResolve<StockCatalog>();
  _saveDataService = container.TryResolve<Services::SaveDataService>();
  _timeService = container.TryResolve<Services::TimeService>();
  _analytics = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<Services::SessionService>();
  _wallet = container.TryResolve<PlayerWallet>();
}

void StockMarket::Awake() {
  // A transaction signalled while the rows are still being restored is ignored, since _initialized
  // is not yet set.
  _saveSubscription = SignalBus<EventArgs>::SubscribeScoped(SignalNames::SAVE_STOCK_TRANSACTION,
                                                            [this](const EventArgs&) { SaveStockTransaction(); });
  LoadAndInitializeStocks();
}

void StockMarket::OnDestroy() { _saveSubscription.Reset(); }

int64_t StockMarket::Now() const {
  return (_timeService ? _timeService->CurrentTime() : engine::Time::UtcNow()).UnixSeconds();
}

void StockMarket::LoadAndInitializeStocks() {
  // Returning here leaves _initialized false, so nothing is stepped or saved over an existing
  // file.
  if (!_catalog || !_saveDataService || _catalog->CompaniesCount() == 0) return;
  const StockDataLoadResult result = LoadStockData(
      *_saveDataService, [this](StockListWrapper& wrapper) { return ValidateStockData(wrapper, *_catalog); });
  switch (result.Status) {
    case StockDataLoadStatus::Corrupted:
      engine::Log::Error(
          "Stock save, interrupted temporary save and backup are corrupted. Stock market initialization was stopped "
          "to preserve player data.");
      // Together with _initialized staying false, this stops the steps and the saves, and the
      // unreadable files remain as they are.
      SetEnabled(false);
      return;
    case StockDataLoadStatus::Missing:
      InitializeStocksFromConfig();
      // Makes the time away zero, so a new market replays no steps and the call below just writes
      // its first save.
      _lastPriceUpdateUnixTime = Now();
      break;
    case StockDataLoadStatus::Success:
      _lastPriceUpdateUnixTime = result.LastPriceUpdateUnixTime;
      // Held for SaveStocks, which passes these records on at each save; without this they would
      // vanish from the file.
      _kept = result.Kept;
      InitializeStocksFromData(result.Stocks);
      break;
  }
  _initialized = true;
  UpdatePricesAfterAbsence();
}

Stock* StockMarket::CreateRow() {
  if (!_container || !_listParent) return nullptr;
  engine::GameObject& object = _container->InstantiatePrefab(_stockTemplate, _listParent);
  Stock* stock = object.GetComponent<Stock>();
  // The click handler holds a Ref and tests it, so a click does nothing once the row is gone.
  if (stock && stock->StockButton())
    stock->StockButton()->onClick.AddListener([this, ref = engine::Ref<Stock>(stock)] {
      if (ref) OpenStockProperties(ref.get());
    });
  return stock;
}

void StockMarket::InitializeStocksFromConfig() {
  Stocks.clear();
  for (int id = 0; id < _catalog->CompaniesCount(); ++id) {
    Stock* stock = CreateRow();
    // A row that cannot be created is skipped while id still advances, so a position in Stocks
    // need not equal the stock's id. Sorting moves the entries as well, so look a stock up by Id.
    if (!stock) continue;
    stock->Initialize(_catalog->GetById(id));
    stock->SetId(id);
    Stocks.push_back(stock);
  }
}

void StockMarket::InitializeStocksFromData(std::vector<StockData> stockDataList) {
  Stocks.clear();
  // The list is a copy, so sorting it is local. Ascending ids let one pass over the catalog match
  // the records with a single cursor.
  std::sort(stockDataList.begin(), stockDataList.end(),
            [](const StockData& a, const StockData& b) { return a.Id < b.Id; });
  size_t next = 0;
  // Every catalog entry gets its row in catalog order: from its record, or fresh when the file has
  // none for it (a company added since the file was written).
  for (int id = 0; id < _catalog->CompaniesCount(); ++id) {
    while (next < stockDataList.size() && stockDataList[next].Id < id) ++next;
    // With a catalog of three and records 0 and 2, id 0 is restored, id 1 finds the cursor on
    // record 2 and starts fresh, and id 2 is restored. Of two records with the same id one is
    // used, and the other is skipped when the loop moves on.
    const bool restored = next < stockDataList.size() && stockDataList[next].Id == id;
    Stock* stock = CreateRow();
    if (!stock) continue;
    if (restored) {
      // The id goes first because InitializeData fires BUY_STOCK for held shares, and listeners
      // may read it. The stock is not yet in Stocks at that moment, so they have to use the
      // pointer in the signal.
      stock->SetId(id);
      stock->SetIcon(_catalog->GetById(id).Icon);
      stock->InitializeData(stockDataList[next], _catalog->GetById(id));
    } else {
      stock->Initialize(_catalog->GetById(id));
      stock->SetId(id);
    }
    Stocks.push_back(stock);
  }
}

void StockMarket::FixedUpdate() {
  if (!_initialized) return;
  _timeSinceStep += engine::Time::FixedDeltaTime();
  if (_timeSinceStep < kStepInterval) return;
  _timeSinceStep = 0;
  UpdateAllStockPrices();
  // Only the time is noted here; the prices reach the file at the next pause, quit, transaction or
  // replay.
  _lastPriceUpdateUnixTime = Now();
}

void StockMarket::UpdateAllStockPrices() {
  for (Stock* stock : Stocks) stock->UpdatePriceInGame();
  ShowMarketChange();
}

// Call it after the stock rows are refreshed, because the holding rows copy their texts and images
// from them.
void StockMarket::ShowMarketChange() {
  if (_stockProperties) _stockProperties->UpdateInfo();
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_SHARE_PORTFOLIO);
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_SHARE_FOR_ALL_TIME);
  if (_myShares) _myShares->UpdateDiffernceAllMyStock();
}

void StockMarket::UpdatePricesAfterAbsence() {
  if (!_initialized) return;
  const int64_t now = Now();
  int64_t last = _lastPriceUpdateUnixTime;
  // Without a stored step time the saved exit time is used, and failing that the present, which
  // replays nothing.
  if (last <= 0) {
    const auto exit = _saveDataService ? Services::LoadTimeToExit(*_saveDataService) : std::nullopt;
    last = exit ? exit->TimeToExit : now;
  }
  // A clock set back gives a negative difference, which counts as no time away.
  const int64_t elapsed = std::max<int64_t>(0, now - last);
  int longest = 0;
  for (const StockConfig& entry : _catalog->Stocks) longest = std::max(longest, entry.GenerateCount);
  // After 10,050 seconds away 167 whole minutes have passed; if the largest GenerateCount is 120,
  // 120 steps are replayed. The 60 here is the same minute as kStepInterval, so the two have to
  // change together.
  const int64_t steps = std::min<int64_t>(elapsed / 60, longest);
  // The replayed steps move the prices only; the panel, the portfolio and the rows are shown
  // once, after the last of them.
  for (int64_t i = 0; i < steps; ++i)
    for (Stock* stock : Stocks) stock->StepPrice();
  if (steps > 0) {
    for (Stock* stock : Stocks) stock->Refresh();
    ShowMarketChange();
  }
  engine::Log::InfoFormat("Stock market replayed {0} price steps of the time away.", steps);
  _lastPriceUpdateUnixTime = now;
  SaveStocks();
}

void StockMarket::OnApplicationPause(bool paused) {
  if (!_initialized) return;
  if (paused) {
    // The time is set before saving so that both the file and the replay on resuming count from
    // the moment of the pause.
    _lastPriceUpdateUnixTime = Now();
    SaveStocks();
  } else {
    UpdatePricesAfterAbsence();
  }
}

void StockMarket::OnApplicationQuit() {
  if (!_initialized) return;
  _lastPriceUpdateUnixTime = Now();
  SaveStocks();
}

// Writes whatever Stocks holds, so the callers here check _initialized first. The order of the
// list does not matter, as loading sorts the records by id.
bool StockMarket::SaveStocks() {
  return _saveDataService && SaveStockData(*_saveDataService, Stocks, _lastPriceUpdateUnixTime, _kept);
}

void StockMarket::SaveStockTransaction() {
  if (!_initialized) return;
  // The stocks are saved first, and the wallet and the holdings follow only on success. Otherwise
  // the wallet could record a payment for shares that the stock file does not have.
  if (!SaveStocks()) {
    engine::Log::Error("Stock transaction could not be saved. The previous valid stock save was preserved.");
    return;
  }
  if (_wallet) _wallet->Save();
  if (_myShares) _myShares->SaveSharesData();
}

void StockMarket::OpenStockProperties(Stock* stock) {
  if (!stock) return;
  if (_analytics) {
    // Without a wallet the balance is reported as 0, and can_afford asks whether it covers a
    // single share.
    const double balance = _wallet ? _wallet->BalanceValue() : 0.0;
    _analytics->LogEvent("buy_stock_selected", {{"ticker", stock->Name()},
                                                {"price", stock->Price()},
                                                {"balance", balance},
                                                {"can_afford", balance >= stock->Price()}});
  }
  if (_stockProperties) _stockProperties->Open(stock);
}

void StockMarket::SendStockMarketOpenEvent() {
  if (!_analytics) return;
  _analytics->LogEvent("buy_stock_market_opened",
                       {{"balance", _wallet ? _wallet->BalanceValue() : 0.0},
                        {"session_number", static_cast<int32_t>(_sessionService ? _sessionService->SessionNumber() : 0)},
                        {"days_since_install",
                         static_cast<int32_t>(_sessionService ? _sessionService->DaysSinceInstall() : 0)}});
}

// Reorders Stocks itself and then the rows to match. Price steps do not sort again, so the order
// stays until the next call, and stocks with equal values may come out in either order.
void StockMarket::SortStocks(StockOrder order) {
  std::sort(Stocks.begin(), Stocks.end(),
            [order](const Stock* a, const Stock* b) { return ComesBefore(order, *a, *b); });
  for (size_t i = 0; i < Stocks.size(); ++i) Stocks[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
}

void StockMarketOpenEvents::Awake() {
  using TabArgs = SignalBusLogic::SignalArgs<Screens::MenuScreen, Screens::MenuScreen>;
  _tabSubscription = SignalBus<TabArgs>::SubscribeScoped(SignalNames::ACTIVE_SCREEN_CHANGED, [this](const TabArgs& a) {
    // The tab can open while another of its sections is showing, so the object must also be active
    // for the events to count.
    if (a.Value2 == Screens::MenuScreen::Investments && gameObject().activeInHierarchy()) Send();
  });
}

void StockMarketOpenEvents::OnEnable() {
  // Start sets _started after the first enabling, so only later ones send the events.
  if (_started) Send();
}

void StockMarketOpenEvents::Send() {
  if (!_market) return;
  _market->SendStockMarketOpenEvent();
  // The holdings are reached through the market, so without a market neither event is sent.
  if (_market->_myShares) _market->_myShares->SendMySharesOpenEvent();
}

}  // namespace Items

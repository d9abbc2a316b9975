// What the stock market costs: one minute's step of the whole catalog, and the catch-up of two
// hours away (120 replayed steps and the save) with a holding of every listed company, in the
// real main scene. Goal: the catch-up under 2 ms; it shows the list, the panel and the holdings
// once, not once per replayed step.
#include <benchmark/benchmark.h>

#include "assets/stocks/my_shares.h"
#include "assets/stocks/stock.h"
#include "assets/stocks/stock_market.h"
#include "core/signals/signal_bus.h"
#include "tests/support/harness.h"

namespace stockmarketbench {

// Boots the game and buys ten shares of every company; null when the market is not there.
Items::StockMarket* MarketWithEveryHolding(testsupport::GameHarness& h, benchmark::State& state) {
  auto* market = h.BootToMain() ? h.FindObjectOfType<Items::StockMarket>() : nullptr;
  if (!market || !market->IsInitialized() || market->Stocks.empty()) {
    state.SkipWithError("the stock market did not start");
    return nullptr;
  }
  using BuyArgs = SignalBusLogic::SignalArgs<Items::Stock*, int64_t>;
  for (Items::Stock* stock : market->Stocks)
    if (stock->BuyStock(10))
      SignalBusLogic::SignalBus<BuyArgs>::Fire(SignalBusLogic::SignalNames::BUY_STOCK, BuyArgs(stock, 10));
  h.Frames(2);
  return market;
}

void BM_StockMarketStep(benchmark::State& state) {
  testsupport::GameHarness h;
  Items::StockMarket* market = MarketWithEveryHolding(h, state);
  if (!market) return;
  for (auto _ : state) market->UpdateAllStockPrices();
  state.counters["stocks"] = static_cast<double>(market->Stocks.size());
  state.counters["holdings"] = static_cast<double>(h.FindObjectOfType<Items::MyShares>()->Shares.size());
}
BENCHMARK(BM_StockMarketStep)->Unit(benchmark::kMicrosecond);

void BM_StockMarketCatchUp(benchmark::State& state) {
  testsupport::GameHarness h;
  Items::StockMarket* market = MarketWithEveryHolding(h, state);
  if (!market) return;
  for (auto _ : state) {
    state.PauseTiming();
    market->OnApplicationPause(true);
    h.AdvanceClock(7200);
    state.ResumeTiming();
    market->UpdatePricesAfterAbsence();
  }
  state.counters["stocks"] = static_cast<double>(market->Stocks.size());
}
BENCHMARK(BM_StockMarketCatchUp)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace stockmarketbench

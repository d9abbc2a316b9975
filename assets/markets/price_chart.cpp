/*
 * Copies the newest prices of a history into points one minute apart and hands them to a line
 * chart together with the axis texts of the panel. The stock and coin charts differ only in where
 * the band comes from. Each draw rebuilds the stored prices, times and labels from nothing.
 */
#include "assets/markets/price_chart.h"

#include <cmath>

#include "assets/crypto/cryptocurrency.h"
#include "assets/stocks/stock.h"
#include "core/time/time_service.h"
#include "platform/text/date_format.h"
#include "platform/text/number_format.h"
#include "platform/ui/text.h"

namespace Items {

void PriceLineChart::Construct(di::Container& container) { _timeService = container.TryResolve<Services::TimeService>(); }

void PriceLineChart::DrawHistory(const PriceHistory& history, float minPrice, float maxPrice) {
  // The newest prices: a longer history must not show stale ones, a shorter one fewer points.
  const std::vector<float> newest = history.Newest(kPoints);
  // Without the time service the engine's UTC clock dates the points.
  const base::DateTime now = _timeService ? _timeService->CurrentTime() : engine::Time::UtcNow();
  _prices.clear();
  _timestamps.clear();
  for (size_t i = 0; i < newest.size(); ++i) {
    _prices.push_back(RoundPrice(newest[i]));
    // The last point gets 0 minutes; with 121 points the first lies 120 minutes back.
    const int64_t minutesAgo = static_cast<int64_t>(newest.size() - 1 - i);
    _timestamps.push_back(base::DateTime::FromUnixSeconds(now.UnixSeconds() - minutesAgo * 60));
  }
  // Prices and times are filled before this test, so their getters work without a chart.
  if (!_chart) return;
  charts::LineChart& chart = _chart->Show<charts::LineChart>();
  chart.Clear();
  const float low = RoundPrice(minPrice);
  const float high = RoundPrice(maxPrice);
  // When the chart refuses the band as its range, it scales itself.
  if (!chart.SetYRange(low, high)) chart.SetAutoYRange();
  const float interval = RoundPrice((maxPrice - minPrice) / 3);
  std::vector<charts::AxisLabel> xLabels;
  for (size_t i = 0; i < _prices.size(); ++i) {
    chart.AddValue(_prices[i]);
    xLabels.push_back({text::FormatDate(_timestamps[i], "HH:mm"), static_cast<float>(i)});
  }
  std::vector<charts::AxisLabel> yLabels;
  for (int step = 0; step <= 3; ++step) {
    // The top label takes high itself, as the rounded interval drifts: for 1 to 2 it is 0.33, and
    // three steps would end at 1.99.
    const float value = step == 3 ? high : low + interval * static_cast<float>(step);
    yLabels.push_back({text::Format(static_cast<double>(value), "N2"), value});
  }
  chart.SetLineColor(_lineColor);
  chart.SetArea({_bGColor, _lineColor});
  chart.SetGridColor(_gridColor);

  // The axis texts on the panel: evenly spread times, and the y steps.
  for (size_t k = 0; k < _xAxisLabels.size(); ++k) {
    if (!_xAxisLabels[k]) continue;
    const size_t count = xLabels.size();
    // Integer spread from the first point to the last: five labels over 121 points take 0, 30, 60,
    // 90 and 120. A single label takes point 0, which also avoids dividing by zero.
    const size_t at = count == 0 || _xAxisLabels.size() < 2 ? 0 : k * (count - 1) / (_xAxisLabels.size() - 1);
    _xAxisLabels[k]->SetText(at < count ? xLabels[at].text : "");
  }
  for (size_t k = 0; k < _yAxisLabels.size(); ++k)
    if (_yAxisLabels[k]) _yAxisLabels[k]->SetText(k < yLabels.size() ? yLabels[k].text : "");
  // Moved only now, since the panel texts above still read both lists.
  chart.SetXLabels(std::move(xLabels));
  chart.SetYLabels(std::move(yLabels));
}

void MarketLineChart::Draw(const PriceHistory& prices, const Stock& stock) {
  DrawHistory(prices, stock.MinPrice(), stock.MaxPrice());
}

void CryptoLineChart::Draw(const PriceHistory& prices, const Cryptocurrency& coin) {
  DrawHistory(prices, coin.MinPrice(), coin.MaxPrice());
}

}  // namespace Items

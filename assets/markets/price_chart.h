#pragma once
// The price charts of the detail panels: the last two hours of a price as a filled line, one
// point a minute ending at the trusted now, labelled "HH:mm" in UTC, the y axis from the band's
// rounded minimum to its maximum. MarketLineChart draws a Stock, CryptoLineChart a
// Cryptocurrency; both drive the line chart of a ChartView.
#include <vector>

#include "assets/markets/market_price.h"
#include "platform/base/datetime.h"
#include "platform/charts/chart_view.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace Services {
class TimeService;
}
namespace ui {
class Text;
}

namespace Items {

class Stock;
class Cryptocurrency;

class PriceLineChart : public engine::Behaviour, public di::IInjectable {
 public:
  static constexpr size_t kPoints = 121;  // two hours, a minute apart

  // ---- set in the scene
  charts::ChartView* _chart = nullptr;
  engine::Color _bGColor = engine::Color::Clear();
  engine::Color _lineColor = engine::Color::White();
  engine::Color _gridColor = engine::Color::White();
  // Labels along the axes, left to right and bottom to top; they take evenly spread times and
  // the y axis's steps.
  std::vector<ui::Text*> _xAxisLabels;
  std::vector<ui::Text*> _yAxisLabels;

  void Construct(di::Container& container) override;

  const std::vector<float>& Prices() const { return _prices; }
  const std::vector<base::DateTime>& Timestamps() const { return _timestamps; }

 protected:
  // The newest kPoints prices of the history (fewer when it is shorter), the last at now.
  void DrawHistory(const PriceHistory& history, float minPrice, float maxPrice);

 private:
  Services::TimeService* _timeService = nullptr;
  std::vector<float> _prices;
  std::vector<base::DateTime> _timestamps;
};

class MarketLineChart : public PriceLineChart {
 public:
  void Draw(const PriceHistory& prices, const Stock& stock);
};

class CryptoLineChart : public PriceLineChart {
 public:
  void Draw(const PriceHistory& prices, const Cryptocurrency& coin);
};

}  // namespace Items

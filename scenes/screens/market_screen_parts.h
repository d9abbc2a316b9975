#pragma once
// What the market sections' rows and detail panels share in the Investments tab: a row's change
// indicator, a panel's backdrop, its label-and-value lines and its two-hour price chart.
#include <span>
#include <string>

#include "assets/markets/market_row.h"
#include "assets/markets/price_chart.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "scenes/build/ui_builder.h"

namespace scenes {

inline constexpr float kMarketIconSize = 96;

// The arrow, state icon and difference label of a market row, and their sprites.
Items::ChangeIndicatorView MakeChangeIndicator(engine::GameObject& row);
// A detail panel over its section: the backdrop with its framed card, built inactive.
engine::GameObject& MakeMarketPanel(engine::GameObject& section, const std::string& name);
// A label and its value on one line of a panel, `y` below its top.
ui::Text& MakeMarketStat(engine::GameObject& parent, const std::string& name, float y, const std::string& key);
// The chart's place titled "last two hours" under a panel's header, and the chart's view, colours
// and axis labels (the y steps at its left and five times under it).
engine::GameObject& MakePriceChartPlot(engine::GameObject& panel);
void DressPriceChart(engine::GameObject& plot, Items::PriceLineChart& chart, engine::Color line);
// Both, for a chart of the Chart kind in the line's colour.
template <class Chart>
Chart& MakePriceChart(engine::GameObject& panel, engine::Color line) {
  engine::GameObject& plot = MakePriceChartPlot(panel);
  Chart& chart = plot.AddComponent<Chart>();
  DressPriceChart(plot, chart, line);
  return chart;
}

// A sort button of a market list: its object's name, its label's key and the market's sort.
template <class Market>
struct MarketSort {
  const char* name;
  const char* key;
  void (Market::*sort)();
};
// The sort buttons in a row from the section's right edge leftwards, `y` below its top.
template <class Market>
void MakeSortButtons(engine::GameObject& section, Market& market, std::span<const MarketSort<Market>> sorts, float y) {
  float x = 0;
  for (const MarketSort<Market>& sort : sorts) {
    ui::Button& button = build::MakeCaptionButton(section, sort.name, {{1, 1}, {-40 - x, y}, {190, 60}, {1, 1}},
                                                  sort.key, build::palette::PanelLight, 30);
    button.onClick.AddListener([ref = engine::Ref<Market>(&market), call = sort.sort] {
      if (ref) (ref.get()->*call)();
    });
    x += 206;
  }
}

}  // namespace scenes

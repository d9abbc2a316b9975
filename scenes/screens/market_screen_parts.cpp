/*
 * Builds the pieces that market rows and detail panels are put together from, under the object the
 * caller passes in. The caller keeps what comes back, since it refers to the children just made
 * and is the way to fill them later. A price chart takes two steps: its plot is made first, then
 * dressed with view, colours and labels.
 */
#include "scenes/screens/market_screen_parts.h"

#include "platform/charts/chart_view.h"
#include "platform/ui/graphic.h"
#include "scenes/build/ui_builder.h"

namespace scenes {

using namespace build;

Items::ChangeIndicatorView MakeChangeIndicator(engine::GameObject& row) {
  Items::ChangeIndicatorView change;
  change.arrowImage = &MakeIcon(row, "Arrow", {{1, 0}, {-250, 22}, {44, 44}, {1, 0}}, palette::TextLight, "");
  change.stateImage =
      &MakeIcon(row, "State", {{0, 0.5f}, {kMarketIconSize + 40, -30}, {40, 40}, {0, 0.5f}}, palette::TextDim, "");
  change.differenceText = &MakeText(row, "Difference", {{1, 0}, {-24, 18}, {220, 52}, {1, 0}}, "", 38,
                                    palette::TextLight, ui::TextAnchor::MiddleRight);
  // Bold, so that the market's red and green read on the panel as large text does.
  change.differenceText->bold = true;
  // These sprite paths are only recorded; neither image is switched here.
  change.upArrow = "Icons/Markets/ArrowUp";
  change.downArrow = "Icons/Markets/ArrowDown";
  change.upState = "Icons/Markets/StateUp";
  change.downState = "Icons/Markets/StateDown";
  return change;
}

engine::GameObject& MakeMarketPanel(engine::GameObject& section, const std::string& name) {
  ui::Image& backdrop = MakeImage(section, name, {{0.5f, 0.5f}, {0, 0}, {1080, 1350}}, palette::Background);
  // Inset by 24 on each side, the card measures 1032 by 1302. The backdrop is what is returned, so
  // activating it shows both.
  MakeFill(backdrop.gameObject(), "Frame", 24, 24, 24, 24).AddComponent<ui::Image>().SetColor(palette::Panel);
  backdrop.gameObject().SetActive(false);
  return backdrop.gameObject();
}

ui::Text& MakeMarketStat(engine::GameObject& parent, const std::string& name, float y, const std::string& key) {
  // About the panel's centre the label spans -490 to 30 and the value 30 to 470, so widening
  // either makes them overlap.
  MakeCaption(parent, name + "Label", {{0.5f, 1}, {-230, y}, {520, 60}, {0.5f, 1}}, key, 38, palette::TextDim,
              ui::TextAnchor::MiddleLeft);
  return MakeText(parent, name, {{0.5f, 1}, {250, y}, {440, 60}, {0.5f, 1}}, "", 42, palette::TextLight,
                  ui::TextAnchor::MiddleRight);
}

engine::GameObject& MakePriceChartPlot(engine::GameObject& panel) {
  MakeCaption(panel, "ChartTitle", {{0.5f, 1}, {0, -210}, {960, 50}, {0.5f, 1}}, "Investments.Stocks.LastTwoHours", 34,
              palette::TextDim, ui::TextAnchor::MiddleLeft);
  return MakeRect(panel, "Chart", {{0.5f, 1}, {70, -270}, {820, 480}, {0.5f, 1}});
}

void DressPriceChart(engine::GameObject& plot, Items::PriceLineChart& chart, engine::Color line) {
  chart._chart = &plot.AddComponent<charts::ChartView>();
  chart._lineColor = line;
  // The line's own hue at zero alpha.
  chart._bGColor = engine::Color{line.r, line.g, line.b, 0};
  chart._gridColor = engine::Color::FromRgba8(255, 255, 255, 40);
  // Anchors run upwards: 0, 1/3, 2/3, 1. Without the float cast, integer division would put the
  // first three at 0.
  for (int i = 0; i < 4; ++i)
    chart._yAxisLabels.push_back(&MakeText(plot, "YLabel" + std::to_string(i),
                                           {{0, static_cast<float>(i) / 3}, {-14, 0}, {150, 40}, {1, 0.5f}}, "", 28,
                                           palette::TextDim, ui::TextAnchor::MiddleRight));
  for (int i = 0; i < 5; ++i)
    chart._xAxisLabels.push_back(&MakeText(plot, "XLabel" + std::to_string(i),
                                           {{static_cast<float>(i) / 4, 0}, {0, -14}, {120, 40}, {0.5f, 1}}, "", 28,
                                           palette::TextDim));
}

}  // namespace scenes

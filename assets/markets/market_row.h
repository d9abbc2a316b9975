#pragma once
// What a stock's and a coin's market rows share: the change indicator of their last two prices.
#include <string>

#include "assets/markets/market_price.h"
#include "platform/engine/math.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Items {

namespace MarketColors {
inline constexpr engine::Color Rise = engine::Color::FromRgba8(0x11, 0xB7, 0x69);  // "#11B769"
inline constexpr engine::Color Fall = engine::Color::FromRgba8(0xF0, 0x44, 0x38);  // "#F04438"
}  // namespace MarketColors

// The sprites and labels of a row's change indicator, set on its template.
struct ChangeIndicatorView {
  ui::Image* stateImage = nullptr;
  ui::Image* arrowImage = nullptr;
  ui::Text* differenceText = nullptr;
  std::string downArrow, upArrow, downState, upState;
};

// The change of the last price against the one before it, and how a row shows it.
struct PriceChange {
  float difference = 0;  // last - previous
  float percent = 0;     // of the previous price
  bool rise = false;     // only a positive difference is a rise
};
PriceChange ChangeOf(const PriceHistory& history);

// Applies the change to the view: the arrows, the colour and the label text (`suffix` after the
// "N2" percent: "%" for a stock, "% " for a coin). Returns the label's colour.
engine::Color ShowChange(const ChangeIndicatorView& view, const PriceChange& change, const char* suffix);

}  // namespace Items

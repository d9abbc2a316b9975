/*
 * Turns the last two prices of a history into a change, then paints it on whichever parts of the
 * indicator are set.
 */
#include "assets/markets/market_row.h"

#include "platform/text/number_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Items {

PriceChange ChangeOf(const PriceHistory& history) {
  PriceChange change;
  if (history.size() < 2) return change;
  const float last = history.back();
  const float previous = history[history.size() - 2];
  change.difference = last - previous;
  change.percent = (last - previous) / previous * 100.0f;
  // A previous price of 0 makes the division infinite or NaN, which counts as 0 percent; 4 to 5
  // gives 25.
  if (!std::isfinite(change.percent)) change.percent = 0;
  change.rise = change.difference > 0;
  return change;
}

engine::Color ShowChange(const ChangeIndicatorView& view, const PriceChange& change, const char* suffix) {
  // An unchanged price takes the fall's colour and sprites, because rise needs a positive
  // difference.
  const engine::Color color = change.rise ? MarketColors::Rise : MarketColors::Fall;
  if (view.arrowImage) view.arrowImage->SetSprite(change.rise ? view.upArrow : view.downArrow);
  if (view.stateImage) view.stateImage->SetSprite(change.rise ? view.upState : view.downState);
  if (view.differenceText) {
    view.differenceText->SetColor(color);
    view.differenceText->SetText(text::Format(static_cast<double>(change.percent), "N2") + suffix);
  }
  return color;
}

}  // namespace Items

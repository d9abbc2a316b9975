#pragma once
// The price model the stock market and the crypto exchange share: the two-decimal rounding, the
// bounded random walk of one step, and the history ring of the last prices.
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/engine/engine.h"

namespace Items {

// x rounded to hundredths with halves to even, in single precision: the product x * 100 is a
// float, so 2.675f (a little below 2.675) still rounds to 2.68 through its product 267.5f.
inline float RoundPrice(float x) {
  const float hundredths = x * 100.0f;
  return std::nearbyint(hundredths) / 100.0f;
}

// One step of the walk from lastPrice inside [minPrice, maxPrice], with a step size drawn from
// [minStepCoef, maxStepCoef] of the price. `draw(lo, hi)` gives a uniform float of [lo, hi] and is
// called three times: the direction, the step size, the change. The nearer the price is to an
// edge, the likelier the walk turns back from it; a strict test, so r == a is not a rise.
template <class Draw>
float CalculateNextPrice(float lastPrice, float minPrice, float maxPrice, float minStepCoef, float maxStepCoef,
                         Draw&& draw) {
  const auto nearness = [lastPrice](float edge) {
    const float v = 1.0f - std::fabs(lastPrice - edge) / lastPrice;
    return std::isfinite(v) ? std::fmin(1.0f, std::fmax(0.0f, v)) : 0.0f;
  };
  const float a = nearness(minPrice);
  const float b = nearness(maxPrice);
  const float r = draw(0.0f, 1.0f);
  const float c = draw(minStepCoef, maxStepCoef);
  const float s = c * lastPrice;
  float change;
  if (r < a) change = draw(0.0f, s);
  else if (r < a + b) change = draw(-s, 0.0f);
  else change = draw(-s, s);
  float n = lastPrice + change;
  if (n > maxPrice) n = maxPrice;
  if (n < minPrice) n = minPrice;  // the lower edge wins when the band is inverted
  return RoundPrice(n);
}

// The engine's shared generator, as the markets step.
inline float CalculateNextPrice(float lastPrice, float minPrice, float maxPrice, float minStepCoef,
                                float maxStepCoef) {
  return CalculateNextPrice(lastPrice, minPrice, maxPrice, minStepCoef, maxStepCoef,
                            [](float lo, float hi) { return engine::Random::Range(lo, hi); });
}

class PriceHistory;

// Lists an item: empties the history, appends `price`, then `count` steps inside the band;
// returns the last price.
float GeneratePriceList(PriceHistory& history, float price, float minPrice, float maxPrice, float minStepCoef,
                        float maxStepCoef, int count);

// Listing from an entry (a StockConfig or a CryptoConfig): the band around `price`, then the
// entry's GenerateCount steps; returns the last price.
template <class Config>
float ListPrices(const Config& entry, float price, PriceHistory& history, float& minPrice, float& maxPrice) {
  minPrice = entry.MinPriceCoef * price;
  maxPrice = entry.MaxPriceCoef * price;
  return GeneratePriceList(history, price, minPrice, maxPrice, entry.MinStepCoef, entry.MaxStepCoef,
                           entry.GenerateCount);
}

// One minute's step from `price`: the band follows the entry's listing value (not the live
// capitalization, nor the rounded listing price), the oldest price makes way for the new one,
// which is returned.
template <class Config>
float StepPrices(const Config& entry, float price, PriceHistory& history, float& minPrice, float& maxPrice);

// The last prices, oldest first. A step drops the oldest and appends the newest in place, so a
// history keeps its length without moving its prices.
class PriceHistory {
 public:
  void Clear() {
    _ring.clear();
    _start = 0;
  }
  // Grows the history by one price (listing).
  void Append(float price);
  // Replaces the oldest price by the newest (one step); an empty history takes the price.
  void Step(float price);
  void Assign(const std::vector<float>& prices) {
    _ring = prices;
    _start = 0;
  }
  size_t size() const { return _ring.size(); }
  bool empty() const { return _ring.empty(); }
  // Oldest first.
  float operator[](size_t i) const { return _ring[(_start + i) % _ring.size()]; }
  float back() const { return (*this)[_ring.size() - 1]; }
  std::vector<float> ToVector() const;
  // The newest `count` prices (all when fewer), oldest first.
  std::vector<float> Newest(size_t count) const;

 private:
  std::vector<float> _ring;
  size_t _start = 0;  // index of the oldest price
};

template <class Config>
float StepPrices(const Config& entry, float price, PriceHistory& history, float& minPrice, float& maxPrice) {
  const float base = entry.Capitalization / static_cast<float>(entry.Amount);
  minPrice = entry.MinPriceCoef * base;
  maxPrice = entry.MaxPriceCoef * base;
  const float next = CalculateNextPrice(price, minPrice, maxPrice, entry.MinStepCoef, entry.MaxStepCoef);
  history.Step(next);
  return next;
}

}  // namespace Items

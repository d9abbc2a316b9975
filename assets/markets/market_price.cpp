/*
 * Builds a history at listing and then keeps it as a ring: appending grows the buffer, while a
 * step overwrites the oldest slot and moves _start past it, so readers going through operator[]
 * get oldest first.
 */
#include "assets/markets/market_price.h"

#include <algorithm>

namespace Items {

float GeneratePriceList(PriceHistory& history, float price, float minPrice, float maxPrice, float minStepCoef,
                        float maxStepCoef, int count) {
  history.Clear();
  history.Append(price);
  for (int i = 0; i < count; ++i) {
    price = CalculateNextPrice(price, minPrice, maxPrice, minStepCoef, maxStepCoef);
    history.Append(price);
  }
  return price;
}

void PriceHistory::Append(float price) {
  // After steps the oldest price may sit mid-buffer, so {5, 3, 4} with _start 1 becomes {3, 4, 5}
  // before the push.
  if (_start != 0) {
    std::rotate(_ring.begin(), _ring.begin() + static_cast<std::ptrdiff_t>(_start), _ring.end());
    _start = 0;
  }
  _ring.push_back(price);
}

void PriceHistory::Step(float price) {
  if (_ring.empty()) {
    _ring.push_back(price);
    return;
  }
  _ring[_start] = price;
  _start = (_start + 1) % _ring.size();
}

std::vector<float> PriceHistory::ToVector() const { return Newest(_ring.size()); }

std::vector<float> PriceHistory::Newest(size_t count) const {
  const size_t n = std::min(count, _ring.size());
  std::vector<float> prices;
  prices.reserve(n);
  for (size_t i = _ring.size() - n; i < _ring.size(); ++i) prices.push_back((*this)[i]);
  return prices;
}

}  // namespace Items

#pragma once
// The running totals of money earned that the player's total earnings sum. Each is kept by the
// feature that earns it, most of them in later layers; each keeper implements IEarningSource and
// the main scene's installer puts it in its place of the list, which the wallet sums.
#include <array>
#include <cstddef>
#include <optional>

class IEarningSource {
 public:
  virtual ~IEarningSource() = default;
  // False until the totals it keeps have been read from their save.
  virtual bool IsEarningLoaded() const = 0;
  // `sum` plus each of its totals in turn, in single precision.
  virtual float AddEarnings(float sum) const = 0;
};

class EarningSources {
 public:
  // The places of the sum, in its order.
  enum class Place : size_t { TapIncome, Businesses, Property, Shares, Crypto, Count };

  void Set(Place place, IEarningSource* source) { _sources[static_cast<size_t>(place)] = source; }

  // The sum of every present source's totals, in the fixed order; none while one of them has not
  // loaded. A missing source counts as 0.
  std::optional<float> Sum() const {
    float sum = 0;
    for (const IEarningSource* source : _sources) {
      if (!source) continue;
      if (!source->IsEarningLoaded()) return std::nullopt;
      sum = source->AddEarnings(sum);
    }
    return sum;
  }

 private:
  std::array<IEarningSource*, static_cast<size_t>(Place::Count)> _sources{};
};

#pragma once
// What the passive income needs of the rental buildings and the share holdings, a later layer:
// their income per hour, one entry per building and holding for the money-movement parts, and
// their running totals, which the offline return adds to and a reversal takes back from. The
// holdings implement these and the main scene binds them; without a binding there is no rent or
// no dividend.
#include <cstdint>
#include <vector>

namespace Items {

// One rental building: its base rent per hour.
struct BuildingRent {
  int Id = 0;
  float Income = 0;
};

// One holding: what its dividends per hour are computed from.
struct HoldingDividend {
  int StockId = 0;
  float Price = 0;        // of one share
  int64_t Amount = 0;     // shares held
  float Divestments = 0;  // dividend rate, percent per hour
};

class IRentalIncome {
 public:
  virtual ~IRentalIncome() = default;
  // Base rent per hour of all owned buildings, before specialist bonus and boosts.
  virtual float IncomeValue() const = 0;
  // The owned buildings in catalog order.
  virtual std::vector<BuildingRent> BuildingRents() const = 0;
  // Rent paid outside the component's own count; amounts not above 0 or not finite change nothing.
  virtual void AddEarning(float amount) = 0;
  // Takes reversed rent out of the running total.
  virtual void TakeBackEarning(float amount) = 0;
};

class IDividendIncome {
 public:
  virtual ~IDividendIncome() = default;
  // Dividends per hour of all holdings, before the specialist bonus.
  virtual float DividendPeriod() const = 0;
  // The holdings in stock-id order.
  virtual std::vector<HoldingDividend> HoldingDividends() const = 0;
  // Dividends paid outside the portfolio's own count; amounts not above 0 or not finite change
  // nothing.
  virtual void AddDividendEarning(float amount) = 0;
  // Takes reversed dividends out of the running total.
  virtual void TakeBackDividendEarning(float amount) = 0;
};

}  // namespace Items

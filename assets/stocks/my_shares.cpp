#include "assets/stocks/my_shares.h"

#include <cmath>

namespace Items {

std::vector<MyStock*> MyShares::OwnedStocks() const {
  std::vector<MyStock*> stocks;
  stocks.reserve(Shares.size());
  for (const auto& [id, stock] : Shares) stocks.push_back(stock);
  return stocks;
}

void MyShares::AddDividendEarning(float amount) {
  if (amount > 0 && std::isfinite(amount)) TotalEarningDevidend += amount;
}

}  // namespace Items

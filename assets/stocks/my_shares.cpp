#include "assets/stocks/my_shares.h"

#include <cmath>

namespace Items {

std::vector<MyStock*> MyShares::OwnedStocks() const {
  std::vector<MyStock*> stocks;
  stocks.reserve(Shares.size());
  for (const auto& [id, stock] : Shares) stocks.push_back(stock);
  return stocks;
}

std::vector<HoldingDividend> MyShares::HoldingDividends() const {
  std::vector<HoldingDividend> holdings;
  holdings.reserve(Shares.size());
  for (const auto& [id, holding] : Shares) {
    const Stock* stock = holding ? holding->CurrentStock() : nullptr;
    if (stock) holdings.push_back({stock->Id(), stock->Price(), holding->BuyedStockAmount(), stock->Divestments()});
  }
  return holdings;
}

void MyShares::AddDividendEarning(float amount) {
  if (amount > 0 && std::isfinite(amount)) TotalEarningDevidend += amount;
}

}  // namespace Items

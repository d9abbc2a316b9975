#include "assets/stocks/my_shares.h"

#include <cmath>

#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"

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

void MyShares::UpdatePortfolio() {
  double value = 0;
  double dividends = 0;
  for (const auto& [id, holding] : Shares) {
    const Stock* stock = holding ? holding->CurrentStock() : nullptr;
    if (!stock) continue;
    const double worth = static_cast<double>(stock->Price()) * static_cast<double>(holding->BuyedStockAmount());
    value += worth;
    dividends += worth / 100.0 * stock->Divestments();
  }
  _stockPortfolio = static_cast<float>(value);
  _dividendPeriod = static_cast<float>(dividends);
  SignalBusLogic::SignalBus<SignalBusLogic::EventArgs>::Fire(SignalBusLogic::SignalNames::UPDATE_ALL_INCOME_VALUE);
}

void MyShares::AddDividendEarning(float amount) {
  if (amount > 0 && std::isfinite(amount)) TotalEarningDevidend += amount;
}

}  // namespace Items

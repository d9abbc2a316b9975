#pragma once
// The player's share portfolio: one holding per company of which shares are held, the value of
// all holdings, the dividends they yield per hour, and the running totals of dividends earned and
// of trading results that the wallet adds into the total earnings.
#include <map>
#include <vector>

#include "assets/stocks/my_stock.h"
#include "economy/passive_income/asset_income.h"
#include "economy/wallet/earning_sources.h"
#include "platform/engine/object.h"

namespace Items {

class MyShares : public engine::Behaviour, public IDividendIncome, public IEarningSource {
 public:
  // The holding rows by stock id.
  std::map<int, MyStock*> Shares;
  // Dividends earned, all time.
  float TotalEarningDevidend = 0;
  // Realized result of share sales, all time; negative after selling at a loss.
  float TotalEarningForTrading = 0;

  // Dividends per hour of all holdings, before the specialist bonus.
  float DividendPeriod() const override { return _dividendPeriod; }
  // Market value of all holdings.
  float StockPortfolio() const { return _stockPortfolio; }
  // The holding rows in stock-id order.
  std::vector<MyStock*> OwnedStocks() const;
  std::vector<HoldingDividend> HoldingDividends() const override;
  // Recomputes the portfolio's value and its dividends per hour from the holdings, then fires
  // "UpdateAllIncomeValue"; the stock market calls it after every change of prices or holdings.
  void UpdatePortfolio();

  // Adds dividends paid outside the portfolio's own count (the offline return); amounts that are
  // not above 0 or not finite change nothing.
  void AddDividendEarning(float amount) override;
  void TakeBackDividendEarning(float amount) override { TotalEarningDevidend -= amount; }
  // IEarningSource: the dividends, then the trading result. Nothing of it is saved yet, so it is
  // always loaded.
  bool IsEarningLoaded() const override { return true; }
  float AddEarnings(float sum) const override { return sum + TotalEarningDevidend + TotalEarningForTrading; }

 private:
  float _dividendPeriod = 0;
  float _stockPortfolio = 0;
};

}  // namespace Items

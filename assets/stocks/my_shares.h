#pragma once
// The player's share portfolio: one holding row per company of which shares are held, the value
// of all holdings, the dividends they yield per hour, the companies bought out, and three
// statistics that survive restarts (dividends earned, realized trading profit, unrealized
// change). The holdings themselves are the stocks' OwnedAmount: the rows are rebuilt at every
// launch from the "BuyStock" each restored stock fires. The passive income pays the dividends.
#include <map>
#include <vector>

#include "assets/stocks/my_stock.h"
#include "core/signals/signal_bus.h"
#include "core/signals/trophy_type.h"
#include "economy/passive_income/asset_income.h"
#include "economy/wallet/earning_sources.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/json/record.h"

class PlayerWallet;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SaveDataService;
}
namespace Companies {
struct UpdateIncomeTimer;
}
namespace IAP {
class ISpecialistMultipliers;
class ISpecialistPopups;
}  // namespace IAP
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

struct StockCatalog;
class MyStockProperties;

// "MySharesTotalData": the realized trading profit.
struct MySharesTotalData {
  float TotalEarning = 0;
};
SERIAL_RECORD(MySharesTotalData, TotalEarning)
// "MyDividendData": the dividends earned and the unrealized change.
struct DividendTotalData {
  float TotalEarning = 0;
  float DollarChange = 0;
};
SERIAL_RECORD(DividendTotalData, TotalEarning, DollarChange)

class MyShares : public engine::Behaviour, public di::IInjectable, public IDividendIncome, public IEarningSource {
 public:
  // ---- set in the scene
  engine::Prefab _myStockTemplate;
  MyStockProperties* _myStockProperties = nullptr;
  engine::GameObject* _listParent = nullptr;
  ui::Text* _portfolioText = nullptr;
  ui::Text* _dividendText = nullptr;
  ui::Text* _changeText = nullptr;
  engine::GameObject* _emptyListObject = nullptr;
  ui::Button* _specialistButton = nullptr;
  ui::Image* _specialistIcon = nullptr;

  // The holding rows by stock id.
  std::map<int, MyStock*> Shares;
  // Cost basis of each holding: money paid, lowered in proportion on sales. Rebuilt at launch.
  std::map<MyStock*, float> InitialPrices;
  // Dividends earned, all time.
  float TotalEarningDevidend = 0;
  // Realized result of share sales, all time; negative after selling at a loss.
  float TotalEarningForTrading = 0;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Dividends per hour of all holdings, before the specialist bonus.
  float DividendPeriod() const override { return _dividendPeriod; }
  float DividendPeriodWithSpecialist() const;
  float StockPortfolio() const { return _stockPortfolio; }
  int BuyoutCompanies() const { return _buyoutCompanies; }
  float DollarChange() const { return _dollarChange; }
  // The holding rows in stock-id order.
  std::vector<MyStock*> OwnedStocks() const;
  std::vector<HoldingDividend> HoldingDividends() const override;

  void UpdatePortfolio();
  void UpdateForAllTime();
  // Refreshes every row from its stock, then the portfolio and the open holding panel.
  void UpdateDiffernceAllMyStock();
  // Writes "MyDividendData", then "MySharesTotalData".
  void SaveSharesData();
  void OpenMyStockProperties(MyStock* stock);
  void SendMySharesOpenEvent();
  void SortByHighestDividend() { SortRows(StockOrder::HighestDividend); }
  void SortByLowestDividend() { SortRows(StockOrder::LowestDividend); }
  void SortByCheapFirst() { SortRows(StockOrder::CheapFirst); }
  void SortByExpensiveFirst() { SortRows(StockOrder::ExpensiveFirst); }
  void SortByHighestCapitalization() { SortRows(StockOrder::HighestCapitalization); }
  void SortByLowestCapitalization() { SortRows(StockOrder::LowestCapitalization); }

  // Adds dividends paid outside the portfolio's own count (the offline return); amounts that are
  // not above 0 or not finite change nothing.
  void AddDividendEarning(float amount) override;
  void TakeBackDividendEarning(float amount) override { TotalEarningDevidend -= amount; }
  bool IsEarningLoaded() const override { return _initialized; }
  float AddEarnings(float sum) const override { return sum + TotalEarningDevidend + TotalEarningForTrading; }

 private:
  void Initialize(Stock* stock, int64_t count);
  void RemoveStockFromMyShares(int id);
  void UpdateFromSellShares(float value, int64_t count, int id);
  void UpdatePercent();
  void DollarChangeCollor();
  void UpdateSpecialistState();
  void OpenSpecialistInfoPopup();
  void ShowEmptyList();
  void TryReachAchievement(TrophyType trophy);
  void CheckTrophies(const MyStock& row);
  void ShowDividendLabel();
  // Orders the rows (not stably) and gives each its list position among its siblings.
  void SortRows(StockOrder order);
  int CountPiece() const;
  engine::Routine DividendStatisticRoutine();

  di::Container* _container = nullptr;
  const StockCatalog* _catalog = nullptr;
  AnalyticEvents::AnalyticEventsService* _analytics = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  const Companies::UpdateIncomeTimer* _updateIncomeTimer = nullptr;
  PlayerWallet* _wallet = nullptr;
  IAP::ISpecialistMultipliers* _specialists = nullptr;
  IAP::ISpecialistPopups* _specialistPopups = nullptr;

  float _stockPortfolio = 0;
  float _dividendPeriod = 0;
  float _lastPortfolioPrice = 0;
  float _dollarChange = 0;
  int _buyoutCompanies = 0;
  float _stepTime = 0;
  static constexpr float kStepInterval = 60;
  bool _initialized = false;
  std::vector<SignalBusLogic::SignalSubscription> _subscriptions;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Items

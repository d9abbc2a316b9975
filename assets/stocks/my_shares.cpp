/*
 * Tracks the shares the player holds, what they cost and what they earn. Buy, sell and remove
 * signals change the rows in Shares and the cost bases in InitialPrices, and the portfolio value,
 * hourly dividend and unrealized change are then recomputed from those two maps. A refresh once a
 * minute picks up price movements, and a coroutine counts dividends into an all-time statistic.
 * Awake subscribes and loads the saved totals, and only after that may pause or quit write them
 * back.
 */
#include "assets/stocks/my_shares.h"

#include <algorithm>
#include <cmath>

#include "assets/markets/market_configs.h"
#include "assets/stocks/stock_properties.h"
#include "core/analytics/analytic_events_service.h"
#include "core/format/format_utility.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/signals/specialist_type.h"
#include "economy/specialist_popups.h"
#include "economy/purchase_multipliers.h"
#include "economy/update_income_timer.h"
#include "economy/wallet/player_wallet.h"
#include "platform/localization/localization.h"
#include "platform/text/number_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;
using Extensions::FormatUtility;
using IAP::Configs::SpecialistType;

namespace {
constexpr const char* kMySharesTotalDataKey = "MySharesTotalData";
constexpr const char* kMyDividendDataKey = "MyDividendData";
constexpr engine::Color kGain = engine::Color::FromRgba8(0x12, 0xB7, 0x6A);  // "#12B76A"
constexpr engine::Color kLoss = engine::Color::FromRgba8(0xF0, 0x44, 0x38);  // "#F04438"

void FireNoValue(const SignalBusLogic::Signal<EventArgs>& signal) { SignalBus<EventArgs>::Fire(signal); }
}  // namespace

void MyShares::Construct(di::Container& container) {
  _container = &container;
  _catalog = container.TryResolve<StockCatalog>();
  _analytics = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _saveDataService = container.TryResolve<Services::SaveDataService>();
  _updateIncomeTimer = container.TryResolve<Companies::UpdateIncomeTimer>();
  _wallet = container.TryResolve<PlayerWallet>();
  _specialists = container.TryResolve<IAP::ISpecialistMultipliers>();
  _specialistPopups = container.TryResolve<IAP::ISpecialistPopups>();
}

void MyShares::Awake() {
  using BuyArgs = SignalArgs<Stock*, int64_t>;
  using IntArgs = SignalArgs<int>;
  using SellArgs = SignalArgs<float, int64_t, int>;
  using SpecialistArgs = SignalArgs<SpecialistType, float>;
  _subscriptions.push_back(SignalBus<BuyArgs>::SubscribeScoped(
      SignalNames::BUY_STOCK, [this](const BuyArgs& a) { Initialize(a.Value1, a.Value2); }));
  _subscriptions.push_back(SignalBus<IntArgs>::SubscribeScoped(
      SignalNames::REMOVE_STOCK, [this](const IntArgs& a) { RemoveStockFromMyShares(a.Value); }));
  _subscriptions.push_back(
      SignalBus<EventArgs>::SubscribeScoped(SignalNames::UPDATE_SHARE_PORTFOLIO, [this](const EventArgs&) {
        UpdatePortfolio();
      }));
  _subscriptions.push_back(
      SignalBus<EventArgs>::SubscribeScoped(SignalNames::UPDATE_SHARE_FOR_ALL_TIME, [this](const EventArgs&) {
        UpdateForAllTime();
      }));
  // The signal carries a difference, not a total, so values add up from 0.
  _subscriptions.push_back(SignalBus<IntArgs>::SubscribeScoped(
      SignalNames::UPDATE_BUYOUT_COMPANIES, [this](const IntArgs& a) { _buyoutCompanies += a.Value; }));
  _subscriptions.push_back(SignalBus<SellArgs>::SubscribeScoped(
      SignalNames::UPDATE_PORTFOLIO_FROM_SELL,
      [this](const SellArgs& a) { UpdateFromSellShares(a.Value1, a.Value2, a.Value3); }));
  _subscriptions.push_back(SignalBus<SpecialistArgs>::SubscribeScoped(
      SignalNames::SPECIALIST_PURCHASED, [this](const SpecialistArgs& a) {
        // Only this specialist affects dividends. The base amount per hour is unchanged by the
        // purchase, so redrawing the label with the new multiplier is enough.
        if (a.Value1 != SpecialistType::BusinessAnalyst) return;
        ShowDividendLabel();
        UpdateSpecialistState();
      }));
  // The change line is the text here that contains a translated word, so it is rebuilt when the
  // language changes.
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdatePercent(); });
  if (_specialistButton) _specialistButton->onClick.AddListener([this] { OpenSpecialistInfoPopup(); });

  if (_saveDataService) {
    if (auto total = _saveDataService->LoadData<MySharesTotalData>(kMySharesTotalDataKey))
      TotalEarningForTrading = total->TotalEarning;
    if (auto dividends = _saveDataService->LoadData<DividendTotalData>(kMyDividendDataKey)) {
      TotalEarningDevidend = dividends->TotalEarning;
      _dollarChange = dividends->DollarChange;
      DollarChangeCollor();
    }
  }
  UpdateSpecialistState();
  // Set last, because the pause and quit handlers save only when this is true. Otherwise an early
  // pause could overwrite the stored totals with zeros.
  _initialized = true;
}

void MyShares::Start() {
  StartCoroutine(DividendStatisticRoutine());
  ShowEmptyList();
}

void MyShares::OnDestroy() {
  _subscriptions.clear();
  if (_languageListener) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

void MyShares::FixedUpdate() {
  _stepTime += engine::Time::FixedDeltaTime();
  if (_stepTime < kStepInterval) return;
  // Time beyond the interval is dropped rather than carried over, so refreshes are at least 60
  // seconds apart.
  _stepTime = 0;
  UpdateDiffernceAllMyStock();
}

void MyShares::OnApplicationPause(bool paused) {
  if (paused && _initialized) SaveSharesData();
}

void MyShares::OnApplicationQuit() {
  if (_initialized) SaveSharesData();
}

// The multiplier is a bonus on top of the base: 200 per hour with a multiplier of 0.5 gives 300.
// Without the specialist service the base is returned unchanged.
float MyShares::DividendPeriodWithSpecialist() const {
  const float multiplier = _specialists ? _specialists->GetMultiplierForSpecialist(SpecialistType::BusinessAnalyst) : 0;
  return _dividendPeriod * (1 + multiplier);
}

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

// A first purchase creates the row and a later one reuses it; both then add to the share count and
// the cost basis. Nothing is recorded when the row cannot be made.
void MyShares::Initialize(Stock* stock, int64_t count) {
  if (!stock) return;
  MyStock* row = nullptr;
  if (auto it = Shares.find(stock->Id()); it != Shares.end()) {
    row = it->second;
  } else {
    if (!_container || !_listParent) return;
    engine::GameObject& object = _container->InstantiatePrefab(_myStockTemplate, _listParent);
    row = object.GetComponent<MyStock>();
    if (!row) return;
    if (row->StockButton())
      row->StockButton()->onClick.AddListener(
          [this, ref = engine::Ref<MyStock>(row)] {
            if (ref) OpenMyStockProperties(ref.get());
          });
    row->Initialize(stock);
    // The row shows the stock's change at once rather than at the next minute's refresh.
    row->UpdateDifference();
    row->AddMissingShares(count);
    // The row has to be in Shares before the signal fires, since UpdatePortfolio walks that map
    // and would miss it.
    Shares[stock->Id()] = row;
    FireNoValue(SignalNames::UPDATE_SHARE_PORTFOLIO);
  }
  row->BuySomeShares(count);
  // A new row starts from 0 here. Buying 10 shares at 50 and then 10 at 70 gives a basis of 500 +
  // 700 = 1200, an average of 60 per share.
  InitialPrices[row] += stock->Price() * static_cast<float>(count);
  ShowEmptyList();
  CheckTrophies(*row);
}

// Runs after the purchase has been added to the row, so the last missing share counts. The first
// trophy needs all shares of this one company, the second all shares of every company.
void MyShares::CheckTrophies(const MyStock& row) {
  if (!_catalog) return;
  const auto holdsAll = [](const MyStock& holding) {
    const Stock* stock = holding.CurrentStock();
    return stock && stock->Config() && holding.BuyedStockAmount() >= stock->Config()->Amount;
  };
  if (holdsAll(row)) TryReachAchievement(TrophyType::BuyAllStocksOfCompany);
  if (_saveDataService && _saveDataService->IsTrophyReached(TrophyType::BuyAllStocks)) return;
  // A cheap way out before the full scan: with 19 rows and 20 companies, at least one company is
  // not held at all.
  if (static_cast<int>(Shares.size()) < _catalog->CompaniesCount()) return;
  for (const auto& [id, holding] : Shares)
    if (!holding || !holdsAll(*holding)) return;
  TryReachAchievement(TrophyType::BuyAllStocks);
}

void MyShares::TryReachAchievement(TrophyType trophy) {
  if (_saveDataService && _saveDataService->IsTrophyReached(trophy)) return;
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT, SignalArgs<TrophyType>(trophy));
}

void MyShares::UpdatePortfolio() {
  // Keeps the total of the previous run, which UpdatePercent uses as its divisor.
  _lastPortfolioPrice = _stockPortfolio;
  _stockPortfolio = 0;
  _dividendPeriod = 0;
  for (const auto& [id, holding] : Shares) {
    const Stock* stock = holding ? holding->CurrentStock() : nullptr;
    if (!stock) continue;
    const float value = stock->Price() * static_cast<float>(holding->BuyedStockAmount());
    _stockPortfolio += value;
    // Divestments is applied as a percentage of the holding's value: 1000 at a rate of 5 adds 1000
    // / 100 * 5 = 50.
    _dividendPeriod += value / 100 * stock->Divestments();
  }
  // Fired after the loop so that a listener reading DividendPeriod gets the finished sum, not a
  // partial one.
  FireNoValue(SignalNames::UPDATE_ALL_INCOME_VALUE);
  if (_portfolioText) _portfolioText->SetText(FormatUtility::FormatWithMetricSuffix(_stockPortfolio, "N2", "$"));
  ShowDividendLabel();
  UpdatePercent();
}

void MyShares::ShowDividendLabel() {
  if (_dividendText)
    _dividendText->SetText(FormatUtility::FormatWithMetricSuffix(DividendPeriodWithSpecialist(), "N2", "$"));
}

// Unrealized change is current value minus cost basis, summed over the holdings: 10 shares now at
// 60 with a basis of 500 add 100. Realized profit is kept apart in TotalEarningForTrading.
void MyShares::UpdateForAllTime() {
  float change = 0;
  for (const auto& [holding, cost] : InitialPrices) {
    const Stock* stock = holding ? holding->CurrentStock() : nullptr;
    const float n = holding ? static_cast<float>(holding->BuyedStockAmount()) : 0;
    // A holding sold to zero has no average cost; it adds nothing.
    if (!stock || n <= 0) continue;
    change += stock->Price() * n - (cost / n) * n;
  }
  _dollarChange = std::isfinite(change) ? change : 0;
  UpdatePercent();
  DollarChangeCollor();
}

void MyShares::UpdateFromSellShares(float value, int64_t count, int id) {
  // The sale's share of the portfolio; with no portfolio to divide by, the bases stay.
  const float factor = value / (_stockPortfolio / 100) / 100;
  if (std::isfinite(factor)) {
    _stockPortfolio *= factor;
    _lastPortfolioPrice *= factor;
  }
  // Requiring a positive count also keeps the divisor below above 0 when the whole holding was
  // sold.
  if (auto it = Shares.find(id); it != Shares.end() && it->second && count > 0) {
    MyStock* row = it->second;
    float& basis = InitialPrices[row];
    // The row's amount is taken as already lowered by the sale, so count is added back. With a
    // basis of 1200, 15 shares left and 5 sold, the average is 1200 / 20 = 60. At a price of 80
    // the profit is 20 * 5 = 100, and the basis drops by 300 to 900, leaving the average at 60.
    const float averageCost = basis / static_cast<float>(row->BuyedStockAmount() + count);
    if (const Stock* stock = row->CurrentStock())
      TotalEarningForTrading += (stock->Price() - averageCost) * static_cast<float>(count);
    basis -= averageCost * static_cast<float>(count);
  }
  UpdateForAllTime();
  UpdatePercent();
  FireNoValue(SignalNames::UPDATE_SHARE_PORTFOLIO);
}

void MyShares::UpdatePercent() {
  if (!_changeText) return;
  // A change of 100 against a previous total of 2000 shows as 5. A previous total of 0, as before
  // the first refresh, shows 0 instead of dividing.
  const float percent = _lastPortfolioPrice != 0 ? _dollarChange / _lastPortfolioPrice * 100 : 0;
  // The color tag keeps the suffix white while the rest of the line takes the gain or loss color.
  _changeText->SetText(FormatUtility::FormatWithMetricSuffix(_dollarChange, "N2", "") + " $ (" +
                       text::Format(static_cast<double>(std::isfinite(percent) ? percent : 0), "N2") + ") %" +
                       "<color=#FFFFFF> " + loc::GetText("Investments.Share.Portfolio.PortfolioSuffix") + "</color>");
}

void MyShares::DollarChangeCollor() {
  // A change of exactly 0 gets the loss color.
  if (_changeText) _changeText->SetColor(_dollarChange <= 0 ? kLoss : kGain);
}

// The row is hidden, not destroyed, and leaves both maps, so buying the stock again creates a new
// row. Both erasures come before the signals because their handlers recompute from these maps and
// would still count the holding.
void MyShares::RemoveStockFromMyShares(int id) {
  auto it = Shares.find(id);
  if (it == Shares.end()) return;
  MyStock* row = it->second;
  if (row) row->gameObject().SetActive(false);
  InitialPrices.erase(row);
  Shares.erase(it);
  FireNoValue(SignalNames::UPDATE_SHARE_PORTFOLIO);
  FireNoValue(SignalNames::UPDATE_SHARE_FOR_ALL_TIME);
  ShowEmptyList();
}

void MyShares::ShowEmptyList() {
  if (_emptyListObject) _emptyListObject->SetActive(Shares.empty());
}

void MyShares::UpdateDiffernceAllMyStock() {
  for (const auto& [id, holding] : Shares)
    if (holding) holding->UpdateDifference();
  UpdatePortfolio();
  if (_myStockProperties) _myStockProperties->UpdateInfo();
}

void MyShares::SaveSharesData() {
  if (!_saveDataService) return;
  _saveDataService->SaveData(DividendTotalData{TotalEarningDevidend, _dollarChange}, kMyDividendDataKey);
  _saveDataService->SaveData(MySharesTotalData{TotalEarningForTrading}, kMySharesTotalDataKey);
}

void MyShares::AddDividendEarning(float amount) {
  // NaN already fails the first test, but infinity passes it. Either one would spoil the running
  // total for good, since it is saved and loaded again.
  if (amount > 0 && std::isfinite(amount)) TotalEarningDevidend += amount;
}

int MyShares::CountPiece() const { return _updateIncomeTimer ? std::max(1, _updateIncomeTimer->CountPiece) : 1; }

// Only counts dividends for the statistic; the wallet is not touched. While nothing is held it
// looks again every 5 seconds.
engine::Routine MyShares::DividendStatisticRoutine() {
  while (true) {
    if (Shares.empty()) {
      co_await engine::WaitForSeconds{5};
      continue;
    }
    // A CountPiece below 1 counts as 1, as in the payout, so the wait is never 0.
    co_await engine::WaitForSeconds{static_cast<float>(3600 / CountPiece())};
    // With CountPiece 4 the wait is 900 seconds and a quarter of the hourly amount is added, so
    // 200 per hour adds 50. The amount is read after the wait; if the last holding was removed
    // meanwhile, it is 0 and adds nothing.
    AddDividendEarning(DividendPeriodWithSpecialist() / static_cast<float>(CountPiece()));
  }
}

void MyShares::UpdateSpecialistState() {
  if (!_specialistButton) return;
  std::string avatar;
  const bool owned =
      _specialistPopups && _specialistPopups->TryGetOwnedAvatar(SpecialistType::BusinessAnalyst, avatar);
  _specialistButton->gameObject().SetActive(owned);
  if (_specialistIcon && owned) _specialistIcon->SetSprite(avatar);
}

void MyShares::OpenSpecialistInfoPopup() {
  if (!_specialistPopups || !_specialistButton) return;
  // The popup gets the base dividend and the bonus separately: a base of 200 with a multiplier of
  // 0.5 shows 200 and 100.
  _specialistPopups->OpenForInvestment(
      SpecialistType::BusinessAnalyst, _specialistButton->rectTransform(), "Specialists.Popup.Stocks",
      {FormatUtility::FormatWithMetricSuffix(_dividendPeriod, "N2", "$"),
       FormatUtility::FormatWithMetricSuffix(DividendPeriodWithSpecialist() - _dividendPeriod, "N2", "$")});
}

void MyShares::OpenMyStockProperties(MyStock* stock) {
  if (_myStockProperties) _myStockProperties->Open(stock);
}

void MyShares::SendMySharesOpenEvent() {
  if (!_analytics) return;
  // The portfolio value is the one from the last recomputation, so it can trail current prices by
  // up to a refresh interval.
  _analytics->LogEvent("sell_stock_my_shares", {{"balance", _wallet ? _wallet->BalanceValue() : 0.0},
                                                {"portfolio_value", _stockPortfolio}});
}

// Only the display order changes; Shares stays ordered by id. The comparison dereferences each
// row's stock, so every row must have one.
void MyShares::SortRows(StockOrder order) {
  std::vector<MyStock*> rows = OwnedStocks();
  std::sort(rows.begin(), rows.end(), [order](const MyStock* a, const MyStock* b) {
    return ComesBefore(order, *a->CurrentStock(), *b->CurrentStock());
  });
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
}

}  // namespace Items

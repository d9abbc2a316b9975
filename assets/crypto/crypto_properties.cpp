/*
 * Fills the two coin detail panels and turns their buttons into trade-screen calls and analytics
 * events. Both panels draw through the ShowCoin helper and remember their subject in an
 * engine::Ref, which UpdateInfo reads to redraw and the trade buttons read again at each click.
 * The trade screens are reached only through callbacks, so the panels do not depend on them, and
 * an unset callback still lets the event be sent.
 */
#include "assets/crypto/crypto_properties.h"

#include "assets/crypto/cryptocurrency.h"
#include "assets/crypto/my_coin.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "economy/income/income.h"
#include "economy/passive_income/asset_income.h"
#include "economy/portfolio_income.h"
#include "platform/text/number_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

using AnalyticEvents::AnalyticEventNames;

namespace {

// The sign stays behind the dollar mark: -1.5 becomes "$ -1.50".
std::string Dollars(float value) { return "$ " + text::Format(static_cast<double>(value), "N2"); }

// The coin as both panels show it: logo, name, price, the change in money and percent in the
// row's colour, the row's arrow and the chart.
void ShowCoin(const CoinPanelView& view, Cryptocurrency& coin) {
  if (view.iconImage) view.iconImage->SetSprite(coin.Icon());
  if (view.nameText) view.nameText->SetText(coin.DisplayName());
  if (view.priceText) view.priceText->SetText(Dollars(coin.Price()));
  if (view.differenceText) {
    // Difference() and DifferenceColor() give what the row last showed, so the row must be updated
    // before the panel. A row without that label leaves the brackets empty.
    view.differenceText->SetText(Dollars(coin.DifferencePrice()) + " (" + coin.Difference() + ")");
    view.differenceText->SetColor(coin.DifferenceColor());
  }
  if (view.arrowImage) view.arrowImage->SetSprite(coin.ArrowStateCoin());
  if (view.chart) view.chart->Draw(coin.PricesForTwoHour(), coin);
}

void LogCoinEvent(AnalyticEvents::AnalyticEventsService* analytics, const char* name, const Cryptocurrency& coin) {
  if (analytics) analytics->LogEvent(name, {{"coin", coin.FullName()}});
}

}  // namespace

void CryptoProperties::Construct(di::Container& container) {
  _analytics = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
}

// Listeners are added here and not in Open, so opening the panel again does not stack a second
// one.
void CryptoProperties::Awake() {
  if (_view.closeButton) _view.closeButton->onClick.AddListener([this] { gameObject().SetActive(false); });
  if (_view.buyButton) _view.buyButton->onClick.AddListener([this] { OpenBuyStocks(); });
}

void CryptoProperties::Open(Cryptocurrency* coin) {
  gameObject().SetActive(true);
  InitializeCryptocurrency(coin);
}

// A null coin clears the reference but leaves the last texts on screen; UpdateInfo and the buy
// button then do nothing.
void CryptoProperties::InitializeCryptocurrency(Cryptocurrency* coin) {
  _coin = coin;
  if (!coin) return;
  ShowCoin(_view, *coin);
  if (_capitalizationText) _capitalizationText->SetText(Dollars(coin->Capitalization()));
}

void CryptoProperties::UpdateInfo() {
  if (Cryptocurrency* coin = _coin.get()) InitializeCryptocurrency(coin);
}

void CryptoProperties::OpenBuyStocks() {
  Cryptocurrency* coin = _coin.get();
  if (!coin) return;
  // The false tells the buy screen it was opened from the exchange's panel; the holding's panel
  // passes true.
  if (_openBuyScreen) _openBuyScreen(*coin, false);
  LogCoinEvent(_analytics, AnalyticEventNames::CRYPTO_BUY_CLICKED, *coin);
}

// The income sources are resolved only to fill the sell event, and each may be absent.
void MyCoinsProperties::Construct(di::Container& container) {
  _analytics = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _shares = container.TryResolve<IDividendIncome>();
  _property = container.TryResolve<IRentalIncome>();
  _companies = container.TryResolve<IPortfolioIncome>();
  _income = container.TryResolve<Income>();
}

void MyCoinsProperties::Awake() {
  if (_view.closeButton) _view.closeButton->onClick.AddListener([this] { Close(); });
  if (_view.buyButton) _view.buyButton->onClick.AddListener([this] { BuyButton(); });
  if (_sellButton) _sellButton->onClick.AddListener([this] { SellButton_Clicked(); });
}

void MyCoinsProperties::Open(MyCoin* myCoin) {
  gameObject().SetActive(true);
  Initialize(myCoin);
}

// Needs a holding that still has its coin; otherwise the reference is stored and nothing is
// redrawn.
void MyCoinsProperties::Initialize(MyCoin* myCoin) {
  _myCoin = myCoin;
  Cryptocurrency* coin = myCoin ? myCoin->CurrentCoin() : nullptr;
  if (!coin) return;
  ShowCoin(_view, *coin);
  if (_totalValueText) _totalValueText->SetText(Dollars(myCoin->Value()));
  if (_heldText) _heldText->SetText(text::Format(static_cast<double>(myCoin->BuyedCoinsAmount()), "N0"));
}

// The Ref yields null once the holding is destroyed, as after a full sale, and the panel then
// keeps its last texts.
void MyCoinsProperties::UpdateInfo() {
  if (MyCoin* holding = _myCoin.get()) Initialize(holding);
}

void MyCoinsProperties::BuyButton() {
  MyCoin* holding = _myCoin.get();
  Cryptocurrency* coin = holding ? holding->CurrentCoin() : nullptr;
  if (!coin) return;
  if (_openBuyScreen) _openBuyScreen(*coin, true);
  LogCoinEvent(_analytics, AnalyticEventNames::ADD_PURCHASED_FROM_MY_COINS, *coin);
}

void MyCoinsProperties::SellButton_Clicked() {
  MyCoin* holding = _myCoin.get();
  Cryptocurrency* coin = holding ? holding->CurrentCoin() : nullptr;
  if (!coin) return;
  // The event goes out before the sell screen opens, so the level and incomes are read ahead of
  // any sale made there. A missing source is sent as 0, which keeps the parameter set the same.
  if (_analytics)
    _analytics->LogEvent(
        AnalyticEventNames::CRYPTO_SELL,
        {{AnalyticEventNames::CRYPTO_SELL_PARAM_COIN, coin->FullName()},
         {AnalyticEventNames::LEVEL_CLICK_UP_PARAM_TAP_LEVEL, _income ? _income->CurrentLevel() : 0},
         {AnalyticEventNames::PARAM_REAL_ESTATE_PASSIVE_INCOME_PER_HOUR, _property ? _property->IncomeValue() : 0.0f},
         {AnalyticEventNames::PARAM_STOKS_PASSIVE_INCOME_PER_HOUR, _shares ? _shares->DividendPeriod() : 0.0f},
         {AnalyticEventNames::PARAM_BUSINESS_PASSIVE_INCOME_PER_HOUR,
          _companies ? _companies->GetTotalIncomePerHour() : 0.0f}});
  if (_openSellScreen) _openSellScreen(*holding);
}

}  // namespace Items

/*
 * Gathers the player's coin holdings in a map from coin id to MyCoin row and keeps their total
 * value. A purchase arrives as BUY_COINS and tops up the row of that coin or creates one. The
 * rows' own signals then lead back here: UPDATE_COINS_PORTFOLIO recomputes the total, and
 * REMOVE_COIN drops a row that has sold out. Awake has to subscribe before these signals are
 * fired, and OnDestroy ends the subscriptions.
 */
#include "assets/crypto/my_coins.h"

#include "assets/crypto/crypto_properties.h"
#include "assets/crypto/cryptocurrency.h"
#include "assets/crypto/my_coin.h"
#include "assets/markets/market_configs.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/format/format_utility.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "platform/engine/engine.h"
#include "platform/text/number_format.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

using AnalyticEvents::AnalyticEventNames;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

void MyCoins::Construct(di::Container& container) {
  _catalog = container.TryResolve<CryptoCatalog>();
  _analytics = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
}

void MyCoins::Awake() {
  using BuyArgs = SignalArgs<Cryptocurrency*, int64_t>;
  using IntArgs = SignalArgs<int>;
  _subscriptions.push_back(SignalBus<BuyArgs>::SubscribeScoped(
      SignalNames::BUY_COINS, [this](const BuyArgs& a) { SignalBus_BuyCoins(a.Value1, a.Value2); }));
  _subscriptions.push_back(SignalBus<IntArgs>::SubscribeScoped(
      SignalNames::REMOVE_COIN, [this](const IntArgs& a) { SignalBus_RemoveCoin(a.Value); }));
  _subscriptions.push_back(SignalBus<EventArgs>::SubscribeScoped(SignalNames::UPDATE_COINS_PORTFOLIO,
                                                                 [this](const EventArgs&) { UpdatePortfolio(); }));
}

void MyCoins::Start() {
  if (_portfolioText)
    _portfolioText->SetText(Extensions::FormatUtility::FormatWithMetricSuffix(_coinPortfolio, "N2", "$"));
  ShowEmptyList();
}

void MyCoins::OnDestroy() { _subscriptions.clear(); }

void MyCoins::SignalBus_BuyCoins(Cryptocurrency* coin, int64_t count) {
  if (!coin) return;
  // The holdings alone count a purchase, into the coin's row or a new one, so that each is
  // counted exactly once however the rows are shown.
  if (auto it = _coins.find(coin->Id()); it != _coins.end()) {
    if (it->second) it->second->BuySomeCoins(count);
    return;
  }
  if (!_listParent) return;
  engine::GameObject& object = engine::Instantiate(_myCoinTemplate, _listParent);
  object.SetName(_myCoinTemplate.name + std::to_string(coin->Id()));  // a path per holding, for scripts
  MyCoin* row = object.GetComponent<MyCoin>();
  if (!row) return;
  // The click handler keeps a Ref and tests it when clicked, instead of trusting a bare row
  // pointer for as long as the button exists.
  if (row->CoinButton())
    row->CoinButton()->onClick.AddListener([this, ref = engine::Ref<MyCoin>(row)] {
      if (ref) OpenMyStockProperties(ref.get());
    });
  row->Initialize(coin);
  // The row enters the map before its first coins are counted, because BuySomeCoins fires the
  // signal that makes UpdatePortfolio add up the map; a row added later would be left out of that
  // total.
  _coins[coin->Id()] = row;
  row->BuySomeCoins(count);
  CheckAllCryptoBought();
  ShowEmptyList();
}

// Each catalog entry needs a row whose coin points to that very entry, compared by address, and
// which holds at least the entry's Amount. With entries of 100 and 50 coins, holdings of 100 and
// 49 end the check at the second entry and no trophy is fired.
void MyCoins::CheckAllCryptoBought() {
  if (!_catalog) return;
  for (const CryptoConfig& entry : _catalog->Coins) {
    bool held = false;
    for (const auto& [id, row] : _coins) {
      const Cryptocurrency* coin = row ? row->CurrentCoin() : nullptr;
      if (coin && coin->Config() == &entry && row->BuyedCoinsAmount() >= entry.Amount) held = true;
    }
    if (!held) return;
  }
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT,
                                          SignalArgs<TrophyType>(TrophyType::BuyAllCryptocurrency));
}

void MyCoins::SignalBus_RemoveCoin(int id) {
  if (auto it = _coins.find(id); it != _coins.end()) {
    MyCoin* row = it->second;
    // The row leaves the map before it is destroyed, so the portfolio update fired below no longer
    // visits it. The panel is closed first too, while the row it shows still exists.
    _coins.erase(it);
    if (row) {
      // The holding's panel has nothing left to show or sell.
      if (_myCoinsProperties && _myCoinsProperties->CurrentHolding() == row) _myCoinsProperties->Close();
      engine::Destroy(&row->gameObject());
    }
  }
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_COINS_PORTFOLIO);
  ShowEmptyList();
}

void MyCoins::ShowEmptyList() {
  if (_emptyListObject) _emptyListObject->SetActive(_coins.empty());
}

void MyCoins::UpdatePortfolio() {
  // Summed afresh from the rows each time, so no rounding carries over between updates: 10 coins
  // at 2.50 and 4 at 5.00 give 45.00.
  float total = 0;
  for (const auto& [id, row] : _coins)
    if (row) total += row->Value();
  _coinPortfolio = total;
  if (_myCoinsProperties) _myCoinsProperties->UpdateInfo();
  if (_portfolioText) _portfolioText->SetText("$ " + text::Format(static_cast<double>(_coinPortfolio), "N2"));
}

void MyCoins::UpdateDiffernceAllMyCoins() {
  for (const auto& [id, row] : _coins)
    if (row) row->UpdateDifference();
  // UpdateDifference repaints a row without firing the portfolio signal, so the total has to be
  // recomputed here, once after all the rows.
  UpdatePortfolio();
}

void MyCoins::OpenMyStockProperties(MyCoin* myCoin) {
  const Cryptocurrency* coin = myCoin ? myCoin->CurrentCoin() : nullptr;
  if (!coin) return;
  if (_analytics)
    _analytics->LogEvent(AnalyticEventNames::CRYPTO_SELECTION_FOR_SALE,
                         {{AnalyticEventNames::CRYPTO_SELECTION_FOR_SALE_PARAM_COIN, coin->FullName()}});
  if (_myCoinsProperties) _myCoinsProperties->Open(myCoin);
}

}  // namespace Items

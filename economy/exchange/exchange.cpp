#include "economy/exchange/exchange.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/save/save_data_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/container.h"

namespace Exchanges {

namespace {
bool MovesWallet(const Exchange& exchange) {
  return !exchange.Money.empty() || exchange.Tickets != 0 || exchange.Plain != 0;
}
}  // namespace

ExchangeRunner ExchangeRunner::From(di::Container& container) {
  return ExchangeRunner(container.TryResolve<Services::SaveDataService>(), container.TryResolve<PlayerWallet>());
}

Verdict ExchangeRunner::Query(const Exchange& exchange) const {
  if (MovesWallet(exchange)) {
    if (!_wallet) return Verdict::No(Refusal::State, "no wallet");
    double price = 0;
    for (const Services::MoneyMovementArgs& movement : exchange.Money) price -= std::min(0.0, movement.Value);
    if (price > 0 && !_wallet->CheckCanBuy(price)) return Verdict::No(Refusal::Funds, "the balance does not cover it");
    if (exchange.Tickets < 0 && _wallet->Tickets() < -exchange.Tickets)
      return Verdict::No(Refusal::Funds, "not enough tickets");
  }
  return exchange.Query ? exchange.Query() : Verdict::Yes();
}

Verdict ExchangeRunner::Run(const Exchange& exchange) const {
  Verdict verdict = Query(exchange);
  if (!verdict) return verdict;
  {
    std::optional<Services::SaveDataService::TogetherScope> together;
    if (_saveData) together.emplace(*_saveData);
    for (const Services::MoneyMovementArgs& movement : exchange.Money) _wallet->Pay(movement);
    if (exchange.Tickets != 0) _wallet->ChangeTickets(exchange.Tickets);
    if (exchange.Plain != 0) _wallet->PayPlain(exchange.Plain);
    if (exchange.Execute) exchange.Execute();
    if (MovesWallet(exchange)) _wallet->Save();
    if (exchange.Save) exchange.Save();
  }
  if (exchange.After) exchange.After();
  return verdict;
}

namespace {
std::vector<ExchangeScenario>& Scenarios() {
  static std::vector<ExchangeScenario> scenarios;
  return scenarios;
}
}  // namespace

bool ExchangeKinds::Register(ExchangeScenario scenario) {
  Scenarios().push_back(std::move(scenario));
  return true;
}

const std::vector<ExchangeScenario>& ExchangeKinds::All() { return Scenarios(); }

const ExchangeScenario* ExchangeKinds::Find(std::string_view kind) {
  for (const ExchangeScenario& scenario : Scenarios())
    if (scenario.Kind == kind) return &scenario;
  return nullptr;
}

}  // namespace Exchanges

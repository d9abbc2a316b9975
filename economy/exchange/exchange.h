#pragma once
// One purchase, sale, reward, refund or grant, and the runner that carries every one of them out
// in the same order:
//   query   can it happen? If not, why (funds, supply, holding, limits, state); nothing moves.
//   scope   one TogetherScope of the save service is opened;
//   pay     its money and tickets move through the wallet's one path (Pay, ChangeTickets, PayPlain);
//   execute the goods are granted or taken and the record is written (claim, journal, id);
//   save    the wallet, every holder it changed and its record are saved;
//   commit  the scope ends: the next start finds all of these files or none of them;
//   after   its signals and analytics, in their order.
// A save that a handler makes while the scope is open (the wallet's ticket save, a grant's own
// save) joins the scope, as every save the service is asked for then does, so no handler writes
// half an exchange early.
//
// Each kind registers a test scenario (ExchangeKinds::Register) so that the crash-step test walks
// every kind, stopping after each save step.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/money/money_movement.h"

class PlayerWallet;
namespace di {
class Container;
}
namespace engine {
class Scene;
}
namespace Services {
class SaveDataService;
}

namespace Exchanges {

enum class Refusal { None, Funds, Supply, Holding, Limits, State };

// The query's answer: allowed, or the reason and a line for the log.
struct Verdict {
  Refusal Reason = Refusal::None;
  std::string Detail;

  static Verdict Yes() { return {}; }
  static Verdict No(Refusal reason, std::string detail) { return {reason, std::move(detail)}; }
  bool Allowed() const { return Reason == Refusal::None; }
  explicit operator bool() const { return Allowed(); }
};

struct Exchange {
  std::string Kind;  // the registered kind's name, for the logs
  // What it costs (a movement whose Value is minus the price) or pays, in order.
  std::vector<Services::MoneyMovementArgs> Money;
  int Tickets = 0;  // ad-skip tickets paid (below 0) or granted
  double Plain = 0;  // a debug amount moved without a movement or analytics (the cheats)
  // The checks of the goods themselves (supply, holding, limits, state); none: always allowed.
  std::function<Verdict()> Query;
  // Grants or takes the goods and writes the record; fires the signals whose handlers grant.
  std::function<void()> Execute;
  // Saves the holders Execute changed and the record (the wallet is saved by the runner).
  std::function<void()> Save;
  // The signals and analytics that report it, after the commit.
  std::function<void()> After;
};

class ExchangeRunner {
 public:
  // No save service: the steps run in order without a scope (components tested on their own).
  // No wallet: an exchange that moves money or tickets is refused.
  ExchangeRunner(Services::SaveDataService* saveData = nullptr, PlayerWallet* wallet = nullptr)
      : _saveData(saveData), _wallet(wallet) {}
  // The game's save service and wallet, where the container has them.
  static ExchangeRunner From(di::Container& container);

  Verdict Query(const Exchange& exchange) const;
  // Queries, then carries it out; a refusal moves nothing.
  Verdict Run(const Exchange& exchange) const;

 private:
  Services::SaveDataService* _saveData;
  PlayerWallet* _wallet;
};

// Where a scenario plays: the main scene and its container, in the game a test booted, and a way
// to let frames pass (for what arrives a few frames later).
struct ExchangeBed {
  di::Container& Container;
  engine::Scene& Scene;
  std::function<void(int frames)> Frames;
};

// How the crash-step test plays one kind. Prepare brings the game to where it can happen (money
// credited, a quest completed), Perform carries it out, and Parts tells, in the game started
// again on what was saved, whether each part of it is there: the record and every holding it
// changed. The test wants all of them there with the wallet paid, or none with it untouched.
struct ExchangeScenario {
  std::string Kind;
  std::function<void(ExchangeBed&)> Prepare;
  std::function<void(ExchangeBed&)> Perform;
  std::function<std::vector<bool>(ExchangeBed&)> Parts;
};

class ExchangeKinds {
 public:
  // Adds a kind; returns true, so a file can register at its load.
  static bool Register(ExchangeScenario scenario);
  static const std::vector<ExchangeScenario>& All();
  static const ExchangeScenario* Find(std::string_view kind);
};

}  // namespace Exchanges

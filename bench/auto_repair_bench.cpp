// What car repair businesses cost: a frame with five of them, their services full of repairing
// cars and all four timers running (specialization, both expansions, market), against the same
// frame without them (goal: under 20 µs of their game logic); and their offline return, the
// income of the absence and the repair steps it makes up, after an hour and after thirty days
// (goal: under 1 ms, the month no slower than the hour, as the catch-up stops at 100 steps).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "businesses/industrial/auto_repair/auto_repair_config.h"
#include "businesses/industrial/auto_repair/car_in_service.h"
#include "businesses/industrial/auto_repair/my_auto_repair_company.h"
#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "tests/support/harness.h"
#include "tests/support/project_services.h"

namespace autorepairbench {

using Companies::MyAutoRepairCompany;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kBusinesses = 5;

struct World {
  testsupport::TempDir folder;
  engine::ManualClock clock{base::DateTime::FromCivil(2026, 3, 2, 9)};
  engine::Engine engine{engine::EngineConfig{
      .clock = &clock, .saveDir = folder.Path().string(), .dataDir = std::string(GM_SOURCE_DIR) + "/data"}};
  testsupport::ProjectServices services;
  std::vector<MyAutoRepairCompany*> businesses;

  explicit World(int count) {
    engine.SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    services.Start(engine, folder.Path().string(), {"127.0.0.1", 9, 1, 60});
    engine.Scenes().Register("Main", [this, count](engine::Scene& s) {
      auto& context = s.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
      PlayerWallet* wallet = &s.CreateGameObject("Wallet").AddComponent<PlayerWallet>();
      context.AddInstaller([wallet](di::Container& c) {
        c.Bind<PlayerWallet>().FromInstance(wallet);
        c.Bind<Services::PiggyBank::PiggyBankService>().FromNewComponentOnNewGameObject().AsSingle();
      });
      engine::GameObject& list = s.CreateGameObject("Businesses");
      for (int i = 0; i < count; ++i)
        businesses.push_back(
            &list.CreateChild("Garage" + std::to_string(i), false).AddComponent<MyAutoRepairCompany>());
    });
    engine.Scenes().LoadSceneAsync("Main");
    Step();
  }
  ~World() { engine.Quit(); }

  void Step() {
    clock.Advance(kFrame);
    engine.Frame(kFrame);
  }
};

// Each business bought, its service filled with repairing cars that never reach the top, and
// its changes started with timers too long to end while measuring.
void SetUpGarages(World& world) {
  const auto config = engine::Resources::Load<Companies::AutoRepairConfig>("Businesses/AutoRepair");
  const auto cars = engine::Resources::Load<Companies::CarsForAutoRepairConfig>("Businesses/AutoRepairCars");
  SignalBusLogic::SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalBusLogic::SignalNames::CHANGE_CURRENCY_VALUE,
      Services::MoneyMovementCatalog::Immediate(1e12, "reward", "bench"));
  int id = 0;
  for (MyAutoRepairCompany* business : world.businesses) {
    business->_carsConfig = cars;
    business->Initialize(config.get(), "Garage", ++id, 0);
    while (business->GetServiceCount() < business->ServiceCapacity && !business->MarketCarsList.empty())
      business->BuyNewCar(business->MarketCarsList.front());
    for (const auto& car : business->GetServiceList()) {
      car->MaxCondition = 1e9f;
      business->StartCarRepair(*car);
    }
    business->SetSpecializationData(1);
    business->StartChangingSpecialization(1);
    business->SetServiceImprovingData(2);
    business->StartServiceImproving(2);
    business->SetShowroomImprovingData(2);
    business->StartShowroomImproving(2);
    business->TimerDuration = business->ServiceTimerDuration = business->ShowroomTimerDuration =
        business->MarketTimerDuration = base::TimeSpan::FromHours(10'000);
  }
  world.Step();
}

bool AllRunning(const World& world) {
  for (const MyAutoRepairCompany* b : world.businesses)
    if (!b->IsTimerRunning || !b->IsTimerRunningInService || !b->IsTimerRunningInShowroom ||
        !b->IsTimerMarketUpdate || b->GetRepairingCars() != b->ServiceCapacity)
      return false;
  return true;
}

void BM_FrameWithoutCarRepairs(benchmark::State& state) {
  World world(0);
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameWithoutCarRepairs)->Unit(benchmark::kMicrosecond);

void BM_FrameWithFiveBusyCarRepairs(benchmark::State& state) {
  World world(kBusinesses);
  SetUpGarages(world);
  if (!AllRunning(world)) state.SkipWithError("the garages are not all busy");
  for (auto _ : state) world.Step();
  if (!AllRunning(world)) state.SkipWithError("a timer ended while measuring");
  state.counters["businesses"] = kBusinesses;
}
BENCHMARK(BM_FrameWithFiveBusyCarRepairs)->Unit(benchmark::kMicrosecond);

// The argument is the absence in hours.
void BM_CarRepairsOfflineReturn(benchmark::State& state) {
  World world(kBusinesses);
  SetUpGarages(world);
  const base::DateTime now = world.services.time->CurrentTime();
  const base::DateTime exit = now - base::TimeSpan::FromHours(static_cast<double>(state.range(0)));
  const std::optional<SaveWrappers::TimeData> exitData = SaveWrappers::TimeData{exit.UnixSeconds()};
  float income = 0;
  for (auto _ : state) {
    for (MyAutoRepairCompany* business : world.businesses) {
      income += business->CalculateOfflineIncome(exit, now, 1);
      business->AfkTimeApply(exitData);
    }
    benchmark::DoNotOptimize(income);
  }
  state.counters["businesses"] = kBusinesses;
}
BENCHMARK(BM_CarRepairsOfflineReturn)->Arg(1)->Arg(24 * 30)->Unit(benchmark::kMicrosecond);

}  // namespace autorepairbench

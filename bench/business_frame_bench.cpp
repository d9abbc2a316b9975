// What a frame costs with a portfolio of simple businesses: 20 salons, factories and stores,
// every one polling its upgrade and boost timers against the trusted clock, a quarter of them
// upgrading, a quarter boosted, a quarter both; once more with their screen open on an upgrading
// one, whose countdown text is rewritten every frame. The same frame without the businesses is
// the baseline, so the difference is their game logic. Goal: under 20 µs of it per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/busy_business.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "companies/store_fabric_salon/store_fabric_salon_screen.h"
#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"
#include "tests/support/project_services.h"

namespace businessbench {

using Companies::MyStoreFabricSalonCompany;
using Companies::StoreFabricSalonSO;

constexpr double kFrame = 1.0 / 60.0;

// The services a business resolves, on a manual clock, with no network.
struct World {
  testsupport::TempDir folder;
  engine::ManualClock clock{base::DateTime::FromCivil(2026, 3, 2, 9)};
  engine::Engine engine{engine::EngineConfig{
      .clock = &clock, .saveDir = folder.Path().string(), .dataDir = std::string(GM_SOURCE_DIR) + "/data"}};
  testsupport::ProjectServices services;
  std::vector<MyStoreFabricSalonCompany*> businesses;
  Screens::StoreFabricSalonScreen* screen = nullptr;

  explicit World(int businessCount, bool withScreen = false) {
    engine.SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    services.Start(engine, folder.Path().string(), {"127.0.0.1", 9, 1, 60});
    engine.Scenes().Register("Main", [this, businessCount, withScreen](engine::Scene& s) {
      auto& context = s.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
      PlayerWallet* wallet = &s.CreateGameObject("Wallet").AddComponent<PlayerWallet>();
      context.AddInstaller([wallet](di::Container& c) {
        c.Bind<PlayerWallet>().FromInstance(wallet);
        c.Bind<Services::PiggyBank::PiggyBankService>().FromNewComponentOnNewGameObject().AsSingle();
      });
      engine::GameObject& list = s.CreateGameObject("Businesses");
      for (int i = 0; i < businessCount; ++i)
        businesses.push_back(&list.CreateChild("Business" + std::to_string(i), false)
                                  .AddComponent<MyStoreFabricSalonCompany>());
      if (!withScreen) return;
      engine::GameObject& screenObject = s.CreateGameObject("Screen", true);
      screen = &screenObject.AddComponent<Screens::StoreFabricSalonScreen>();
      screen->_timeText = &screenObject.CreateChild("TimeText").AddComponent<ui::Text>();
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

// Business i: kind i % 3, variant i % 3 of it; odd quarters upgrading, the upper half boosted.
// The timers are stretched so that none ends while the benchmark runs.
// The screen, when there is one, shows business 1 (upgrading).
void SetUpPortfolio(World& world) {
  const char* kinds[] = {"Businesses/Salon", "Businesses/Fabric", "Businesses/Store"};
  std::vector<std::shared_ptr<const StoreFabricSalonSO>> configs;
  for (const char* kind : kinds) configs.push_back(engine::Resources::Load<StoreFabricSalonSO>(kind));
  const int count = static_cast<int>(world.businesses.size());
  for (int i = 0; i < count; ++i) {
    MyStoreFabricSalonCompany& business = *world.businesses[static_cast<size_t>(i)];
    business.Initialize(configs[static_cast<size_t>(i % 3)].get(), "Shop " + std::to_string(i), i + 1, i % 3);
    benchsupport::MakeBusy(business, i, count);
  }
  if (world.screen) world.screen->Initialize(configs[1].get(), world.businesses[1], 1);
}

void BM_FrameWithoutBusinesses(benchmark::State& state) {
  World world(0);
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameWithoutBusinesses)->Unit(benchmark::kMicrosecond);

void MeasurePortfolioFrames(benchmark::State& state, bool withScreen) {
  World world(20, withScreen);
  SetUpPortfolio(world);
  int upgrading = 0, boosted = 0;
  for (const MyStoreFabricSalonCompany* business : world.businesses) {
    upgrading += business->IsTimerRunning ? 1 : 0;
    boosted += business->IsBoostActive() ? 1 : 0;
  }
  for (auto _ : state) world.Step();
  // Nothing may have ended while measuring, or later frames measured less work.
  for (const MyStoreFabricSalonCompany* business : world.businesses) {
    upgrading -= business->IsTimerRunning ? 1 : 0;
    boosted -= business->IsBoostActive() ? 1 : 0;
  }
  if (upgrading != 0 || boosted != 0) state.SkipWithError("a timer ended while measuring");
  if (withScreen && world.screen->_timeText->text().empty())
    state.SkipWithError("the screen shows no countdown");
  state.counters["businesses"] = static_cast<double>(world.businesses.size());
}

void BM_FrameWithTwentyStoreKindBusinesses(benchmark::State& state) { MeasurePortfolioFrames(state, false); }
BENCHMARK(BM_FrameWithTwentyStoreKindBusinesses)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTwentyStoreKindBusinessesAndTheirScreenOpen(benchmark::State& state) {
  MeasurePortfolioFrames(state, true);
}
BENCHMARK(BM_FrameWithTwentyStoreKindBusinessesAndTheirScreenOpen)->Unit(benchmark::kMicrosecond);

}  // namespace businessbench

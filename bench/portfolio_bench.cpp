// What the portfolio costs: one frame with 20 businesses (the portfolio's boost check, every
// business polling its timers, a quarter upgrading, a quarter boosted, a quarter both) against the
// same frame with an empty portfolio, whose difference is the portfolio's game logic (goal: under
// 50 µs); and the businesses' offline income after 1 hour and 30 days away (goal: under 1 ms, and
// no slower for 30 days than for 1 hour). Network time is known, as it is at a usual return, so
// nothing is journaled.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/busy_business.h"
#include "companies/my_company.h"
#include "companies/portfolio/my_companies.h"
#include "companies/store_fabric_salon/store_fabric_salon_family.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "companies/store_fabric_salon/store_fabric_salon_config.h"
#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_records.h"
#include "core/time/time_service.h"
#include "economy/update_income_timer.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "tests/support/harness.h"
#include "tests/support/project_services.h"
#include "tests/support/udp_peer.h"

namespace portfoliobench {

using Companies::MyCompanies;
using Companies::StoreFabricSalonSO;

constexpr double kFrame = 1.0 / 60.0;
constexpr uint32_t kNtpSeconds = 3'976'000'000u;  // early 2026

// The portfolio with the store, factory and salon family in a scene of its own, on a manual
// clock, with network time from a loopback server.
struct World {
  testsupport::TempDir folder;
  engine::ManualClock clock{base::DateTime::FromCivil(2026, 3, 2, 9)};
  engine::Engine engine{engine::EngineConfig{
      .clock = &clock, .saveDir = folder.Path().string(), .dataDir = std::string(GM_SOURCE_DIR) + "/data"}};
  testsupport::UdpPeer peer{
      [](std::span<const uint8_t> request) { return std::optional(testsupport::SntpAnswer(request, kNtpSeconds, 0)); }};
  testsupport::ProjectServices services;
  std::vector<std::shared_ptr<const StoreFabricSalonSO>> configs;
  MyCompanies* portfolio = nullptr;

  World() {
    engine.SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    services.Start(engine, folder.Path().string(), {"127.0.0.1", peer.Port(), 5, 60});
    for (const char* kind : {"Businesses/Salon", "Businesses/Fabric", "Businesses/Store"})
      configs.push_back(engine::Resources::Load<StoreFabricSalonSO>(kind));
    engine.Scenes().Register("Main", [this](engine::Scene& s) {
      auto& context = s.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
      PlayerWallet* wallet = &s.CreateGameObject("Wallet").AddComponent<PlayerWallet>();
      portfolio = &s.CreateGameObject("MyCompanies").AddComponent<MyCompanies>();
      portfolio->_parentObject = &s.CreateGameObject("Businesses", true);
      portfolio->AddFamily(std::make_unique<Companies::StoreFabricSalonFamily>(
          engine::Prefab{
              "Row",
              [](engine::GameObject& root) { root.AddComponent<Companies::MyStoreFabricSalonCompany>(); }},
          nullptr));
      context.AddInstaller([this, wallet](di::Container& c) {
        c.Bind<PlayerWallet>().FromInstance(wallet);
        c.Bind<Services::PiggyBank::PiggyBankService>().FromNewComponentOnNewGameObject().AsSingle();
        c.Bind<Companies::UpdateIncomeTimer>().FromInstance(
            std::make_shared<Companies::UpdateIncomeTimer>(Companies::UpdateIncomeTimer{60}));
        c.Bind<MyCompanies>().FromInstance(portfolio);
      });
    });
    engine.Scenes().LoadSceneAsync("Main");
    Step();
  }
  ~World() { engine.Quit(); }

  void Step() {
    clock.Advance(kFrame);
    engine.Frame(kFrame);
  }

  // Business i: kind i % 3 in variant i % 3, in the benchmarks' mix of upgrades and boosts.
  void Buy(int count) {
    for (int i = 0; i < count; ++i) {
      portfolio->Initialize(configs[static_cast<size_t>(i % 3)].get(), "Shop " + std::to_string(i), i % 3);
      benchsupport::MakeBusy(*portfolio->MyBusinessCompanies().back(), i, count);
    }
    Step();
  }
};

void MeasureFrames(benchmark::State& state, int businesses) {
  World world;
  world.Buy(businesses);
  for (auto _ : state) world.Step();
  state.counters["businesses"] = static_cast<double>(world.portfolio->MyBusinessCompanies().size());
  state.counters["network_time"] = world.services.time->IsCurrentTimeLoaded() ? 1 : 0;
}

void BM_FrameWithEmptyPortfolio(benchmark::State& state) { MeasureFrames(state, 0); }
BENCHMARK(BM_FrameWithEmptyPortfolio)->Unit(benchmark::kMicrosecond);

void BM_FrameWithPortfolioOf20(benchmark::State& state) { MeasureFrames(state, 20); }
BENCHMARK(BM_FrameWithPortfolioOf20)->Unit(benchmark::kMicrosecond);

// The argument is the absence in hours.
void BM_PortfolioOfflineIncome(benchmark::State& state) {
  World world;
  world.Buy(20);
  const base::DateTime now = world.services.time->CurrentTime();
  const SaveWrappers::TimeData exit{
      (now - base::TimeSpan::FromHours(static_cast<double>(state.range(0)))).UnixSeconds()};
  float income = 0;
  for (auto _ : state) benchmark::DoNotOptimize(income = world.portfolio->CalculateOfflineEarning(&exit));
  state.counters["parts"] = static_cast<double>(world.portfolio->LastOfflineMoneyMovements.size());
  state.counters["network_time"] = world.services.time->IsCurrentTimeLoaded() ? 1 : 0;
}
BENCHMARK(BM_PortfolioOfflineIncome)->Arg(1)->Arg(24 * 30)->Unit(benchmark::kMicrosecond);

}  // namespace portfoliobench

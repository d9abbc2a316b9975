// What the return to the game costs after an absence: the real game with 20 businesses goes to
// the background, the clock moves on by an hour, a day or 30 days, and the resume pays the time
// away (the businesses' offline income, the grant, its saves). Goals: under 5 ms each, and 30
// days no slower than 1.5 times one hour, so a long absence costs no more than a short one.
// The save folder is the system's temporary folder: with TMPDIR on a memory file system the
// figure is the game's own work; on a disk it includes the synced writes of the grant.
#include <benchmark/benchmark.h>

#include <string>

#include "companies/portfolio/my_companies.h"
#include "tests/support/harness.h"

namespace offlinereturnbench {

constexpr int kBusinesses = 20;

void BM_OfflineReturn(benchmark::State& state) {
  const double awaySeconds = static_cast<double>(state.range(0));
  testsupport::GameHarness h;
  if (!h.BootToMain()) {
    state.SkipWithError("the game did not reach the main scene");
    return;
  }
  auto& portfolio = *h.FindObjectOfType<Companies::MyCompanies>();
  for (int round = 0; static_cast<int>(portfolio.MyBusinessCompanies().size()) < kBusinesses; ++round) {
    const size_t before = portfolio.MyBusinessCompanies().size();
    for (const auto& config : portfolio.BusinessConfigs())
      if (static_cast<int>(portfolio.MyBusinessCompanies().size()) < kBusinesses)
        portfolio.Initialize(config.get(),
                             "Business " + std::to_string(portfolio.MyBusinessCompanies().size()), 1);
    if (portfolio.MyBusinessCompanies().size() == before) {
      state.SkipWithError("the catalog makes no business");
      return;
    }
  }
  h.Frames(2);

  for (auto _ : state) {
    state.PauseTiming();
    h.Pause();
    h.AdvanceClock(awaySeconds);
    state.ResumeTiming();
    h.Resume();
  }
  state.counters["businesses"] = static_cast<double>(portfolio.MyBusinessCompanies().size());
}
BENCHMARK(BM_OfflineReturn)
    ->ArgName("away_s")
    ->Arg(3600)
    ->Arg(86400)
    ->Arg(30 * 86400)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

}  // namespace offlinereturnbench

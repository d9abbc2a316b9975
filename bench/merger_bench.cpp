// What a rich player's every balance change costs the mergers: with 20 businesses owned, a change
// to 700000 or more evaluates the four recipes, their cards and the portfolio's merger badge
// count. Goal: under 20 µs. The stores, factories and salons are the real kinds; the later kinds
// the recipes look for are not there yet, so each recipe walks the whole portfolio.
#include <benchmark/benchmark.h>

#include <string>

#include "companies/mergers/companies_screen.h"
#include "companies/portfolio/my_companies.h"
#include "tests/support/harness.h"

namespace mergerbench {

void BM_MergersRecheckAtARichBalanceChange(benchmark::State& state) {
  testsupport::GameHarness h;
  if (!h.BootToMain()) return state.SkipWithError("the game did not reach the main scene");
  auto& portfolio = *h.FindObjectOfType<Companies::MyCompanies>();
  for (int i = 0; static_cast<int>(portfolio.MyBusinessCompanies().size()) < 20; ++i) {
    const auto& configs = portfolio.BusinessConfigs();
    if (configs.empty()) return state.SkipWithError("the catalog makes no business");
    // Every star variant, so that each recipe finds candidates.
    portfolio.Initialize(configs[static_cast<size_t>(i) % configs.size()].get(), "Business " + std::to_string(i),
                         i % 3);
    if (i > 100) return state.SkipWithError("the businesses could not be made");
  }
  auto* companies = h.FindObjectOfType<Companies::CompaniesScreen>();
  if (!companies) return state.SkipWithError("no companies tab");
  for (auto _ : state) companies->CheckMergers();
}
BENCHMARK(BM_MergersRecheckAtARichBalanceChange)->Unit(benchmark::kMicrosecond);

}  // namespace mergerbench

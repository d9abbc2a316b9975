// What a start costs on a save folder of many business records: the real game boots to the main
// scene on a file of N stores (more than its slots allow, as a meddled or very old save may hold).
// Goal: linear in N, and 10,000 records under a second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "companies/portfolio/my_companies.h"
#include "platform/json/plain.h"
#include "tests/support/harness.h"
#include "tests/support/saved_records.h"

namespace manyrecordsbench {

std::string Stores(int count) {
  SaveWrappers::SFSListWrapper wrapper;
  for (int i = 1; i <= count; ++i)
    wrapper.StoreFabricSalonData.push_back(testsupport::StoreRecord("Shop " + std::to_string(i), i));
  return serial::ToJson(wrapper);
}

void BM_StartWithManyBusinessRecords(benchmark::State& state) {
  const std::string text = Stores(static_cast<int>(state.range(0)));
  size_t restored = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testsupport::TempDir folder;
    std::ofstream(folder / "StoreFabricaSalonData.json") << text;
    testsupport::HarnessOptions options;
    options.saveDir = folder.Path().string();
    auto h = std::make_unique<testsupport::GameHarness>(options);
    state.ResumeTiming();
    if (!h->BootToMain()) {
      state.SkipWithError("the game did not reach the main scene");
      return;
    }
    state.PauseTiming();
    restored = h->FindObjectOfType<Companies::MyCompanies>()->MyBusinessCompanies().size();
    h.reset();
    state.ResumeTiming();
  }
  state.counters["restored"] = static_cast<double>(restored);
}
BENCHMARK(BM_StartWithManyBusinessRecords)
    ->ArgName("records")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace manyrecordsbench

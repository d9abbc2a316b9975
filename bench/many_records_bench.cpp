// What a start and a quit cost on a save folder of many business records: the real game boots to
// the main scene on a file of N stores (more than its slots allow, as a meddled or very old save
// may hold), then quits as a stop signal makes it. Goals: linear in N, and 10,000 records under a
// second each way.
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

// Boots the game on a save folder of range(0) stores and quits it, timing the start or the quit.
void RunOnManyStores(benchmark::State& state, bool timeTheStart) {
  const std::string text = Stores(static_cast<int>(state.range(0)));
  size_t restored = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testsupport::TempDir folder;
    std::ofstream(folder / "StoreFabricaSalonData.json") << text;
    testsupport::HarnessOptions options;
    options.saveDir = folder.Path().string();
    auto h = std::make_unique<testsupport::GameHarness>(options);
    if (timeTheStart) state.ResumeTiming();
    if (!h->BootToMain()) {
      state.SkipWithError("the game did not reach the main scene");
      return;
    }
    restored = h->FindObjectOfType<Companies::MyCompanies>()->MyBusinessCompanies().size();
    if (timeTheStart) state.PauseTiming();
    if (!timeTheStart) state.ResumeTiming();
    h->Quit();  // the saves and the teardown a stop signal starts
    if (!timeTheStart) state.PauseTiming();
    h.reset();
    state.ResumeTiming();
  }
  state.counters["restored"] = static_cast<double>(restored);
}

void BM_StartWithManyBusinessRecords(benchmark::State& state) { RunOnManyStores(state, true); }
void BM_QuitWithManyBusinessRecords(benchmark::State& state) { RunOnManyStores(state, false); }
BENCHMARK(BM_StartWithManyBusinessRecords)
    ->ArgName("records")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_QuitWithManyBusinessRecords)
    ->ArgName("records")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace manyrecordsbench

// What one save costs: a typical record and a record of 100 entries through SaveDataService,
// durable (synced, as at pause and quit) and not, beside the least a crash-safe replace of the
// same bytes needs when written by hand: temporary file, fsync, rename, folder fsync.
// Goals: durable saves within 1.5 times the hand-written durable replace; a non-durable save
// under 100 µs. Files go to a fresh folder under /tmp.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/hand_written_replace.h"
#include "core/save/save_data_service.h"
#include "platform/json/plain.h"
#include "platform/json/record.h"
#include "tests/support/harness.h"

namespace savebench {

struct PlayerRecord {
  double Money = 0;
  int Tickets = 0;
  int64_t LastExit = 0;
  float IncomeMultiplier = 0;
  bool NoAds = false;
  int Level = 0;
  std::string Name;
  int64_t FirstLaunch = 0;
  double TotalEarnings = 0;
  std::vector<int> Flags;
};
SERIAL_RECORD(PlayerRecord, Money, Tickets, LastExit, IncomeMultiplier, NoAds, Level, Name, FirstLaunch,
              TotalEarnings, Flags)

struct Holding {
  int Id = 0;
  std::string Name;
  float Price = 0;
  int Count = 0;
  int64_t BoughtAt = 0;
  bool IsFavourite = false;
};
SERIAL_RECORD(Holding, Id, Name, Price, Count, BoughtAt, IsFavourite)

struct PortfolioRecord {
  std::vector<Holding> Holdings;
};
SERIAL_RECORD(PortfolioRecord, Holdings)

PlayerRecord Typical() {
  return {1234567.89, 12, 1772442000, 1.75f, true, 37, "Harbour Holdings", 1767225600, 98765432.1, {1, 2, 3}};
}

PortfolioRecord HundredEntries() {
  PortfolioRecord r;
  for (int i = 0; i < 100; ++i)
    r.Holdings.push_back({i, "Company " + std::to_string(i), 10.25f + i, i * 3, 1772442000 + i, i % 7 == 0});
  return r;
}

template <class T>
void BM_ServiceSave(benchmark::State& state, T record, bool durable) {
  testsupport::TempDir folder;
  Services::SaveDataService save(folder.Path().string(), nullptr);
  save.SetDurable(durable);
  if (!save.SaveData(record, "Bench")) state.SkipWithError("the first save failed");
  for (auto _ : state) {
    if (!save.SaveData(record, "Bench")) {
      state.SkipWithError("save failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * serial::ToJson(record).size()));
}

template <class T>
void BM_HandWrittenReplace(benchmark::State& state, T record, bool durable) {
  testsupport::TempDir folder;
  const std::string text = serial::ToJson(record);
  for (auto _ : state) {
    if (!benchsupport::HandWrittenReplace(folder.Path().string(), text, durable)) {
      state.SkipWithError("hand-written replace failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(BM_ServiceSave, typical, Typical(), false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ServiceSave, typical_durable, Typical(), true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_HandWrittenReplace, typical, Typical(), false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_HandWrittenReplace, typical_durable, Typical(), true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ServiceSave, entries100, HundredEntries(), false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ServiceSave, entries100_durable, HundredEntries(), true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_HandWrittenReplace, entries100, HundredEntries(), false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_HandWrittenReplace, entries100_durable, HundredEntries(), true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace savebench

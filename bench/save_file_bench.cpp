// Saving the store, factory and salon file (about 13 KB of indented JSON: nine businesses with
// their contracts) through SaveDataService, durable and not, on the project's disk and on a
// memory file system, beside the least a crash-safe replace of the same bytes needs when written
// by hand: temporary file, fsync when durable, rename, folder fsync when durable.
// Goals, as ratios within one run: durable on the project's disk at most 1.5 times the hand-written
// replace; on the memory file system at most 3 times. On a busy machine compare them with
// --benchmark_filter=sfs13k --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "companies/store_fabric_salon/store_fabric_salon_records.h"
#include "core/save/save_data_service.h"
#include "bench/hand_written_replace.h"
#include "platform/json/plain.h"

namespace savefilebench {

namespace fs = std::filesystem;

SaveWrappers::SFSListWrapper NineBusinesses() {
  SaveWrappers::SFSListWrapper wrapper;
  for (int i = 0; i < 9; ++i) {
    SaveWrappers::StoreFabricSalonData d;
    d.BusinessData = {"Business number " + std::to_string(i), 1250.5f + i, 7 + i, 15000.25f * (i + 1), 125.75f,
                      987654.3f + i, 543210.1f, 271605.05f, 1772442000 + i, 3600, i % 2 == 0, i + 1,
                      1000.5f, i % 3 == 0, -62135596800, 0};
    d.IdForStars = i % 4;
    d.BusinessType = i % 3;
    for (int c = 0; c < (i % 2 == 0 ? 3 : 2); ++c) d.ActiveContracts.push_back({c % 2 == 0, 1800.5f + c, 2500.25f * c, 1772443000 + c});
    wrapper.StoreFabricSalonData.push_back(std::move(d));
  }
  return wrapper;
}

// A fresh folder under `root`, removed with everything in it.
class Folder {
 public:
  explicit Folder(const fs::path& root) {
    std::string pattern = (root / "gm_save_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The project's disk: beside the benchmark binary, in the build tree.
fs::path ProjectDisk() { return fs::read_symlink("/proc/self/exe").parent_path(); }
fs::path MemoryFs() { return "/dev/shm"; }

const std::string& Text() {
  static const std::string text = serial::ToJson(NineBusinesses(), true);
  return text;
}

// `serialize`: from the record, as the family's save does; else the text is ready.
void BM_ServiceSave(benchmark::State& state, fs::path (*root)(), bool durable, bool serialize) {
  Folder folder(root());
  if (folder.Path().empty()) {
    state.SkipWithError("no folder");
    return;
  }
  Services::SaveDataService save(folder.Path(), nullptr);
  save.SetDurable(durable);
  const SaveWrappers::SFSListWrapper wrapper = NineBusinesses();
  const auto once = [&] {
    return save.SaveData(serialize ? serial::ToJson(wrapper, true) : Text(), "StoreFabricaSalonData");
  };
  if (!once()) state.SkipWithError("first save failed");
  for (auto _ : state) {
    if (!once()) {
      state.SkipWithError("save failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
  state.counters["bytes"] = static_cast<double>(Text().size());
}

void BM_HandWrittenReplace(benchmark::State& state, fs::path (*root)(), bool durable) {
  Folder folder(root());
  const std::string& text = Text();
  for (auto _ : state) {
    if (!benchsupport::HandWrittenReplace(folder.Path(), text, durable)) {
      state.SkipWithError("hand-written replace failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(BM_ServiceSave, sfs13k_disk_durable, ProjectDisk, true, false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_HandWrittenReplace, sfs13k_disk_durable, ProjectDisk, true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ServiceSave, sfs13k_shm, MemoryFs, false, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_HandWrittenReplace, sfs13k_shm, MemoryFs, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ServiceSave, sfs13k_shm_durable, MemoryFs, true, false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_HandWrittenReplace, sfs13k_shm_durable, MemoryFs, true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
// With the serialization of the record, as the family's save pays it.
BENCHMARK_CAPTURE(BM_ServiceSave, sfs13k_shm_from_record, MemoryFs, false, true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace savefilebench

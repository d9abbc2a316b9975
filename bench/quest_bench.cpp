// A frame of quest reports: 25 taps and 25 money amounts (as tapping and earning report them)
// reach six quests that all count them, then the engine's frame tick. Plain progress is written
// at most once a clock second (saves_per_frame about 1/60). The game logic, with the record
// serialized as a save would but not written: goal under 20 µs a frame. Then the same with
// "QuestsData" written for real into a fresh folder under /tmp once a second.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "platform/json/plain.h"
#include "progression/quests/quest_save.h"
#include "progression/quests/quest_service.h"
#include "tests/support/harness.h"

namespace questbench {

using namespace Quests;

std::shared_ptr<QuestConfig> CountingEverything() {
  auto config = std::make_shared<QuestConfig>();
  const int64_t far = 1'000'000'000'000'000;
  for (QuestPeriod period : {QuestPeriod::Daily, QuestPeriod::Weekly})
    for (QuestActionType action : {QuestActionType::Tap, QuestActionType::EarnMoney, QuestActionType::EarnClickMoney})
      config->QuestDefinitions.push_back({std::string(period == QuestPeriod::Daily ? "d." : "w.") + std::to_string(int(action)),
                                          "", period, action, far, {.Money = 1}});
  return config;
}

// Plays frames of reports; `save` writes the record.
void PlayFrames(benchmark::State& state, const std::function<void(const QuestData&)>& save) {
  base::DateTime now = base::DateTime::FromCivil(2025, 3, 5, 10);
  int saves = 0;
  QuestService quests([&] { return now; }, std::nullopt,
                      [&](const QuestData& data) {
                        ++saves;
                        save(data);
                      },
                      CountingEverything(), [](int) { return 0; }, true, "", nullptr);
  const int savesBefore = saves;
  int64_t frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < 25; ++i) {
      QuestEvents::Report(QuestActionType::Tap, 1);
      QuestEvents::ReportMoney(QuestActionType::EarnMoney, 12.34);
    }
    now += base::TimeSpan::FromMicroseconds(16'667);
    quests.Tick();
    ++frames;
  }
  state.counters["saves_per_frame"] = static_cast<double>(saves - savesBefore) / static_cast<double>(frames);
}

void BM_QuestReportsFrame(benchmark::State& state) {
  std::string text;
  PlayFrames(state, [&](const QuestData& data) { serial::ToJson(data, text); });
}
BENCHMARK(BM_QuestReportsFrame)->Unit(benchmark::kMicrosecond);

void BM_QuestReportsFrameSavingToDisk(benchmark::State& state) {
  testsupport::TempDir folder;
  Services::SaveDataService saveData(folder.Path().string(), nullptr);
  PlayFrames(state, [&](const QuestData& data) { Services::SaveQuests(saveData, data); });
}
BENCHMARK(BM_QuestReportsFrameSavingToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace questbench

// What a frame costs the engine itself: many behaviours updating and many routines waiting.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"

namespace {

struct Counter : engine::Behaviour {
  int n = 0;
  void Update() override { ++n; }
};

struct Waiter : engine::Behaviour {
  void Start() override { StartCoroutine(Loop()); }
  engine::Routine Loop() {
    // One wait spans 3600 / 0.016 = 225,000 frames, so in a shorter run the routines stay pending
    // and the frames measure waiting, not resuming.
    for (;;) co_await engine::WaitForSeconds{3600.0f};
  }
};

void BM_FrameWithThousandComponentsAndRoutines(benchmark::State& state) {
  engine::ManualClock clock;
  // The engine is given a pointer to the clock, so the clock is declared first and destroyed last.
  engine::Engine e(engine::EngineConfig{.clock = &clock});
  e.Scenes().Register("S", [](engine::Scene& s) {
    auto& root = s.CreateGameObject("root");
    for (int i = 0; i < 1000; ++i) root.CreateChild("c" + std::to_string(i), false).AddComponent<Counter>();
    for (int i = 0; i < 1000; ++i) root.CreateChild("w" + std::to_string(i), false).AddComponent<Waiter>();
  });
  e.Scenes().LoadSceneAsync("S");
  // An untimed frame, which keeps loading the scene and creating its 2000 children out of the
  // measurement.
  e.Frame(0.016);
  for (auto _ : state) {
    clock.Advance(0.016);
    e.Frame(0.016);
  }
  state.counters["routines"] = static_cast<double>(e.RoutineCount());
}
BENCHMARK(BM_FrameWithThousandComponentsAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

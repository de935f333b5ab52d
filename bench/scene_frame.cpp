// One frame over 10,000 active scene objects, each with one component that
// overrides Update: the cost of the loop's per-component dispatch.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0.0f;

 protected:
  void Update() override { angle += 1.0f; }
};

void BM_SceneFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Scene scene("Bench");
  for (int i = 0; i < count; ++i) engine::GameObject::Create("Object")->AddComponent<Spinner>();
  loop.StepFrames(2, 1 / 60.0);  // past the start pass: steady state from here

  int64_t allocationsBefore = bench::Allocations();
  int64_t frames = 0;
  for (auto _ : state) {
    loop.StepFrame(1 / 60.0);
    ++frames;
  }
  int64_t allocations = bench::Allocations() - allocationsBefore;
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(count) * static_cast<double>(frames),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_frame"] =
      frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  state.SetItemsProcessed(static_cast<int64_t>(count) * frames);
}
BENCHMARK(BM_SceneFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// One frame of the tween slot with 500 running tweens and 200 running
// sequences of three steps each (the game's configured capacity). Target:
// well under 50 us a frame and no heap allocation per frame once running
// (the allocs_per_frame counter must read 0).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;

void BM_TweenFrame(benchmark::State& state) {
  Tweens::Reset();
  // Tweens inside the sequences count as tweens too.
  Tweens::SetCapacity(500 + 600, 200);
  std::vector<float> values(500, 0.0f);
  std::vector<Vector3> points(200);
  for (size_t i = 0; i < values.size(); ++i) {
    float* v = &values[i];
    Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f + static_cast<float>(i % 7),
               0.5f + 0.01f * (i % 50))
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(static_cast<Ease>(1 + i % 31));
  }
  for (size_t i = 0; i < points.size(); ++i) {
    Vector3* p = &points[i];
    auto get = [p] { return *p; };
    auto set = [p](Vector3 x) { *p = x; };
    auto s = Tweens::CreateSequence();
    s.Append(Tweens::To(get, set, Vector3(1.0f, 2.0f, 0.0f), 0.3f))
        .Append(Tweens::To(get, set, Vector3(0.0f, 1.0f, 0.0f), 0.4f).SetEase(Ease::OutBack))
        .Join(Tweens::To(get, set, Vector3(2.0f, 0.0f, 0.0f), 0.2f).SetDelay(0.1f));
    s.SetLoops(-1);
  }
  // Let every tween and sequence start (start values read, first loops run).
  for (int i = 0; i < 120; ++i) Tweens::Update(engine::UpdatePhase::Normal, 1.0f / 60.0f, 1.0f / 60.0f);

  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    Tweens::Update(engine::UpdatePhase::Normal, 1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
    benchmark::DoNotOptimize(points.data());
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames > 0 ? static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames) : 0.0;
  state.counters["running"] = Tweens::PlayingCount();
  Tweens::Reset();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

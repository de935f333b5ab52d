// One fixed step of a running level on the shipped fast-food scene: four
// seated customers watching their patience and four open order bubbles of
// three dishes each, every bubble redrawn (timer fill and colour, warning,
// like, dish icon keys). Target: under 20 us a step and no heap allocation
// per step (allocs_per_step must read 0). With the kitchen: every pan of
// the shop amount cooking (timer and food redrawn) and the juice
// machine running, under 40 us a step, no heap allocation. With every
// booster chosen (the helping hand's plate and drink passes, the shared
// clock of the timed boosters, the tap effects), one level frame (the frame
// tick, a fixed step and the late tick): idle, every order's juice and
// potatoes served so that the helping hand finds nothing more
// (dishes_served reads 0),
// under 30 us and no heap allocation (allocs_per_frame must read 0); and
// serving, while it hands over the instant cook's juices and the bubbles
// redraw, measured with its allocations reported (dishes_served > 0). The busiest
// shipped kitchen, the juice bar with every shop item at its top level and
// every maker and machine running: under 60 us a step, no heap allocation.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "FastFoodLevel.h"

namespace {

using bench::Level;

// Runs one unit of level work (a fixed step, or a frame) while the
// benchmark runs, after one in which everything has drawn once, and counts
// the heap allocations per unit under `counter`. The engine's worker threads
// (resource reads, the download client) keep their own schedule: only this
// thread's allocations count.
template <class Unit>
void MeasureLevelWork(benchmark::State& state, Level& level, Unit unit, const char* counter) {
  if (level.hub->Orders().Count() != 4) state.SkipWithError("four orders did not open");
  unit();
  const long long before = bench::ThreadAllocations();
  long long units = 0;
  for (auto _ : state) {
    unit();
    ++units;
  }
  state.counters[counter] =
      units > 0 ? static_cast<double>(bench::ThreadAllocations() - before) / static_cast<double>(units) : 0.0;
}

void MeasureFixedSteps(benchmark::State& state, Level& level) {
  MeasureLevelWork(state, level, [&level] { level.FixedStep(); }, "allocs_per_step");
}

void BM_LevelFixedStepWithFourBubbles(benchmark::State& state) {
  Level level;
  MeasureFixedSteps(state, level);
}
BENCHMARK(BM_LevelFixedStepWithFourBubbles)->Unit(benchmark::kMicrosecond);

void BM_FastFoodKitchenFixedStep(benchmark::State& state) {
  Level level(true);
  if (level.Pans() == 0) state.SkipWithError("the pans did not start");
  MeasureFixedSteps(state, level);
  state.counters["pans"] = static_cast<double>(level.Pans());
}
BENCHMARK(BM_FastFoodKitchenFixedStep)->Unit(benchmark::kMicrosecond);

// The busiest shipped kitchen: the juice bar with every shop item at its top
// level (the largest amount of every tool), every maker and machine of its
// three stations running and four bubbles of three dishes. Target: under
// 60 us a step, no heap allocation.
void BM_JuicesKitchenFixedStep(benchmark::State& state) {
  Level level(true, game::RestaurantType::Juices);
  if (level.Tools() == 0) state.SkipWithError("the tools did not start");
  MeasureFixedSteps(state, level);
  state.counters["tools"] = static_cast<double>(level.Tools());
}
BENCHMARK(BM_JuicesKitchenFixedStep)->Unit(benchmark::kMicrosecond);

// A level frame with every booster at work. The timed boosters share a
// 40 s clock: the frames measured stay within it (2000 frames of 1/60 s).
void MeasureFramesWithEveryBooster(benchmark::State& state, Level& level, int servedBefore) {
  MeasureLevelWork(state, level, [&level] { level.Frame(); }, "allocs_per_frame");
  state.counters["timed_clock"] = level.hub->Model().TemporaryBoosterFactor();
  state.counters["dishes_served"] = level.served - servedBefore;
}

// Idle: every order's juice and potatoes are served; the helping hand finds nothing more.
void BM_FastFoodIdleFrameWithEveryBooster(benchmark::State& state) {
  Level level(true);
  if (level.Pans() == 0) state.SkipWithError("the pans did not start");
  level.ChooseEveryBooster();
  level.ServeEveryDrinkStationDish();
  MeasureFramesWithEveryBooster(state, level, level.served);
}
BENCHMARK(BM_FastFoodIdleFrameWithEveryBooster)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Serving: the frames right after the choice, while the helping hand hands
// over the poured juices and the bubbles redraw.
void BM_FastFoodServingFrameWithEveryBooster(benchmark::State& state) {
  Level level(true);
  if (level.Pans() == 0) state.SkipWithError("the pans did not start");
  level.ChooseEveryBooster();
  MeasureFramesWithEveryBooster(state, level, 0);
  if (level.served == 0) state.SkipWithError("the helping hand served nothing");
}
BENCHMARK(BM_FastFoodServingFrameWithEveryBooster)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();

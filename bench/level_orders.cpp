// One fixed step of a level's open orders: four seated customers with three
// dishes each, every order's patience counted down through the hub's order
// map and every order's observer told (the bubble's place; its drawing is
// measured with the bubbles). Target: well under 20 us a step and no heap
// allocation per step (allocs_per_step must read 0).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <memory>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/IObserver.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/Paths.h"

namespace {

constexpr float kFixedStep = 0.02f;

// Stands in for a bubble: reads what a bubble reads at every step.
class PatienceReader : public game::IObserver {
 public:
  void OnObjectChanged(game::Observable* observable) override {
    const auto* order = static_cast<const game::OrderModel*>(observable);
    _sum += order->Duration / order->MaxDuration + (order->IsCompleted() ? 1.0f : 0.0f);
    benchmark::DoNotOptimize(_sum);
  }

 private:
  float _sum = 0;
};

void BM_OpenOrdersFixedStep(benchmark::State& state) {
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  game::GameConfig config;
  for (game::RemoteConfig part : game::ConfigRanges::Parts()) config.LoadOffline(part);
  const game::LevelInfo level = config.GetLevel(0);
  game::GameManager hub(level, config, game::DDAValuesModel{});
  const game::DishInfo dish{"Burger", {game::Ingredient::Lettuce, game::Ingredient::SteakHouseSteak}};
  std::vector<PatienceReader> bubbles(4);
  for (int seat = 0; seat < 4; ++seat) {
    auto model = std::make_shared<game::OrderModel>(
        1e9f, game::CustomerRestaurantInfo{1, 1, {dish, dish, dish}}, false);
    model->AddObserver(&bubbles[seat]);
    hub.Orders().Add(seat, std::make_shared<game::OrderController>(model, nullptr));
  }

  const long long before = bench::Allocations();
  long long steps = 0;
  for (auto _ : state) {
    if (!hub.IsPaused()) {
      for (const auto& entry : hub.Orders()) {
        game::OrderModel& order = entry.Order->Model();
        order.Duration -= kFixedStep;
        order.SetChanged();
      }
    }
    ++steps;
  }
  state.counters["allocs_per_step"] =
      steps > 0 ? static_cast<double>(bench::Allocations() - before) / static_cast<double>(steps) : 0.0;
  for (const auto& entry : hub.Orders()) entry.Order->Model().RemoveObserver(&bubbles[entry.Seat]);
  engine::Paths::Reset();
}
BENCHMARK(BM_OpenOrdersFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

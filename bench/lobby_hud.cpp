// The lobby HUD in the running game: showing every lobby button and the
// currency dropdown with their templates already loaded (a round should stay
// under 5 ms), and an idle lobby frame, which should allocate nothing (the
// frames that cross a whole second rewrite the timers and are not counted),
// beside the same lobby without its HUDs.
#include <benchmark/benchmark.h>

#include <memory>

#include "Main/Core/Timer.h"
#include "Main/Managers/HudManager/HudManager.h"
#include "Main/States/LobbyState.h"

#include "AllocationCounter.h"
#include "RunningGame.h"

namespace {

// The game in its idle lobby; null when it did not get there.
game::LobbyState* EnterTheLobby(RunningGame& running) {
  if (!running.Started()) return nullptr;
  game::Context* context = running.Context();
  context->Get<game::GameStateManager>()->SwitchToState(
      std::make_shared<game::LobbyState>(game::LobbyOpenState::None));
  for (int frame = 0; frame < 600; ++frame) {
    auto* lobby = dynamic_cast<game::LobbyState*>(context->Get<game::GameStateManager>()->Current());
    if (lobby != nullptr && lobby->IsActionsAdded()) {
      for (int i = 0; i < 60; ++i) running.Step();
      return lobby;
    }
    running.Step();
  }
  return nullptr;
}

void BM_ShowTheLobbyHuds(benchmark::State& state) {
  RunningGame running("lobby_hud_show");
  game::LobbyState* lobby = EnterTheLobby(running);
  if (lobby == nullptr) {
    state.SkipWithError("the game did not reach the lobby");
    return;
  }
  auto* huds = running.Context()->Get<game::HudManager>();
  size_t shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    huds->HideAllAdditionals();
    running.Step();
    state.ResumeTiming();
    lobby->ShowHuds();
    shown = huds->AdditionalHuds().size();
  }
  if (shown < 15) state.SkipWithError("the HUDs were not shown");
}

void BM_AnIdleLobbyFrame(benchmark::State& state) {
  RunningGame running("lobby_hud_idle");
  if (EnterTheLobby(running) == nullptr) {
    state.SkipWithError("the game did not reach the lobby");
    return;
  }
  // Argument 0: the same lobby without its HUDs, for comparison.
  if (state.range(0) == 0) running.Context()->Get<game::HudManager>()->HideAllAdditionals();
  long long seconds = 0;
  game::Callback<> onSecond([&seconds] { ++seconds; });
  auto* timer = running.Context()->Get<game::Timer>();
  timer->ONE_SECOND_TICK.Add(onSecond);
  long long allocations = 0;
  long long frames = 0;
  for (auto _ : state) {
    const long long secondsBefore = seconds;
    const long long count = bench::ThreadAllocations();
    running.Step();
    if (seconds != secondsBefore) continue;
    allocations += bench::ThreadAllocations() - count;
    ++frames;
  }
  timer->ONE_SECOND_TICK.Remove(onSecond);
  state.counters["allocations_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
}

BENCHMARK(BM_ShowTheLobbyHuds)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_AnIdleLobbyFrame)->Arg(1)->Arg(0)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();

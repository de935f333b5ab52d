// The achievements popup opened in the running game with its templates
// loaded, to its 17 rows taken from the pool and bound to their models; the
// popup is closed after each round. A round should stay under 5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "Main/Core/Arguments.h"
#include "Main/UI/Popup/Achievements/AchievementsPopupMediator.h"

#include "RunningGame.h"

namespace {

void BM_AchievementsPopupToItsBoundRows(benchmark::State& state) {
  RunningGame running("achievements");
  if (!running.Started()) {
    state.SkipWithError("the Main scene did not load");
    return;
  }
  game::WindowManager* windows = running.Windows();
  auto* popup = dynamic_cast<game::AchievementsPopupMediator*>(
      windows->GetMediatorByWindowType(game::WindowPopUp::AchievementsPopUp));
  if (popup == nullptr) {
    state.SkipWithError("no achievements popup");
    return;
  }
  const game::Arguments args;
  // The templates are loaded once before the rounds.
  windows->Open(game::WindowPopUp::AchievementsPopUp, args);
  for (int frame = 0; frame < 120 && popup->TaskViews().empty(); ++frame) running.Step();
  // Each round starts closed, its rows released, and binds all 17 anew.
  auto closeAll = [&] {
    windows->CloseAll();
    for (int frame = 0; frame < 120 && (windows->IsOpen(game::WindowPopUp::AchievementsPopUp) ||
                                        !popup->TaskViews().empty());
         ++frame)
      running.Step();
    return !windows->IsOpen(game::WindowPopUp::AchievementsPopUp) && popup->TaskViews().empty();
  };
  if (!closeAll()) {
    state.SkipWithError("the popup did not close");
    return;
  }
  bool bound = true;
  for (auto _ : state) {
    windows->Open(game::WindowPopUp::AchievementsPopUp, args);
    bound = bound && popup->TaskViews().size() == 17;
    state.PauseTiming();
    bound = closeAll() && bound;
    state.ResumeTiming();
  }
  if (!bound) state.SkipWithError("the 17 rows were not bound within the call");
}

BENCHMARK(BM_AchievementsPopupToItsBoundRows)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();

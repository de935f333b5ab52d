// The bank opened in the running game with its templates loaded, to the gems
// tab's first page of packs built, placed and bound; the bank is closed after
// each round. A round should stay under 5 ms.
#include <benchmark/benchmark.h>

#include "Main/Core/Arguments.h"
#include "Main/UI/Bank/BankPackView.h"
#include "Main/UI/Bank/BankPopupMediator.h"
#include "Main/UI/Bank/BaseBankGemsTabMediator.h"

#include "RunningGame.h"

namespace {

size_t BoundPacks(game::BankPopupMediator* bank) {
  auto* gems = dynamic_cast<game::BaseBankGemsTabMediator*>(bank->PageOf(game::BankTab::Gems));
  if (gems == nullptr) return 0;
  size_t bound = 0;
  for (const auto* view : gems->Pages().Views()) bound += view->Model() != nullptr ? 1 : 0;
  return bound;
}

void BM_BankToItsFirstPageBound(benchmark::State& state) {
  RunningGame running("bank");
  if (!running.Started()) {
    state.SkipWithError("the Main scene did not load");
    return;
  }
  game::WindowManager* windows = running.Windows();
  auto* bank =
      dynamic_cast<game::BankPopupMediator*>(windows->GetMediatorByWindowType(game::WindowPopUp::BankPopUp));
  if (bank == nullptr) {
    state.SkipWithError("no bank");
    return;
  }
  const game::Arguments args;
  // The templates are loaded once before the rounds (the store answers too).
  windows->Open(game::WindowPopUp::BankPopUp, args);
  for (int frame = 0; frame < 120; ++frame) running.Step();
  auto closeAll = [&] {
    windows->CloseAll();
    for (int frame = 0; frame < 120 && windows->IsOpen(game::WindowPopUp::BankPopUp); ++frame) running.Step();
    return !windows->IsOpen(game::WindowPopUp::BankPopUp);
  };
  if (!closeAll()) {
    state.SkipWithError("the bank did not close");
    return;
  }
  bool bound = true;
  for (auto _ : state) {
    windows->Open(game::WindowPopUp::BankPopUp, args);
    bound = bound && BoundPacks(bank) == 6;
    state.PauseTiming();
    bound = closeAll() && bound;
    state.ResumeTiming();
  }
  if (!bound) state.SkipWithError("the six packs of the first page were not bound within the call");
}

BENCHMARK(BM_BankToItsFirstPageBound)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();

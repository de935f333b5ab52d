// The kitchen shop window of the restaurant with the most items (FishChicken,
// 17 slots), opened in the running game with its templates loaded, to the
// layout built and every slot bound to its model; the window is torn down
// after each round. A round should stay under 5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "Main/Config/RestaurantType.h"
#include "Main/Core/Arguments.h"
#include "Main/UI/Shop/ShopItemView.h"
#include "Main/UI/Shop/ShopToolsView.h"
#include "Main/UI/Shop/ShopWindowMediator.h"

#include "RunningGame.h"

namespace {

void BM_FishChickenShopToItsBoundLayout(benchmark::State& state) {
  RunningGame running("shop");
  if (!running.Started()) {
    state.SkipWithError("the Main scene did not load");
    return;
  }
  game::WindowManager* windows = running.Windows();
  auto* shop =
      dynamic_cast<game::ShopWindowMediator*>(windows->GetWindowMediatorByWindowType(game::WindowPopUp::ShopWindow));
  const game::Arguments args(game::RestaurantType::FishChicken);
  // The templates are loaded once before the rounds.
  windows->Open(game::WindowPopUp::ShopWindow, args);
  for (int frame = 0; frame < 120 && !shop->IsReady(); ++frame) running.Step();
  windows->CloseAll();
  running.Step();
  size_t slots = 0;
  for (auto _ : state) {
    windows->Open(game::WindowPopUp::ShopWindow, args);
    slots = shop->Layout() != nullptr ? shop->Layout()->Items.size() : 0;
    state.PauseTiming();
    windows->CloseAll();
    running.Step();
    state.ResumeTiming();
  }
  if (slots != 17) state.SkipWithError("the layout was not built within the call");
}

BENCHMARK(BM_FishChickenShopToItsBoundLayout)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();

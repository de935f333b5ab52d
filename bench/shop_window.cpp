// The kitchen shop window of the restaurant with the most items (FishChicken,
// 17 slots), opened in the running game with its templates loaded, to the
// layout built and every slot bound to its model; the window is torn down
// after each round. A round should stay under 5 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "LogLib/Log.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Start/StartComponents.h"
#include "Main/UI/Shop/ShopItemView.h"
#include "Main/UI/Shop/ShopToolsView.h"
#include "Main/UI/Shop/ShopWindowMediator.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Preferences.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"

namespace {

void BM_FishChickenShopToItsBoundLayout(benchmark::State& state) {
  engine::Console::SetPrintEnabled(false);
  engine::Screen::SetResolution(1280, 720, false);
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  const std::filesystem::path persistent =
      std::filesystem::temp_directory_path() / ("pd_bench_shop_" + std::to_string(::getpid()));
  std::filesystem::remove_all(persistent);
  std::filesystem::create_directories(persistent);
  engine::Paths::SetPersistentFolder(persistent.string());
  engine::Preferences::Unload();
  game::RegisterStartComponents();
  {
    engine::Loop loop(engine::LoopClock::Virtual);
    if (engine::SceneLoader::Load("Main") == nullptr) {
      state.SkipWithError("the Main scene did not load");
      return;
    }
    auto* start = engine::GameObject::Find("/Controller")->GetComponent<game::GameStartBehaviour>();
    loop.StepFrame(1.0 / 60.0);
    bool closed = false;
    for (int frame = 0; frame < 600; ++frame) {
      auto* windows = start->GetContext()->Get<game::WindowManager>();
      if (!closed && windows->IsOpen(game::WindowPopUp::OfflineModePopup)) {
        windows->Close(game::WindowPopUp::OfflineModePopup);
        closed = true;
      }
      game::GameState* current = start->GetContext()->Get<game::GameStateManager>()->Current();
      if (current != nullptr && engine::TypeNames::SimpleOfObject(*current) == "GamePlayState") break;
      loop.StepFrame(1.0 / 60.0);
    }
    auto* windows = start->GetContext()->Get<game::WindowManager>();
    auto* shop =
        dynamic_cast<game::ShopWindowMediator*>(windows->GetWindowMediatorByWindowType(game::WindowPopUp::ShopWindow));
    const game::Arguments args(game::RestaurantType::FishChicken);
    // The templates are loaded once before the rounds.
    windows->Open(game::WindowPopUp::ShopWindow, args);
    for (int frame = 0; frame < 120 && !shop->IsReady(); ++frame) loop.StepFrame(1.0 / 60.0);
    windows->CloseAll();
    loop.StepFrame(1.0 / 60.0);
    size_t slots = 0;
    for (auto _ : state) {
      windows->Open(game::WindowPopUp::ShopWindow, args);
      slots = shop->Layout() != nullptr ? shop->Layout()->Items.size() : 0;
      state.PauseTiming();
      windows->CloseAll();
      loop.StepFrame(1.0 / 60.0);
      state.ResumeTiming();
    }
    if (slots != 17) state.SkipWithError("the layout was not built within the call");
    engine::Application::NotifyQuit();
    engine::SceneLoader::UnloadAll();
    engine::Application::Reset();
    engine::Resources::ClearCache();
    game::Log::ResetForTests();
  }
  engine::Paths::Reset();
  engine::Screen::Reset();
  std::error_code ignored;
  std::filesystem::remove_all(persistent, ignored);
}
BENCHMARK(BM_FishChickenShopToItsBoundLayout)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();

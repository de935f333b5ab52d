// The achievements popup opened in the running game with its templates
// loaded, to its 17 rows taken from the pool and bound to their models; the
// popup is closed after each round. A round should stay under 5 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Start/StartComponents.h"
#include "Main/UI/Popup/Achievements/AchievementsPopupMediator.h"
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

void BM_AchievementsPopupToItsBoundRows(benchmark::State& state) {
  engine::Console::SetPrintEnabled(false);
  engine::Screen::SetResolution(1280, 720, false);
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  const std::filesystem::path persistent =
      std::filesystem::temp_directory_path() / ("pd_bench_achievements_" + std::to_string(::getpid()));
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
    auto* popup = dynamic_cast<game::AchievementsPopupMediator*>(
        windows->GetMediatorByWindowType(game::WindowPopUp::AchievementsPopUp));
    if (popup == nullptr) {
      state.SkipWithError("no achievements popup");
      return;
    }
    const game::Arguments args;
    // The templates are loaded once before the rounds.
    windows->Open(game::WindowPopUp::AchievementsPopUp, args);
    for (int frame = 0; frame < 120 && popup->TaskViews().empty(); ++frame) loop.StepFrame(1.0 / 60.0);
    // Each round starts closed, its rows released, and binds all 17 anew.
    auto closeAll = [&] {
      windows->CloseAll();
      for (int frame = 0; frame < 120 && (windows->IsOpen(game::WindowPopUp::AchievementsPopUp) ||
                                          !popup->TaskViews().empty());
           ++frame)
        loop.StepFrame(1.0 / 60.0);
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
BENCHMARK(BM_AchievementsPopupToItsBoundRows)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();

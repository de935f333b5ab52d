// The whole start, headless, on a fresh folder with no hosts (the shipped
// configuration), the way the app runs it: the "Main" scene with its start
// object, frames of 1/60 s on the virtual clock with the render system
// drawing each one (or, for comparison, not drawing at all).
//   BM_StartToTheEndOfInitialisation  wall time from the start call (the
//                                     start object's first frame) to the end
//                                     of the initialisation state: agreement,
//                                     the failed update check, the offline
//                                     popup (closed as soon as it opens),
//                                     authorization, the cover (closed at once
//                                     on a first session), every manager and
//                                     the preload; target under 300 ms. The
//                                     frames the popup's close animation
//                                     waits are in it.
//   frames                            the frames that took.
//   resident_MB                       the process's resident memory once the
//                                     first level's state is reached (target
//                                     under 150 MB).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Start/StartComponents.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Preferences.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"

namespace {

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

std::string StateName(game::GameStartBehaviour* start) {
  game::GameState* state = start->GetContext()->Get<game::GameStateManager>()->Current();
  return state == nullptr ? std::string() : engine::TypeNames::SimpleOfObject(*state);
}

void BM_StartToTheEndOfInitialisation(benchmark::State& state) {
  engine::Console::SetPrintEnabled(false);
  engine::Screen::SetResolution(1280, 720, false);
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  const std::filesystem::path persistent =
      std::filesystem::temp_directory_path() / ("pd_bench_start_" + std::to_string(::getpid()));
  engine::Paths::SetPersistentFolder(persistent.string());
  game::RegisterStartComponents();
  double resident = 0.0;
  for (auto _ : state) {
    std::filesystem::remove_all(persistent);
    std::filesystem::create_directories(persistent);
    engine::Preferences::Unload();
    engine::Loop loop(engine::LoopClock::Virtual);
    engine::RenderSystem renderer(nullptr);
    if (state.range(0) != 0) renderer.Attach(loop);
    if (engine::SceneLoader::Load("Main") == nullptr) {
      state.SkipWithError("the Main scene did not load");
      return;
    }
    auto* start = engine::GameObject::Find("/Controller")->GetComponent<game::GameStartBehaviour>();
    const auto began = std::chrono::steady_clock::now();
    bool closed = false;
    int frames = 1;
    loop.StepFrame(1.0 / 60.0);
    for (int frame = 0; frame < 600 && StateName(start) != "GamePlayState"; ++frame) {
      auto* windows = start->GetContext()->Get<game::WindowManager>();
      if (!closed && windows->IsOpen(game::WindowPopUp::OfflineModePopup)) {
        windows->Close(game::WindowPopUp::OfflineModePopup);
        closed = true;
      }
      loop.StepFrame(1.0 / 60.0);
      ++frames;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (StateName(start) != "GamePlayState") {
      state.SkipWithError("the start did not reach the first level");
      return;
    }
    state.SetIterationTime(seconds);
    resident = ResidentMegabytes();
    state.counters["frames"] = frames;
    engine::Application::NotifyQuit();
    engine::SceneLoader::UnloadAll();
    engine::Application::Reset();
    engine::Resources::ClearCache();
    game::Log::ResetForTests();
  }
  state.counters["resident_MB"] = resident;
  std::filesystem::remove_all(persistent);
}

}  // namespace

// 1: every frame drawn, as the headless app does; 0: the start's own work
// without the drawing.
BENCHMARK(BM_StartToTheEndOfInitialisation)
    ->ArgName("drawn")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_MAIN();

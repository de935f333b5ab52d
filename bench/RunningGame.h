// The real game for the window benches: started on the Main scene with a
// virtual clock in a fresh profile folder, past the offline popup into the
// lobby, and torn down when it goes out of scope.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Start/StartComponents.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Preferences.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"

// Points the engine's global settings at the test data and a per-process profile folder, loads the
// scene, then steps frames until GamePlayState is current or the frame cap is reached. A null
// _start marks a failed load: Started() reports it and the destructor then skips the game
// teardown. Check Started() before using Windows() or Context(), which dereference _start
// unchecked. The settings are shared by the whole process, so keep one instance alive at a time.
class RunningGame {
 public:
  // `name` tells the profile folders of two benches apart.
  explicit RunningGame(const std::string& name)
      : _persistent(std::filesystem::temp_directory_path() /
                    ("pd_bench_" + name + "_" + std::to_string(::getpid()))) {
    engine::Console::SetPrintEnabled(false);
    engine::Screen::SetResolution(1280, 720, false);
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    // Process ids are reused, so a folder left by an earlier run may bear this name; it is removed
    // to start with an empty profile.
    std::filesystem::remove_all(_persistent);
    std::filesystem::create_directories(_persistent);
    engine::Paths::SetPersistentFolder(_persistent.string());
    engine::Preferences::Unload();
    game::RegisterStartComponents();
    _loop.emplace(engine::LoopClock::Virtual);
    if (engine::SceneLoader::Load("Main") == nullptr) return;
    _start = engine::GameObject::Find("/Controller")->GetComponent<game::GameStartBehaviour>();
    Step();
    bool closed = false;
    // At 1/60 s a step, 600 frames cap the wait at 10 s of game time. Reaching the cap raises no
    // error.
    for (int frame = 0; frame < 600; ++frame) {
      // The popup may take some frames to appear, so it is looked for every frame until closed
      // once.
      if (!closed && Windows()->IsOpen(game::WindowPopUp::OfflineModePopup)) {
        Windows()->Close(game::WindowPopUp::OfflineModePopup);
        closed = true;
      }
      game::GameState* current = _start->GetContext()->Get<game::GameStateManager>()->Current();
      if (current != nullptr && engine::TypeNames::SimpleOfObject(*current) == "GamePlayState") break;
      Step();
    }
  }
  ~RunningGame() {
    if (_start != nullptr) {
      engine::Application::NotifyQuit();
      engine::SceneLoader::UnloadAll();
      engine::Application::Reset();
      engine::Resources::ClearCache();
      game::Log::ResetForTests();
    }
    _loop.reset();
    engine::Paths::Reset();
    engine::Screen::Reset();
    // With an error_code a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_persistent, ignored);
  }
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  // False when the Main scene did not load.
  bool Started() const { return _start != nullptr; }
  game::WindowManager* Windows() const { return _start->GetContext()->Get<game::WindowManager>(); }
  game::Context* Context() const { return _start->GetContext(); }
  void Step() { _loop->StepFrame(1.0 / 60.0); }

 private:
  std::filesystem::path _persistent;
  std::optional<engine::Loop> _loop;
  // Found in the loaded scene and not owned here.
  game::GameStartBehaviour* _start = nullptr;
};

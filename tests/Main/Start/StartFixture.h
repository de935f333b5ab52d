#pragma once
// The whole game started the way the app starts it: the "Main" scene with its
// start object, on the virtual clock (60 frames a second), a fresh
// persistent folder, the shipped data and app configuration (no hosts), the
// consent, dialog and ads stand-ins at their defaults, input from a scripted
// source (Tap by scene path), and every console line captured. Restart()
// quits and starts again on the same folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Core/Context.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/DataManager/InputRecorderHook.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Start/StartComponents.h"
#include "engine/Ads/AdsSdk.h"
#include "engine/Consent/ConsentInformation.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Preferences.h"
#include "engine/Device/NativeDialog.h"
#include "engine/Device/Vibration.h"
#include "engine/Input/Input.h"
#include "engine/Input/TapScript.h"
#include "engine/UI/RectTransformUtility.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"

namespace starttest {

class StartFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    static std::atomic<int> counter{0};
    _folder = std::filesystem::temp_directory_path() /
              ("pd_start_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    engine::Paths::SetPersistentFolder(_folder.string());
    engine::Preferences::Unload();
    engine::Console::SetPrintEnabled(false);
    engine::ConsentInformation::Reset();
    engine::NativeDialog::Reset();
    engine::AdsSdk::Reset();
    game::RegisterStartComponents();
    engine::Input::Reset();
    engine::Input::Attach(loop);
    _callbackId =
        engine::Console::AddLogCallback([this](const std::string& text, const std::string&, engine::LogType) {
          std::lock_guard lock(_mutex);
          _lines.push_back(text);
        });
  }

  void TearDown() override {
    Quit();
    engine::Console::RemoveLogCallback(_callbackId);
    game::Log::ResetForTests();
    game::DateTimeVariables::ResetForTests();
    game::InputRecorderHook::Install(nullptr);
    engine::ConsentInformation::Reset();
    engine::NativeDialog::Reset();
    engine::AdsSdk::Reset();
    engine::Vibration::Reset();
    engine::Application::Reset();
    engine::Input::Detach();
    engine::Input::Reset();
    engine::Tweens::Reset();
    engine::MainThreadQueue::Clear();
    engine::Resources::ClearCache();
    engine::Console::SetPrintEnabled(true);
    engine::Preferences::Unload();
    engine::Paths::Reset();
    std::error_code error;
    std::filesystem::remove_all(_folder, error);
  }

  // Opens "Main"; the game starts in the next frame.
  void Launch() {
    ASSERT_NE(engine::SceneLoader::Load("Main"), nullptr);
    start = engine::GameObject::Find("/Controller")->GetComponent<game::GameStartBehaviour>();
    ASSERT_NE(start, nullptr);
  }
  // Quits (the quit notifications, then the scene closes).
  void Quit() {
    if (start == nullptr) return;
    start = nullptr;
    engine::Application::NotifyQuit();
    engine::SceneLoader::UnloadAll();
    engine::Application::Reset();
  }
  // The game on the same folder once more, from its first frame.
  void Restart() {
    Quit();
    engine::Preferences::Unload();
    Clear();
    Launch();
    Frame();
  }

  void Frame() { loop.StepFrame(kFrame); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until the condition holds; false when it did not within `limit`.
  bool FramesUntil(const std::function<bool()>& condition, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }

  // Frames until nothing holds the touches: a reward flight holds them until
  // its last icon lands on its counter. False when they stay held.
  bool WaitForTouches(int limit = 400) {
    return FramesUntil([this] { return Get<game::InputManager>()->CountLocks() == 0; }, limit);
  }

  // A finger taps the scene object at the path (down this frame, up the
  // next) once it shows: a button still popping in from scale 0 is waited
  // for, up to a few seconds; false when nothing took the tap (logged by the
  // script).
  bool Tap(const std::string& path) {
    FramesUntil([&path] {
      const engine::GameObject* target = engine::GameObject::Find(path);
      return target != nullptr && target->ActiveInHierarchy() &&
             !engine::RectTransformUtility::IsFlattenedOnScreen(target->GetTransform());
    }, 240);
    // The render system lays the canvases out on their camera in a running game.
    engine::Canvas::ForceUpdateCanvases();
    engine::TapScript taps(loop, {{path, engine::Time::GameTimeAsDouble()}});
    for (int i = 0; i < 3 && taps.Made() == 0; ++i) Frame();
    return taps.Made() == 1;
  }

  game::Context& Context() const { return *start->GetContext(); }
  template <class T>
  T* Get() const {
    return Context().Get<T>();
  }
  game::GameState* State() const { return Get<game::GameStateManager>()->Current(); }
  std::string StateName() const {
    game::GameState* state = State();
    return state == nullptr ? std::string() : engine::TypeNames::SimpleOfObject(*state);
  }

  std::vector<std::string> Lines() {
    std::lock_guard lock(_mutex);
    return _lines;
  }
  void Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
  }
  int Count(const std::string& part) {
    int n = 0;
    for (const std::string& line : Lines())
      if (line.find(part) != std::string::npos) ++n;
    return n;
  }
  bool Logged(const std::string& part) { return Count(part) > 0; }
  // The state names of the "Change state " lines, in order.
  std::vector<std::string> StateChanges() {
    std::vector<std::string> states;
    const std::string marker = "Change state Game.";
    for (const std::string& line : Lines()) {
      const size_t at = line.find(marker);
      if (at == std::string::npos) continue;
      const std::string full = line.substr(at + marker.size());
      states.push_back(full.substr(full.rfind('.') + 1));
    }
    return states;
  }

  std::filesystem::path Folder() const { return _folder; }

  engine::Loop loop{engine::LoopClock::Virtual};
  game::GameStartBehaviour* start = nullptr;

 private:
  std::filesystem::path _folder;
  int _callbackId = 0;
  std::mutex _mutex;
  std::vector<std::string> _lines;
};

}  // namespace starttest

#pragma once
// A scene for the touch input tests: a main camera (one world unit per
// pixel, the world origin at the screen centre) carrying the world
// raycaster, an "EventSystem" with the game's input module, scripted input,
// the game's logger with its lines captured, and a context with a Timer, a
// window-state double and an initialised InputManager. Handlers and events
// write what happened into `events`, one word each:
//   down:A   touch-down handler     click:A  click handler
//   multi:A  multi-tap handler      TD:A     TOUCHED_DOWN
//   CLICKED:A / CLICKED:-           BACK     BACK_BUTTON_CLICKED
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/InputManager/IWindowInputState.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/InputManager/OverrideInputModule.h"
#include "engine/Core/Console.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace inputtest {

class WindowsDouble : public game::IWindowInputState {
 public:
  int CountOpened() const override { return opened; }
  bool IsActiveBackButton() const override { return back; }
  int opened = 0;
  bool back = true;
};

class InputScene {
 public:
  void SetUp() {
    engine::Console::SetPrintEnabled(false);
    game::Log::ResetForTests();
    game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
    _callbackId =
        engine::Console::AddLogCallback([this](const std::string& text, const std::string&, engine::LogType) {
          std::lock_guard lock(_mutex);
          _lines.push_back(text);
        });
    engine::Screen::SetResolution(1280, 720, false);
    loop = std::make_unique<engine::Loop>(engine::LoopClock::Virtual);
    scene = std::make_unique<engine::Scene>("InputTest");
    engine::Input::Reset();
    engine::Input::Attach(*loop);
    script = &engine::Input::UseScripted();

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(360);
    cameraObject->AddComponent<engine::Physics2DRaycaster>();

    auto* es = engine::GameObject::Create("EventSystem");
    eventSystem = es->AddComponent<engine::EventSystem>();
    module = es->AddComponent<game::OverrideInputModule>();

    context = std::make_shared<game::Context>();
    timer = std::make_shared<game::Timer>();
    windows = std::make_shared<WindowsDouble>();
    input = std::make_shared<game::InputManager>();
    context->Install(std::make_shared<game::Injector>(*context), timer);
    context->InstallByType<game::IWindowInputState>(windows);
    context->Install(input);
    context->ApplyInstall();
    input->Initialize();
    input->CLICKED.Add(game::Callback<engine::Renderer*>(
        [this](engine::Renderer* r) { Note("CLICKED:" + (r != nullptr ? r->Name() : std::string("-"))); }));
    input->TOUCHED_DOWN.Add(
        game::Callback<engine::Renderer*>([this](engine::Renderer* r) { Note("TD:" + r->Name()); }));
    input->BACK_BUTTON_CLICKED.Add(game::Callback<>([this] { Note("BACK"); }));
    Frame();
  }

  void TearDown() {
    if (context) context->Dispose();
    input.reset();
    context.reset();
    engine::Input::Detach();
    engine::Input::Reset();
    scene.reset();
    loop.reset();
    engine::Screen::Reset();
    engine::Console::RemoveLogCallback(_callbackId);
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(true);
  }

  // One frame of the engine, then the timer's post-tick.
  void Frame(int count = 1, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) {
      loop->StepFrame(seconds);
      timer->OnLateFrame();
    }
  }

  // A world object with a sprite renderer and a box collider of that size
  // centred on it.
  engine::SpriteRenderer* Make(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                               int order = 0) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingOrder(order);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return renderer;
  }

  game::InputManager::RendererAction Noting(const std::string& word) {
    return game::InputManager::RendererAction(
        [this, word](engine::Renderer* r) { Note(word + ":" + r->Name()); });
  }
  void RegisterDown(engine::Renderer* r) { input->Register(r, Noting("down")); }
  void RegisterClick(engine::Renderer* r) { input->RegisterClick(r, Noting("click")); }
  void RegisterMulti(engine::SpriteRenderer* r) { input->RegisterDoubleClick(r, Noting("multi")); }

  engine::Vector2 Screen(engine::Vector2 world) const {
    engine::Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  // A finger down on one frame and lifted on the next, then a frame for the
  // lift to be handled.
  void Tap(engine::Vector2 world, long long finger = 0) {
    script->Press(finger, Screen(world));
    Frame();
    script->Release(finger);
    Frame(2);
  }

  void Note(const std::string& word) { events += (events.empty() ? "" : " ") + word; }
  std::string TakeEvents() {
    std::string out = events;
    events.clear();
    return out;
  }
  int CountLines(const std::string& part) const {
    std::lock_guard lock(_mutex);
    int count = 0;
    for (const auto& line : _lines) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  std::unique_ptr<engine::Loop> loop;
  std::unique_ptr<engine::Scene> scene;
  engine::ScriptedInputSource* script = nullptr;
  engine::Camera* camera = nullptr;
  engine::EventSystem* eventSystem = nullptr;
  game::OverrideInputModule* module = nullptr;
  std::shared_ptr<game::Context> context;
  std::shared_ptr<game::Timer> timer;
  std::shared_ptr<WindowsDouble> windows;
  std::shared_ptr<game::InputManager> input;
  std::string events;

 private:
  int _callbackId = 0;
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

class InputFixture : public ::testing::Test, public InputScene {
 protected:
  void SetUp() override { InputScene::SetUp(); }
  void TearDown() override { InputScene::TearDown(); }
};

}  // namespace inputtest

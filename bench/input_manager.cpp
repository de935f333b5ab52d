// One frame of the game's touch input service over 300 click and 300
// touch-down renderers, with 10 fingers lifting and 10 new ones landing in
// every frame (each landing finger records a click target, each lift tests
// for a click). The steady-state frame makes no heap allocation.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/InputManager/IWindowInputState.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "engine/Core/Console.h"
#include "engine/Events/BaseInputModule.h"
#include "engine/Events/EventInput.h"
#include "engine/Events/EventSystem.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

class NoWindows : public game::IWindowInputState {
 public:
  int CountOpened() const override { return 0; }
  bool IsActiveBackButton() const override { return true; }
};

// Ten fingers down on cells of the grid; each frame the other ten ids land
// somewhere else.
class TenFingers : public engine::EventInput {
 public:
  int TouchCount() override { return 10; }
  engine::Touch GetTouch(int index) override {
    engine::Touch t;
    t.fingerId = (frame % 2) * 10 + index;
    const int cell = (frame * 7 + index * 61) % 600;
    t.position = {21.0f + static_cast<float>(cell % 30) * 42.0f,
                  18.0f + static_cast<float>(cell / 30) * 36.0f};
    t.phase = engine::TouchPhase::Began;
    return t;
  }
  int frame = 0;
};

// The event system sees an object under every finger.
class OverEverything : public engine::BaseInputModule {
 public:
  void Process() override {}
  bool IsPointerOverGameObject(int) override { return true; }
};

void BM_InputManagerFrame(benchmark::State& state) {
  engine::Console::SetPrintEnabled(false);
  engine::Screen::SetResolution(1280, 720, false);
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Scene scene("Bench");
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetMain(true);
  camera->SetOrthographicSize(360);
  auto* es = engine::GameObject::Create("EventSystem");
  es->AddComponent<engine::EventSystem>();
  auto* fingers = es->AddComponent<TenFingers>();
  es->AddComponent<OverEverything>()->SetInputOverride(fingers);
  loop.StepFrame(1 / 60.0);  // the event system picks its module

  auto context = std::make_shared<game::Context>();
  auto timer = std::make_shared<game::Timer>();
  auto input = std::make_shared<game::InputManager>();
  context->Install(std::make_shared<game::Injector>(*context), timer);
  context->InstallByType<game::IWindowInputState>(std::make_shared<NoWindows>());
  context->Install(input);
  context->ApplyInstall();
  input->Initialize();

  // A grid of 600 cells over the screen: clicks on even cells, touch-downs
  // on odd ones.
  long long handled = 0;
  game::InputManager::RendererAction count([&handled](engine::Renderer*) { ++handled; });
  for (int cell = 0; cell < 600; ++cell) {
    auto* go = engine::GameObject::Create("Cell");
    go->GetTransform()->SetPosition({-640.0f + 21.0f + static_cast<float>(cell % 30) * 42.0f,
                                     -360.0f + 18.0f + static_cast<float>(cell / 30) * 36.0f, 0});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingOrder(cell % 7);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({40, 34});
    if (cell % 2 == 0)
      input->RegisterClick(renderer, count);
    else
      input->Register(renderer, count);
  }
  for (int i = 0; i < 4; ++i) {  // warm up: the fingers and tap records exist
    ++fingers->frame;
    timer->OnLateFrame();
  }

  handled = 0;
  const long long allocationsBefore = bench::Allocations();
  long long frames = 0;
  for (auto _ : state) {
    ++fingers->frame;
    timer->OnLateFrame();
    ++frames;
  }
  const long long allocations = bench::Allocations() - allocationsBefore;
  state.counters["allocations_per_frame"] =
      frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  state.counters["handlers_per_frame"] =
      frames > 0 ? static_cast<double>(handled) / static_cast<double>(frames) : 0.0;
  context->Dispose();
  engine::Console::SetPrintEnabled(true);
}
BENCHMARK(BM_InputManagerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

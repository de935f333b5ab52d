// The lobby's USA map: one frame of drag inertia (a drag every tenth frame,
// the camera moved, clamped and damped, the scrolling event raised) makes
// no heap allocation; building the map makes the template copy, binds its
// nine points with their bodies and draws the path through them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "Main/Map/MapDragHandler.h"
#include "Main/Map/MapModel.h"
#include "Main/Map/MapPointModel.h"
#include "Main/Map/MapPointView.h"
#include "Main/Map/MapScrolling.h"
#include "Main/Map/MapView.h"
#include "Main/Start/StartComponents.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

// Set-up shared by both benchmarks: the constructor loads each template once, and Build then makes
// a fresh map from them, so repeated builds do not pay for loading. The loop and scene are
// members, hence already constructed when the constructor body creates the camera object.
struct MapBench {
  MapBench() {
    engine::Console::SetPrintEnabled(false);
    engine::Screen::SetResolution(1280, 720, false);
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    game::RegisterStartComponents();
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(5);
    map = engine::Resources::Load<engine::Template>("Maps/USA");
    points[0] = engine::Resources::Load<engine::Template>("Maps/Points/Current");
    points[1] = engine::Resources::Load<engine::Template>("Maps/Points/Inactive");
    points[2] = engine::Resources::Load<engine::Template>("Maps/Points/Chest");
  }
  // The map as the lobby builds it: the copy, its model, nine bound points.
  game::MapView* Build() {
    engine::GameObject* copy = map->Instantiate();
    auto* view = copy->GetComponent<game::MapView>();
    auto model = std::make_shared<game::MapModel>();
    model->Camera = camera;
    view->SetModel(model);
    // The template's own list sets how many points are bound. For k = 0 the point is Current,
    // level 1, "FastFood_1"; for k = 2 it is a Chest, level 3, with 6 as the model's first
    // argument; the others are Inactive.
    for (size_t k = 0; k < view->MapViewList.size(); ++k) {
      game::MapPointView* point = view->MapViewList[k];
      auto pointModel = std::make_shared<game::MapPointModel>(static_cast<int>(k) * 3, 0);
      pointModel->MapPointType = k == 0 ? game::MapPointType::Current
                                        : (k == 2 ? game::MapPointType::Chest : game::MapPointType::Inactive);
      pointModel->LevelInfo.Number = static_cast<int>(k) + 1;
      pointModel->Name = "FastFood_" + std::to_string(k + 1);
      // This choice of body repeats the choice of MapPointType above, so the two must change
      // together. The body is made before SetModel so that the model already carries its sprite
      // when the point receives it.
      engine::GameObject* body = points[k == 0 ? 0 : (k == 2 ? 2 : 1)]->Instantiate(point->PointTransform());
      pointModel->BodySprite = body->GetComponent<engine::SpriteRenderer>();
      point->SetModel(pointModel);
    }
    // Comes last, when every point in the list has its model.
    view->SetPoints(3);
    return view;
  }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Lobby"};
  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::Template> map;
  // Indexed by Build: 0 is the current point, 1 an inactive one, 2 a chest.
  std::shared_ptr<engine::Template> points[3];
};

void BM_MapScrollingFrame(benchmark::State& state) {
  MapBench bench;
  game::MapView* view = bench.Build();
  game::MapScrolling* scroller = view->Scrolling();
  int scrolls = 0;
  // The count also takes in events raised during the 60 steps below, and it is reported as a
  // total, so it grows with the number of iterations.
  scroller->MAP_SCROLLING.Add(game::Callback<bool>::Keyed(&bench, "count", [&scrolls](bool) { ++scrolls; }));
  // Settling steps, taken before the allocation count is read so that first-use allocations stay
  // out of the figure.
  for (int i = 0; i < 60; ++i) scroller->Step();
  const long long before = bench::ThreadAllocations();
  int frame = 0;
  float direction = -1.0f;
  for (auto _ : state) {
    if (frame % 10 == 0) {
      scroller->DragHandler->ON_MAP_DRAG.Invoke({direction * 40.0f, 0.0f});
      // The turn comes after the drag: frame 0 drags by -40, frames 10 to 400 by +40, frames 410
      // to 800 by -40. Long runs therefore sweep both ways instead of pushing towards one end.
      if (frame % 400 == 0) direction = -direction;
    }
    // Only the scroller is stepped, not the engine loop, so the time is that of scrolling alone.
    scroller->Step();
    ++frame;
    benchmark::DoNotOptimize(scroller->GetPosition());
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::ThreadAllocations() - before) / static_cast<double>(state.iterations());
  state.counters["scroll_events"] = static_cast<double>(scrolls);
}
BENCHMARK(BM_MapScrollingFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildUsaMap(benchmark::State& state) {
  MapBench bench;
  for (auto _ : state) {
    game::MapView* view = bench.Build();
    benchmark::DoNotOptimize(view);
    // Removing the copy is not timed. It is done every round so that maps do not pile up in the
    // scene and each build starts from the same state.
    state.PauseTiming();
    engine::Object::DestroyImmediate(view->GetGameObject());
    bench.scene.FlushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildUsaMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// UI raycasts over many raycast targets, and a large particle system
// advanced and drawn each frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/GraphicRaycaster.h"
#include "engine/Events/PointerEventData.h"
#include "engine/Events/StandaloneInputModule.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Render/Camera.h"
#include "engine/Render/PixelBuffer.h"
#include "engine/Render/Rasterizer.h"
#include "engine/Render/RenderContext.h"
#include "engine/Render/Screen.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

namespace {

// 20 overlay canvases of 25 images each (500 raycast targets), spread over
// the screen so that a ray hits a few of them.
void BM_UiRaycast500Targets(benchmark::State& state) {
  // Printing is a global switch; it is turned on again at the end of the benchmark.
  engine::Console::SetPrintEnabled(false);
  engine::Screen::SetResolution(1280, 720, false);
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Scene scene("Bench");
  auto* es = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  for (int c = 0; c < 20; ++c) {
    auto* canvasObject = engine::GameObject::CreateWithRect("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    // A different order per canvas, so hits from several canvases have a defined front-to-back
    // order.
    canvas->SetSortingOrder(c);
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    for (int i = 0; i < 25; ++i) {
      auto* go = engine::GameObject::CreateWithRect("Image", canvasObject->GetTransform());
      auto* rt = go->GetRectTransform();
      rt->SetSizeDelta({120, 80});
      // Five columns 220 apart and five rows 130 apart, with each canvas 3 further right than the
      // one before. For c = 2 and i = 7 that is x = 440 - 440 + 6 = 6 and y = 130 - 260 = -130.
      rt->SetAnchoredPosition(
          {static_cast<float>((i % 5) * 220 - 440 + c * 3), static_cast<float>((i / 5) * 130 - 260)});
      go->AddComponent<engine::Image>();
    }
  }
  // One frame runs before the first ray, so start-up and layout work stays out of the timing.
  loop.StepFrame(1.0 / 60.0);
  engine::PointerEventData data(es);
  // The middle of the 1280 by 720 screen.
  data.position = {640, 360};
  // Lives outside the loop so that its storage can be reused from one raycast to the next.
  std::vector<engine::RaycastResult> results;
  for (auto _ : state) {
    es->RaycastAll(data, results);
    benchmark::DoNotOptimize(results.data());
  }
  // The result of the last raycast; pointer and images do not move, so it stands for the others
  // too.
  state.counters["hits"] = static_cast<double>(results.size());
  engine::Console::SetPrintEnabled(true);
}
BENCHMARK(BM_UiRaycast500Targets)->Unit(benchmark::kMicrosecond);

// 2,000 live particles: one simulation step and one draw per iteration.
void BM_Particles2000AdvanceAndDraw(benchmark::State& state) {
  engine::Screen::SetResolution(1280, 720, false);
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Scene scene("Bench");
  auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  cam->GetTransform()->SetPosition({0, 0, -10});
  auto* go = engine::GameObject::Create("Particles");
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  auto& main = ps->Main();
  // Well above the 2,000 emitted below, so the limit does not cut the burst short.
  main.maxParticles = 4000;
  // With 1/60 s per iteration a particle would need about 60 million iterations to expire, so the
  // count holds steady through the run.
  main.startLifetime = 1e6f;
  // Slow enough to stay near the emitting circle: 6,000 iterations, or 100 simulated seconds, move
  // a particle by about one unit.
  main.startSpeed = 0.01f;
  main.startSize = 0.2f;
  // No continuous emission; the particles come from the single Emit call alone.
  ps->Emission().rateOverTime = 0.0f;
  // Adds the colour gradient to the work done per particle.
  ps->ColorOverLifetime().enabled = true;
  ps->ColorOverLifetime().color.keys = {{0.0f, engine::Color::White()}, {1.0f, engine::Color::Red()}};
  ps->Shape().shapeType = engine::ParticleShapeType::Circle;
  ps->Shape().radius = 4.0f;
  // Emitted after the settings above, because start values and shape apply to particles as they
  // are born.
  ps->Emit(2000);
  auto* renderer = go->AddComponent<engine::ParticleSystemRenderer>();
  // The buffer and rasteriser are made once, so allocating the 1280 by 720 frame is not timed;
  // only the light render context is made anew per iteration.
  engine::PixelBuffer frame(1280, 720);
  engine::Rasterizer raster(frame);
  for (auto _ : state) {
    ps->Advance(1.0f / 60.0f);
    engine::RenderContext context(raster, cam);
    renderer->Draw(context);
    benchmark::DoNotOptimize(frame.Row(360));
  }
  // Shows in the report that the population stayed at the intended size.
  state.counters["particles"] = ps->ParticleCount();
}
BENCHMARK(BM_Particles2000AdvanceAndDraw)->Unit(benchmark::kMicrosecond);

// The simulation step alone, and the quads alone (no rasterising).
void BM_Particles2000AdvanceAndBuildQuads(benchmark::State& state) {
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Scene scene("Bench");
  auto* go = engine::GameObject::Create("Particles");
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  // The same limit, lifetime and zero rate as in the drawing benchmark, again to keep the 2,000
  // particles alive throughout.
  ps->Main().maxParticles = 4000;
  ps->Main().startLifetime = 1e6f;
  ps->Emission().rateOverTime = 0.0f;
  ps->ColorOverLifetime().enabled = true;
  ps->ColorOverLifetime().color.keys = {{0.0f, engine::Color::White()}, {1.0f, engine::Color::Red()}};
  ps->Emit(2000);
  auto* renderer = go->AddComponent<engine::ParticleSystemRenderer>();
  for (auto _ : state) {
    ps->Advance(1.0f / 60.0f);
    // Using the vertex data keeps the mesh build from being optimised away. No camera or pixel
    // buffer is involved here.
    benchmark::DoNotOptimize(renderer->BuildMesh().Vertices().data());
  }
}
BENCHMARK(BM_Particles2000AdvanceAndBuildQuads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

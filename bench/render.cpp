// Headless rendering: a landscape frame with 300 sprites and 40 labels whose
// texts do not change (the glyph cache should make text nearly free after the
// first frame), and copies of a 200-object template.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Render/Camera.h"
#include "engine/Render/FontFace.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"

namespace {

struct Frame {
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Bench"};
  engine::RenderSystem renderer{nullptr};
  engine::Canvas* canvas = nullptr;

  Frame(bool labels) {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    engine::Console::SetPrintEnabled(false);
    engine::Screen::SetResolution(1280, 720, false);
    auto* camGo = engine::GameObject::Create("Camera");
    camGo->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetMain(true);
    auto sprite = engine::Resources::Load<engine::Sprite>("Sprites/World/Chef");
    for (int i = 0; i < 300; ++i) {
      auto* go = engine::GameObject::Create("Sprite");
      go->GetTransform()->SetPosition({-8.0f + (i % 20) * 0.85f, -4.5f + (i / 20) * 0.6f, 0});
      go->GetTransform()->SetLocalScale({0.6f, 0.6f, 1});
      go->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    }
    auto* canvasGo = engine::GameObject::CreateWithRect("UI");
    canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    if (labels) {
      for (int i = 0; i < 40; ++i) {
        auto* go = engine::GameObject::CreateWithRect("Label", canvasGo->GetTransform());
        auto* rt = go->GetRectTransform();
        rt->SetSizeDelta({240, 40});
        rt->SetAnchoredPosition({-500.0f + (i % 5) * 250, -300.0f + (i / 5) * 80});
        auto* text = go->AddComponent<engine::Text>();
        text->SetFontSize(28);
        text->SetText("Order " + std::to_string(i) + ": <b>burger</b>");
      }
    }
  }
  ~Frame() { engine::Screen::Reset(); }
};

void BM_RenderFrameSpritesAndLabels(benchmark::State& state) {
  Frame f(true);
  f.loop.StepFrame(1.0 / 60.0);  // the first frame fills the glyph cache
  uint64_t glyphs = 0;
  for (auto _ : state) {
    f.renderer.RenderFrame();
    glyphs += f.renderer.LastStats().glyphsRasterized;
  }
  state.counters["glyphs_rasterised_per_frame"] =
      benchmark::Counter(static_cast<double>(glyphs) / state.iterations());
  state.counters["draw_calls"] = static_cast<double>(f.renderer.LastStats().drawCalls);
}
BENCHMARK(BM_RenderFrameSpritesAndLabels)->Unit(benchmark::kMillisecond);

// The same frame without the labels: the difference is the cost of text.
void BM_RenderFrameSpritesOnly(benchmark::State& state) {
  Frame f(false);
  f.loop.StepFrame(1.0 / 60.0);
  for (auto _ : state) f.renderer.RenderFrame();
}
BENCHMARK(BM_RenderFrameSpritesOnly)->Unit(benchmark::kMillisecond);

// Rasterising the labels' glyphs from an empty cache (what the first frame pays).
void BM_RasteriseLabelsFromEmptyCache(benchmark::State& state) {
  Frame f(true);
  for (auto _ : state) {
    state.PauseTiming();
    engine::FontFace::ClearAll();
    for (auto* t : f.canvas->GetComponentsInChildren<engine::Text>()) t->SetAllDirty();
    state.ResumeTiming();
    f.renderer.RenderFrame();
  }
}
BENCHMARK(BM_RasteriseLabelsFromEmptyCache)->Unit(benchmark::kMillisecond);

void BM_InstantiateTemplate200(benchmark::State& state) {
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  engine::Console::SetPrintEnabled(false);
  std::string children;
  for (int i = 0; i < 199; ++i) {
    if (i) children += ",";
    children += R"({"name":"Item)" + std::to_string(i) +
                R"(","rect":{"size":[50,50]},"components":[{"type":"Image","color":"#FF8800FF"}]})";
  }
  std::string json =
      R"({"template":1,"root":{"name":"Big","rect":{},"components":[{"type":"Canvas"}],"children":[)" +
      children + "]}}";
  std::string error;
  auto tmpl = engine::Template::Parse("Bench/Big", "Bench/Big.json", json, &error);
  if (!tmpl) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Scene scene("Copies");
  for (auto _ : state) {
    engine::GameObject* copy = tmpl->Instantiate();
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    engine::Object::DestroyImmediate(copy);
    state.ResumeTiming();
  }
  state.counters["objects"] = 200;
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

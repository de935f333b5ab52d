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
#include "engine/Render/Rasterizer.h"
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

// The rasteriser alone on a typical 1280x720 UI frame: a stretched opaque
// background, a translucent dimmer over it, a sliced panel (a few texels
// stretched over most of the screen) and 30 icons with soft edges, half of
// them tinted and faded, some at subpixel positions and some cut by the edge.
void BM_RasteriseUiFrame(benchmark::State& state) {
  engine::PixelBuffer frame(1280, 720);
  engine::PixelBuffer background(256, 144), panel(16, 16), icon(96, 96);
  for (int y = 0; y < background.Height(); ++y)
    for (int x = 0; x < background.Width(); ++x)
      background.Set(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90, 255});
  for (int y = 0; y < panel.Height(); ++y)
    for (int x = 0; x < panel.Width(); ++x) panel.Set(x, y, {240, 220, static_cast<uint8_t>(x * 16), 255});
  for (int y = 0; y < icon.Height(); ++y)
    for (int x = 0; x < icon.Width(); ++x) {
      int dx = x - 48, dy = y - 48, d2 = dx * dx + dy * dy;
      uint8_t a = d2 < 40 * 40 ? 255 : (d2 < 48 * 48 ? static_cast<uint8_t>(255 - (d2 - 1600) * 255 / 704) : 0);
      icon.Set(x, y, {static_cast<uint8_t>(x * 2), 180, static_cast<uint8_t>(y * 2), a});
    }
  auto quad = [](engine::RasterVertex (&q)[4], float x0, float y0, float x1, float y1, float u0, float v0,
                 float u1, float v1, float r, float g, float b, float a) {
    float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1}, us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) q[i] = {xs[i], ys[i], us[i], vs[i], r, g, b, a, 0, 0};
  };
  engine::RasterVertex bg[4], dim[4], sliced[4], icons[30][4];
  quad(bg, 0, 0, 1280, 720, 0, 0, 1, 1, 1, 1, 1, 1);
  quad(dim, 0, 0, 1280, 720, 0, 0, 1, 1, 0, 0, 0, 0.6f);
  quad(sliced, 40, 40, 1240, 680, 0.25f, 0.25f, 0.75f, 0.75f, 1, 1, 1, 1);
  for (int i = 0; i < 30; ++i) {
    float x = -40.0f + (i % 10) * 135.3f, y = 60.0f + (i / 10) * 210.7f;
    bool tinted = i % 2 == 1;
    quad(icons[i], x, y, x + 120, y + 120, 0, 0, 1, 1, 1, tinted ? 0.8f : 1, tinted ? 0.5f : 1, tinted ? 0.7f : 1);
  }
  uint64_t pixels = 0;
  for (auto _ : state) {
    engine::Rasterizer raster(frame);
    raster.Clear({0, 0, 0, 255});
    raster.DrawQuads(bg, 4, &background);
    raster.DrawQuads(dim, 4, nullptr);
    raster.DrawQuads(sliced, 4, &panel);
    for (auto& q : icons) raster.DrawQuads(q, 4, &icon);
    pixels = raster.PixelsShaded();
    benchmark::DoNotOptimize(frame.Data());
  }
  state.counters["pixels_per_frame"] = static_cast<double>(pixels);
}
BENCHMARK(BM_RasteriseUiFrame)->Unit(benchmark::kMillisecond);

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

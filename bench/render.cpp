// Headless rendering: a landscape frame with 300 sprites and 40 labels whose
// texts do not change (the glyph cache should make text nearly free after the
// first frame), and copies of a 200-object template.
//
// The first fast-food level as the game draws it (four seated customers, four
// open order bubbles, the kitchen at work), whole frames and its draw list
// recorded and drawn again, at 1280x720 and 1920x1080:
//   BM_FastFoodLevelFrame     RenderSystem::RenderFrame on the running level
//                             (the draw list's collection and the drawing).
//   BM_FastFoodLevelDrawList  the recorded draws alone, 1, 2 or 4 times over,
//                             by each row loop this CPU runs. With pixman
//                             (libpixman-1-dev) found at build time, the
//                             best loop's case also composites the same draws
//                             with pixman in the same iterations and reports
//                             pixman_ms and ours_over_pixman (and the same
//                             against pixman given the draws' alpha only,
//                             its fastest form of tinted sprites). Targets: at
//                             most 0.5 of pixman's time at 1280x720 and 0.35
//                             at 1920x1080; four times the draws under 8 ms
//                             at 1280x720.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Render/Camera.h"
#include "engine/Render/FontFace.h"
#include "engine/Render/RasterDrawList.h"
#include "engine/Render/Rasterizer.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpanKernels.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"

#include "FastFoodLevel.h"
#if PD_HAVE_PIXMAN
#include "PixmanReplay.h"
#endif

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

// ---- The first fast-food level ---------------------------------------------

constexpr std::pair<int, int> kSizes[] = {{1280, 720}, {1920, 1080}};

// The machine's load over the last minute, reported beside each figure: the
// ratio to pixman, measured in the same iterations, is what to compare.
double LoadAverage() {
  std::ifstream in("/proc/loadavg");
  double load = 0;
  in >> load;
  return load;
}

// The level's frame drawn as the game draws it, recorded at a screen size.
struct LevelDraws {
  engine::RasterDrawList list;
  engine::PixelBuffer frame;
};

const LevelDraws& RecordedLevel(int width) {
  static std::map<int, LevelDraws> recorded;
  if (recorded.empty()) {
    bench::Level level(true);
    engine::RenderSystem renderer(nullptr);
    for (auto [w, h] : kSizes) {
      engine::Screen::SetResolution(w, h, false);
      renderer.RenderFrame();  // glyphs and pictures are made in the first frame at a size
      LevelDraws& draws = recorded[w];
      renderer.SetRecorder(&draws.list);
      renderer.RenderFrame();
      renderer.SetRecorder(nullptr);
      draws.frame = renderer.Frame();
    }
    engine::Screen::SetResolution(1280, 720, false);
  }
  return recorded.at(width);
}

void BM_FastFoodLevelFrame(benchmark::State& state) {
  bench::Level level(true);
  engine::RenderSystem renderer(nullptr);
  engine::Screen::SetResolution(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
  renderer.RenderFrame();
  for (auto _ : state) renderer.RenderFrame();
  state.counters["items"] = renderer.LastStats().items;
  state.counters["draw_calls"] = static_cast<double>(renderer.LastStats().drawCalls);
  state.counters["load_avg_1m"] = LoadAverage();
  engine::Screen::SetResolution(1280, 720, false);
}
BENCHMARK(BM_FastFoodLevelFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_FastFoodLevelDrawList(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int times = static_cast<int>(state.range(1));
  const auto path = static_cast<engine::SpanPath>(state.range(2));
  if (!engine::SpanKernels::Supported(path)) {
    state.SkipWithError("this CPU does not run that row loop");
    return;
  }
  const LevelDraws& draws = RecordedLevel(width);
  engine::PixelBuffer frame(draws.frame.Width(), draws.frame.Height());
  engine::Rasterizer raster(frame);
  raster.SetSpanPath(path);
  auto drawOurs = [&] {
    for (int i = 0; i < times; ++i) {
      raster.Reset();
      draws.list.Replay(raster);
    }
  };
  drawOurs();
  // The replay is the game's frame, byte for byte.
  for (int y = 0; y < frame.Height(); ++y)
    if (!std::equal(frame.Row(y), frame.Row(y) + frame.Width(), draws.frame.Row(y))) {
      state.SkipWithError("the replayed frame differs from the game's");
      return;
    }
#if PD_HAVE_PIXMAN
  const bool withPixman = path == engine::SpanKernels::Best();
  engine::PixelBuffer pixmanFrame(frame.Width(), frame.Height());
  bench::PixmanReplay pixman(draws.list, pixmanFrame), pixmanUntinted(draws.list, pixmanFrame, false);
  double pixmanSeconds = 0, untintedSeconds = 0;
#endif
  double oursSeconds = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto began = Clock::now();
    drawOurs();
    benchmark::DoNotOptimize(frame.Data());
    const double ours = std::chrono::duration<double>(Clock::now() - began).count();
    oursSeconds += ours;
    state.SetIterationTime(ours);
#if PD_HAVE_PIXMAN
    if (withPixman) {
      began = Clock::now();
      for (int i = 0; i < times; ++i) pixman.Draw();
      benchmark::DoNotOptimize(pixmanFrame.Data());
      pixmanSeconds += std::chrono::duration<double>(Clock::now() - began).count();
      began = Clock::now();
      for (int i = 0; i < times; ++i) pixmanUntinted.Draw();
      benchmark::DoNotOptimize(pixmanFrame.Data());
      untintedSeconds += std::chrono::duration<double>(Clock::now() - began).count();
    }
#endif
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = oursSeconds * 1000 / n;
  state.counters["entries"] = static_cast<double>(draws.list.Entries().size());
  state.counters["fills_avoided"] = static_cast<double>(raster.FillsAvoided()) / ((n + 1) * times);
  state.counters["load_avg_1m"] = LoadAverage();
#if PD_HAVE_PIXMAN
  if (withPixman) {
    state.counters["pixman_ms"] = pixmanSeconds * 1000 / n;
    state.counters["ours_over_pixman"] = oursSeconds / pixmanSeconds;
    // Pixman has no fast path for a tint (a component-alpha mask): against
    // the same draws with their alpha only.
    state.counters["pixman_untinted_ms"] = untintedSeconds * 1000 / n;
    state.counters["ours_over_pixman_untinted"] = oursSeconds / untintedSeconds;
    state.counters["pixman_left_out_mask_draws"] = pixman.MaskDraws();
    state.counters["pixman_triangles"] = pixman.Triangles();
  }
#endif
  state.SetLabel(engine::SpanKernels::Name(path));
}
BENCHMARK(BM_FastFoodLevelDrawList)
    ->ArgNames({"width", "times", "loop"})
    ->ArgsProduct({{1280, 1920}, {1, 2, 4}, {static_cast<int>(engine::SpanPath::Scalar),
                                             static_cast<int>(engine::SpanPath::Sse2),
                                             static_cast<int>(engine::SpanPath::Avx2)}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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

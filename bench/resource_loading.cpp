// Asynchronous sprite loading on the real clock: the resource worker reads and
// decodes the pictures while the frames run; each frame's share is making the
// finished ones into sprites (textures, cache) on the main thread. Reports
// the longest frame, the frames it took, the main thread's time per sprite
// and from it how many sprites one frame can finish within 16 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Resources/Resources.h"
#include "engine/Runtime/Loop.h"

namespace {

constexpr int kFiles = 400;

// 400 sprites of 128x128 noise (PNG does not squeeze them), made once.
class SpriteFolder {
 public:
  SpriteFolder()
      : _path(std::filesystem::temp_directory_path() / ("pd_bench_sprites_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(_path / "Sprites/Bench");
    engine::PixelBuffer pixels(128, 128);
    uint32_t seed = 7;
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) {
        seed = seed * 1664525u + 1013904223u;
        pixels.Set(x, y,
                   {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                    static_cast<uint8_t>(seed >> 8), 255});
      }
    }
    std::vector<uint8_t> png = engine::ImageCodec::EncodePng(pixels);
    for (int i = 0; i < kFiles; ++i) {
      std::ofstream out(_path / ("Sprites/Bench/S" + std::to_string(i) + ".png"), std::ios::binary);
      out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
  }
  ~SpriteFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  std::string Path() const { return _path.string(); }

 private:
  std::filesystem::path _path;
};

void BM_AsyncSpritesFinishedPerFrame(benchmark::State& state) {
  static SpriteFolder folder;
  engine::Console::SetPrintEnabled(false);
  engine::Paths::SetDataFolder(folder.Path());
  const int count = static_cast<int>(state.range(0));
  double longestMs = 0, frames = 0;
  // Frames that finished sprites against those that only waited.
  double busySeconds = 0, idleSeconds = 0, busyFrames = 0, idleFrames = 0, finished = 0;
  int mostInOneFrame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Resources::ClearCache();
    engine::Loop loop(engine::LoopClock::Real);
    std::vector<std::shared_ptr<engine::ResourceRequest>> requests;
    state.ResumeTiming();
    for (int i = 0; i < count; ++i) {
      requests.push_back(engine::Resources::LoadAsync("Sprites/Bench/S" + std::to_string(i % kFiles),
                                                      engine::AssetKind::Sprite));
    }
    size_t done = 0;
    while (done < requests.size()) {
      auto start = std::chrono::steady_clock::now();
      loop.RunFrame();
      double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      size_t now = static_cast<size_t>(
          std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r->IsDone(); }));
      int inThisFrame = static_cast<int>(now - done);
      done = now;
      longestMs = std::max(longestMs, seconds * 1000.0);
      frames += 1;
      if (inThisFrame > 0) {
        busySeconds += seconds;
        busyFrames += 1;
        finished += inThisFrame;
        if (seconds <= 0.016) mostInOneFrame = std::max(mostInOneFrame, inThisFrame);
      } else {
        idleSeconds += seconds;
        idleFrames += 1;
      }
    }
    benchmark::DoNotOptimize(requests.back()->GetAsset());
  }
  double iterations = static_cast<double>(state.iterations());
  double idleFrame = idleFrames > 0 ? idleSeconds / idleFrames : 0.0;
  double perSpriteUs = finished > 0 ? (busySeconds - busyFrames * idleFrame) * 1e6 / finished : 0.0;
  state.counters["longest_frame_ms"] = longestMs;
  state.counters["frames"] = frames / iterations;
  state.counters["most_in_one_frame_under_16ms"] = mostInOneFrame;
  state.counters["main_us_per_sprite"] = perSpriteUs;
  state.counters["sprites_per_16ms_frame"] = perSpriteUs > 0 ? 16000.0 / perSpriteUs : 0.0;
  engine::Resources::ClearCache();
}
BENCHMARK(BM_AsyncSpritesFinishedPerFrame)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

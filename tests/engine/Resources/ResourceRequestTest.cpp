// Asynchronous resource loads: read and decoded by the resource worker, made
// into assets on the main thread in a later frame; frame-exact on the virtual
// clock, never blocking the real-clock loop; cancelled with their last holder.
#include "engine/Resources/ResourceRequest.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Core/TempFolder.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Scene.h"

namespace {

using engine::AssetKind;
using engine::Resources;

// A picture that does not compress away, so reading and decoding take a while.
std::vector<uint8_t> NoisyPng(int side) {
  engine::PixelBuffer pixels(side, side);
  uint32_t seed = 12345;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The seed is fixed, so each run makes the same picture, and unsigned overflow wraps by
      // definition. The lowest byte is left out because the low bits of such a generator repeat
      // quickly.
      seed = seed * 1664525u + 1013904223u;
      pixels.Set(x, y,
                 {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                  static_cast<uint8_t>(seed >> 8), 255});
    }
  }
  return engine::ImageCodec::EncodePng(pixels);
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Runs loads against a data folder of its own, with one text asset, one sprite declared in the art
// list without a picture, and as many noisy pictures as a test asks for.
class AsyncLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(_dir / "Sprites/Load");
    std::filesystem::create_directories(_dir / "Art");
    std::ofstream(_dir / "Art/Sprites.txt") << "Sprites/Load/Drawn size=64x64\n";
    std::ofstream(_dir / "Notes.txt") << "a text asset";
    engine::Paths::SetDataFolder(_dir.Path());
    Resources::ClearCache();
    engine::Console::SetPrintEnabled(false);
  }
  void TearDown() override {
    // Pending loads are completed and queued main-thread work is run before the cache is cleared
    // and the folder reset, so that nothing of this test arrives during the next one.
    Resources::CompletePendingLoads();
    engine::MainThreadQueue::RunPending();
    engine::Console::SetPrintEnabled(true);
    Resources::ClearCache();
    engine::Paths::Reset();
  }
  void Sprites(int count, int side) {
    std::vector<uint8_t> png = NoisyPng(side);
    for (int i = 0; i < count; ++i) WriteBytes(_dir / ("Sprites/Load/S" + std::to_string(i) + ".png"), png);
  }
  coretest::TempFolder _dir;
};

TEST_F(AsyncLoads, OnTheVirtualClockALoadFinishesExactlyOneFrameAfterItWasAsked) {
  Sprites(3, 64);
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Scene scene("Loads");
  // Asked between frames, and inside a frame.
  auto picture = Resources::LoadAsync("Sprites/Load/S0", AssetKind::Sprite);
  auto placeholder = Resources::LoadAsync("Sprites/Load/Drawn", AssetKind::Sprite);
  auto text = Resources::LoadAsync("Notes");
  auto missing = Resources::LoadAsync("Sprites/Load/NotThere", AssetKind::Sprite);
  // Which step of the loop each completion came in (inside the frame).
  int steps = 0;
  std::vector<int> completedAt;
  for (const auto& r : {picture, placeholder, text, missing}) {
    // -1 would mark a completion outside a frame; otherwise the value of `steps` at that time is
    // noted.
    r->OnComplete([&](engine::ResourceRequest&) { completedAt.push_back(loop.InFrame() ? steps : -1); });
  }
  std::shared_ptr<engine::ResourceRequest> inFrame;
  int64_t askedAt = -1;
  auto sub = loop.Subscribe(engine::LoopPhase::Update, [&] {
    // Update runs in each frame, but the request is made only in the first.
    if (inFrame) return;
    inFrame = Resources::LoadAsync("Sprites/Load/S1", AssetKind::Sprite);
    askedAt = engine::Time::FrameCount();
  });
  EXPECT_FALSE(picture->IsDone());
  EXPECT_EQ(picture->Progress(), 0.0f);
  EXPECT_EQ(picture->GetAsset(), nullptr);
  EXPECT_EQ(Resources::PendingLoadCount(), 4u);
  const int64_t start = engine::Time::FrameCount();
  // Raised before the frame runs, so a completion inside it notes 1. The missing picture counts as
  // well: a failed load completes too, with no asset and an error.
  ++steps;
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(completedAt, (std::vector<int>{1, 1, 1, 1}));
  ASSERT_TRUE(picture->IsDone());
  EXPECT_EQ(picture->Progress(), 1.0f);
  auto sprite = std::dynamic_pointer_cast<engine::Sprite>(picture->GetAsset());
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Texture()->Width(), 64);
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::Sprite>(placeholder->GetAsset()));
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::TextAsset>(text->GetAsset()));
  EXPECT_EQ(missing->GetAsset(), nullptr);
  EXPECT_FALSE(missing->Error().empty());
  EXPECT_TRUE(Resources::IsCached("Sprites/Load/S0", AssetKind::Sprite));
  // Asked in that frame's update: not done in it, done in the next.
  ASSERT_TRUE(inFrame);
  // The frame count has already gone up when Update runs, so a request made there belongs to frame
  // start + 1 and is done in start + 2.
  EXPECT_EQ(askedAt, start + 1);
  EXPECT_FALSE(inFrame->IsDone());
  loop.StepFrame(1.0 / 60);
  EXPECT_TRUE(inFrame->IsDone());
  EXPECT_EQ(Resources::PendingLoadCount(), 0u);
  // An asset already loaded also comes in the next frame, the same asset.
  auto again = Resources::LoadAsync("Sprites/Load/S0", AssetKind::Sprite);
  // Being cached does not shorten the wait: a new request is not done yet when it is returned, and
  // gives the very same object a frame later.
  EXPECT_FALSE(again->IsDone());
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(again->GetAsset(), picture->GetAsset());
  // Callbacks added once done run at once.
  bool late = false;
  again->OnComplete([&late](engine::ResourceRequest&) { late = true; });
  EXPECT_TRUE(late);
}

TEST_F(AsyncLoads, ARequestDroppedByItsLastHolderLeavesNothingBehind) {
  Sprites(2, 64);
  engine::Loop loop(engine::LoopClock::Virtual);
  bool called = false;
  {
    // The request is held by this variable alone, so leaving the block cancels it; its callback
    // must then never run.
    auto dropped = Resources::LoadAsync("Sprites/Load/S0", AssetKind::Sprite);
    dropped->OnComplete([&called](engine::ResourceRequest&) { called = true; });
  }
  {
    // Dropped after the worker has read it, before the main thread made the asset.
    auto read = Resources::LoadAsync("Sprites/Load/S1", AssetKind::Sprite);
    engine::MainThreadQueue::WaitForExpected();
  }
  // The count drops with the holders, before any frame has run. The frames that follow give
  // leftover work a chance to show itself.
  EXPECT_EQ(Resources::PendingLoadCount(), 0u);
  loop.StepFrames(2, 1.0 / 60);
  EXPECT_FALSE(called);
  EXPECT_FALSE(Resources::IsCached("Sprites/Load/S0", AssetKind::Sprite));
  EXPECT_FALSE(Resources::IsCached("Sprites/Load/S1", AssetKind::Sprite));
  EXPECT_EQ(engine::MainThreadQueue::PendingCount(), 0u);
  EXPECT_EQ(engine::MainThreadQueue::ExpectedCount(), 0u);
}

// Fifty pictures of noise keep the worker busy while the loop runs. How many frames that takes
// depends on the machine, so the test asks for at least one and checks that progress never falls.
TEST_F(AsyncLoads, OnTheRealClockFiftySpritesFinishInLaterFramesWithRisingProgress) {
  ASSERT_FALSE(engine::Clock::IsVirtual());
  Sprites(50, 160);
  engine::Loop loop(engine::LoopClock::Real);
  std::vector<std::shared_ptr<engine::ResourceRequest>> requests;
  for (int i = 0; i < 50; ++i)
    requests.push_back(Resources::LoadAsync("Sprites/Load/S" + std::to_string(i), AssetKind::Sprite));
  auto progress = [&] {
    float sum = 0;
    for (const auto& r : requests) sum += r->Progress();
    return sum / static_cast<float>(requests.size());
  };
  auto done = [&] {
    for (const auto& r : requests)
      if (!r->IsDone()) return false;
    return true;
  };
  // Assets are made on the main thread inside a frame, so before the first frame the loads cannot
  // be done, however fast the worker is.
  EXPECT_LT(progress(), 1.0f);
  EXPECT_FALSE(done());
  std::vector<float> seen{progress()};
  std::vector<float> each(requests.size(), 0.0f);
  // Ends the loop after a minute, so that a load that hangs fails the test instead of blocking it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int frames = 0;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    loop.RunFrame();
    ++frames;
    seen.push_back(progress());
    for (size_t i = 0; i < requests.size(); ++i) {
      // Checked for each request, as the average could hide one falling back while others rise.
      EXPECT_GE(requests[i]->Progress(), each[i]) << i;
      each[i] = requests[i]->Progress();
    }
  }
  ASSERT_TRUE(done());
  EXPECT_GE(frames, 1);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << i;
  EXPECT_EQ(seen.back(), 1.0f);
  for (const auto& r : requests) EXPECT_TRUE(std::dynamic_pointer_cast<engine::Sprite>(r->GetAsset()));
  EXPECT_EQ(Resources::PendingLoadCount(), 0u);
}

TEST_F(AsyncLoads, OnTheRealClockTheLoopNeverWaitsForAFile) {
  ASSERT_FALSE(engine::Clock::IsVirtual());
  // A picture behind a pipe: reading it blocks until this test writes it.
  std::string pipe = _dir / "Sprites/Load/Slow.png";
  // Opening a named pipe for reading blocks until a writer opens it, which gives a file as slow as
  // the test wants without guessing at times.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  engine::Loop loop(engine::LoopClock::Real);
  auto slow = Resources::LoadAsync("Sprites/Load/Slow", AssetKind::Sprite);
  for (int i = 0; i < 30; ++i) loop.RunFrame();  // returns although the worker is stuck on the file
  EXPECT_FALSE(slow->IsDone());
  EXPECT_LT(slow->Progress(), 1.0f);
  std::vector<uint8_t> png = NoisyPng(8);
  // Opening for writing waits for a reader in turn, so this returns once the worker is opening the
  // pipe.
  int fd = open(pipe.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  // An 8x8 picture is a few hundred bytes, well within the pipe's buffer, so one write takes it
  // all.
  ASSERT_EQ(write(fd, png.data(), png.size()), static_cast<ssize_t>(png.size()));
  // The worker sees the end of the file only when the write end is closed.
  close(fd);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!slow->IsDone() && std::chrono::steady_clock::now() < deadline) loop.RunFrame();
  ASSERT_TRUE(slow->IsDone());
  auto sprite = std::dynamic_pointer_cast<engine::Sprite>(slow->GetAsset());
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Texture()->Width(), 8);
}

}  // namespace

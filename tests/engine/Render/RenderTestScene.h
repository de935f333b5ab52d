/*
 * Puts the engine's global data folder and screen size in place, then builds a loop, a scene and a
 * renderer attached to that loop. Tests add objects, step the loop and read pixels back from the
 * rendered frame.
 */
#pragma once
// A scene, a virtual-clock loop and a headless renderer for render tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Render/PixelBuffer.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/Resources.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/Scene.h"

namespace enginetest {

class RenderTestScene {
 public:
  RenderTestScene(int width = 1280, int height = 720) {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    engine::Screen::SetResolution(width, height, false);
    loop = std::make_unique<engine::Loop>(engine::LoopClock::Virtual);
    scene = std::make_unique<engine::Scene>("RenderTest");
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(*loop);
  }
  // The renderer goes first, while the loop it was attached to still exists; resetting the screen
  // keeps this resolution out of the next test.
  ~RenderTestScene() {
    renderer.reset();
    scene.reset();
    loop.reset();
    engine::Screen::Reset();
  }
  void Frame(int count = 1) { loop->StepFrames(count, 1.0 / 60.0); }
  engine::Rgba8 Pixel(int x, int y) const { return renderer->Frame().Get(x, y); }

  std::unique_ptr<engine::Loop> loop;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::RenderSystem> renderer;
};

// Alpha is not compared. The tolerance is inclusive: at 12, a channel of 243 matches 255 and 242
// does not.
inline bool Near(engine::Rgba8 a, engine::Rgba8 b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

}  // namespace enginetest

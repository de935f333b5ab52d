#pragma once
// Draws every frame: the cameras in depth order, each with the world
// renderers and the canvases it draws sorted together (sorting layer, then
// order, then hierarchy), then the overlay canvases over everything. The
// frame is drawn into a pixel buffer by the software rasteriser; with a
// window it is then shown in it through SDL's renderer, headless it stays in
// memory and can be saved as PNG. Game code never depends on which runs.
// A run that needs no picture but the screenshot it asks for (a headless bot
// run) can draw only that frame: canvases are laid out in the loop's Layout
// phase every frame (Canvas::AttachLayoutToLoop), drawn or not.
//
//   engine::RenderSystem renderer;     // headless unless a platform window exists
//   renderer.Attach(loop);             // draws in the loop's Render phase
//   renderer.RequestScreenshot("shot.png", 60);
//   renderer.SetDrawOnlyForScreenshots(true);  // frame 60 is the only one drawn
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Render/PixelBuffer.h"
#include "engine/Runtime/Loop.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Platform;
class RasterDrawList;
class Rasterizer;

struct RenderStats {
  int64_t drawCalls = 0;
  int items = 0;
  uint64_t glyphsRasterized = 0;  // during the last frame
};

class RenderSystem {
 public:
  // Shows frames in the platform's window when it has one.
  explicit RenderSystem(Platform* platform = nullptr);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  static RenderSystem* Current();
  bool IsHeadless() const { return _window == nullptr; }

  // Draws and presents in the loop's Render phase; screenshots in FrameEnd.
  void Attach(Loop& loop);
  // Draws one frame into the frame buffer (and shows it in the window).
  void RenderFrame();
  const PixelBuffer& Frame() const { return _frame; }
  bool SaveScreenshot(const std::string& path) const;
  // Saves the frame of that frame number (Time::FrameCount) as PNG, trying
  // once: a path that cannot be written is logged as an error.
  void RequestScreenshot(std::string path, int64_t frame);
  bool ScreenshotRequested() const { return !_screenshotPath.empty(); }
  bool ScreenshotSaved() const { return _screenshotSaved; }
  const std::string& ScreenshotPath() const { return _screenshotPath; }
  const RenderStats& LastStats() const { return _stats; }
  // When on, the Render phase draws only the frame a pending screenshot
  // request asks for (off by default: every frame is drawn).
  void SetDrawOnlyForScreenshots(bool on) { _drawOnlyForScreenshots = on; }
  bool DrawsOnlyForScreenshots() const { return _drawOnlyForScreenshots; }
  // Records what each frame drawn from now on asks of the rasteriser into the
  // list (each frame adds to it; null stops). For benchmarks and tests.
  void SetRecorder(RasterDrawList* list) { _recorder = list; }

  // Frames drawn since this system was made.
  int64_t FramesDrawn() const { return _framesDrawn; }

 private:
  void Present();
  bool ScreenshotDue() const;
  PixelBuffer _frame;
  std::unique_ptr<Rasterizer> _raster;  // draws into _frame, its buffers kept from frame to frame
  SDL_Window* _window = nullptr;
  SDL_Renderer* _sdlRenderer = nullptr;
  SDL_Texture* _texture = nullptr;
  int _textureW = 0, _textureH = 0;
  Loop::Subscription _renderSub, _endSub;
  std::string _screenshotPath;
  int64_t _screenshotFrame = -1;
  bool _screenshotSaved = false;
  bool _screenshotTried = false;
  bool _drawOnlyForScreenshots = false;
  int64_t _framesDrawn = 0;
  RenderStats _stats;
  RasterDrawList* _recorder = nullptr;
  RenderSystem* _previous = nullptr;
};

}  // namespace engine

#pragma once
// engine::AppHost: the app's frame loop with every engine system attached,
// made from the command line: the platform (a window, or none with
// --headless), the loop (virtual clock when headless), canvas layout,
// rendering with the --screenshot request, input, tweens and audio. The app
// adds its scene and start object and calls Run.
//
//   engine::AppHost host(args);
//   engine::Scene scene("Start");
//   ... the start object ...
//   return host.Run(args.Frames());
#include <array>
#include <cstdint>
#include <optional>

#include "engine/Audio/AudioSystem.h"
#include "engine/Platform/Platform.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Runtime/AppArgs.h"
#include "engine/Runtime/Loop.h"

namespace engine {

class AppHost {
 public:
  // Throws std::runtime_error when the platform cannot be set up.
  explicit AppHost(const AppArgs& args);
  ~AppHost();
  AppHost(const AppHost&) = delete;
  AppHost& operator=(const AppHost&) = delete;

  Loop& GetLoop() { return _loop; }
  RenderSystem& Renderer() { return _renderer; }

  // Runs the loop until the game quits or `frames` frames have run. Returns
  // the exit code: 0, or 1 (with an error line) when a requested screenshot
  // was not saved.
  int Run(std::optional<int64_t> frames);

 private:
  Platform _platform;
  Loop _loop;
  Loop::Subscription _layout;
  RenderSystem _renderer;
  AudioSystem _audio;
  std::array<Loop::Subscription, 2> _tweens;
};

}  // namespace engine

#include "engine/Runtime/AppHost.h"

#include "engine/Core/Console.h"
#include "engine/Input/Input.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"

namespace engine {

namespace {
PlatformOptions OptionsOf(const AppArgs& args) {
  PlatformOptions options;
  options.mode = args.Headless() ? PlatformMode::Headless : PlatformMode::Windowed;
  return options;
}
}  // namespace

AppHost::AppHost(const AppArgs& args)
    : _platform(OptionsOf(args)),
      // Headless runs are deterministic: virtual time, 1/60 s a frame, no sleeping.
      _loop(args.Headless() ? LoopClock::Virtual : LoopClock::Real),
      // Canvases are laid out every frame before input, whether the frame is drawn or not.
      _layout(Canvas::AttachLayoutToLoop(_loop)),
      _renderer(&_platform),
      _audio(AudioBackend::Auto),
      _tweens(Tweens::AttachToLoop(_loop)) {
  _platform.Attach(_loop);
  _renderer.Attach(_loop);
  if (auto shot = args.Value("--screenshot")) _renderer.RequestScreenshot(*shot, args.Frames().value_or(1));
  // Touches, mouse and keys from the window (none headless); sound (silent headless).
  if (_platform.IsHeadless())
    Input::UseNone();
  else
    Input::UseSdl(_platform);
  Input::Attach(_loop);
  _audio.Attach(_loop);
}

AppHost::~AppHost() {
  Input::Reset();  // lets go of the window's event hook
}

int AppHost::Run(std::optional<int64_t> frames) {
  int exitCode = _loop.Run(frames);
  // Scripts and CI learn from the exit code that the picture they asked for is missing.
  if (_renderer.ScreenshotRequested() && !_renderer.ScreenshotSaved()) {
    Console::Error("The run ends without the screenshot " + _renderer.ScreenshotPath());
    return exitCode == 0 ? 1 : exitCode;
  }
  return exitCode;
}

}  // namespace engine

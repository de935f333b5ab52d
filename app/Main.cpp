// Pantrydash entry point: parses the command line, opens the platform (a
// window, or nothing with --headless), opens the "Splash" scene (which opens
// "Main", whose "Controller" carries the game's start object), or the sample
// scene named by --scene, and runs the frame loop until the game quits or the
// --frames count is reached.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "Main/UI/PresentationComponents.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Paths.h"
#include "engine/Device/Device.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Platform.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/AppArgs.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Loop.h"
#include "engine/Tween/Tweens.h"

int main(int argc, char** argv) {
  engine::AppArgs args;
  if (!args.Parse(argc, argv)) {
    std::fprintf(stderr, "pantrydash: %s\n%s", args.Error().c_str(),
                 engine::AppArgs::Usage("pantrydash").c_str());
    return 2;
  }
  if (args.Help()) {
    std::fputs(engine::AppArgs::Usage("pantrydash").c_str(), stdout);
    return 0;
  }
  if (auto data = args.DataDir()) engine::Paths::SetDataFolder(*data);

  try {
    engine::PlatformOptions options;
    options.mode = args.Headless() ? engine::PlatformMode::Headless : engine::PlatformMode::Windowed;
    engine::Platform platform(options);
    // Headless runs are deterministic: virtual time, 1/60 s a frame, no sleeping.
    engine::Loop loop(args.Headless() ? engine::LoopClock::Virtual : engine::LoopClock::Real);
    platform.Attach(loop);
    engine::RenderSystem renderer(&platform);
    renderer.Attach(loop);
    if (auto shot = args.Value("--screenshot")) renderer.RequestScreenshot(*shot, args.Frames().value_or(1));
    // Touches, mouse and keys from the window (none headless); sound (silent headless).
    if (platform.IsHeadless()) engine::Input::UseNone();
    else engine::Input::UseSdl(platform);
    engine::Input::Attach(loop);
    engine::AudioSystem audio(engine::AudioBackend::Auto);
    audio.Attach(loop);

    auto tweens = engine::Tweens::AttachToLoop(loop);
#if defined(PD_DEVELOPMENT_BUILD)
    // Development builds show the version label and the developer tools.
    engine::Device::SetDevelopmentBuild(PD_DEVELOPMENT_BUILD != 0);
#endif
    game::RegisterPresentationComponents();

    // >>> The plug-in modules' load hooks run here, before the first scene starts.

    // The first scene: "Splash", or with --scene a sample of the shipped data shown on its own.
    int exitCode = 1;
    std::string first = args.Scene().value_or("Splash");
    if (engine::SceneLoader::Load(first) != nullptr) exitCode = loop.Run(args.Frames());
    engine::SceneLoader::UnloadAll();  // the scenes close first: OnDisable / OnDestroy of every object
    engine::Input::Reset();  // lets go of the window's event hook
    return exitCode;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pantrydash: %s\n", e.what());
    return 1;
  }
}

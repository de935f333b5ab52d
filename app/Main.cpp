// Pantrydash entry point: parses the command line, opens the platform (a
// window, or nothing with --headless) with every engine system on the frame
// loop, opens the "Splash" scene (which opens "Main", whose "Controller"
// carries the game's start object), or the sample scene named by --scene, and
// runs the loop until the game quits or the --frames count is reached; --tap
// taps scene objects at given times. A --screenshot that could not be saved
// ends the run with exit code 1. Headless, the log goes to standard output.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "Main/Start/ExplicitFullyDrawnCall.h"
#include "Main/Start/StartComponents.h"
#include "Restaurant/Level/RestaurantComponents.h"
#include "Restaurant/Managers/RestaurantInitializationManager.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Device/Device.h"
#include "engine/Input/TapScript.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/AppArgs.h"
#include "engine/Runtime/AppHost.h"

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
  if (args.Version()) {
    std::printf("Pantrydash %s\n", engine::Device::AppVersion().c_str());
    return 0;
  }
  if (auto data = args.DataDir()) engine::Paths::SetDataFolder(*data);

  try {
    // The platform, the frame loop and every engine system: rendering,
    // input, tweens, audio.
    engine::AppHost host(args);
#if defined(PD_DEVELOPMENT_BUILD)
    // Development builds show the version label and the developer tools.
    engine::Device::SetDevelopmentBuild(PD_DEVELOPMENT_BUILD != 0);
#endif
    // A headless run's log is its output.
    if (args.Headless()) engine::Console::SetPrintToStandardOutput(true);
    game::RegisterStartComponents();
    game::ExplicitFullyDrawnCall::SubSystemRegister();

    // The plug-in modules' load hooks, before the first scene starts: the
    // restaurant's scene components, so its level scenes load, and the
    // restaurant's manager, which attaches a level to every play state.
    game::RegisterRestaurantComponents();
    game::RestaurantInitializationManager::TryAddToModule();

    // --tap: scene objects tapped at given times, as a finger would.
    engine::TapScript taps(host.GetLoop(), args.Taps());

    // The first scene: "Splash", or with --scene a sample of the shipped data shown on its own.
    int exitCode = 1;
    std::string first = args.Scene().value_or("Splash");
    if (engine::SceneLoader::Load(first) != nullptr) exitCode = host.Run(args.Frames());
    engine::SceneLoader::UnloadAll();  // the scenes close first: OnDisable / OnDestroy of every object
    return exitCode;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pantrydash: %s\n", e.what());
    return 1;
  }
}

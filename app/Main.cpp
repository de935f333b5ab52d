// Pantrydash entry point: parses the command line, opens the platform (a
// window, or nothing with --headless) with every engine system on the frame
// loop, opens the "Splash" scene (which opens "Main", whose "Controller"
// carries the game's start object), or the sample scene named by --scene, and
// runs the loop until the game quits or the --frames count is reached; --tap
// taps scene objects at given times; --bot lets a bot play the game (see
// BotOptions.h). A --screenshot that could not be saved ends the run with
// exit code 1. Headless, the log goes to standard output.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BotOptions.h"
#include "DevOptions.h"

#include "Main/Start/ExplicitFullyDrawnCall.h"
#include "Main/Start/StartComponents.h"
#include "Restaurant/Level/RestaurantComponents.h"
#include "Restaurant/Bot/BotModes.h"
#include "Restaurant/Bot/IBotRun.h"
#include "Restaurant/Managers/RestaurantInitializationManager.h"
#if defined(PD_DEVELOPMENT_BUILD)
#include "DevTools/Console/ConsoleActivator.h"
#include "DevTools/DevToolsModule.h"
#endif
#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Device/Device.h"
#include "engine/Input/TapScript.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/AppArgs.h"
#include "engine/Runtime/AppHost.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

// The day a headless bot run starts on (UTC, no local offset).
const engine::DateTime kBotStartDate(2026, 1, 5, 9, 0, 0, engine::DateTimeKind::Utc);

// A bot run's profile folder: PANTRYDASH_PERSISTENT when set, else a new
// temporary one, removed when the run ends; a bot's grants never reach a
// player's profile.
class BotProfileFolder {
 public:
  BotProfileFolder() {
    const char* named = std::getenv("PANTRYDASH_PERSISTENT");
    if (named != nullptr && *named != '\0') return;
    std::string pattern = (std::filesystem::temp_directory_path() / "pantrydash-bot-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a profile folder for the bot");
    _temporary = pattern;
    engine::Paths::SetPersistentFolder(_temporary);
  }
  ~BotProfileFolder() {
    if (_temporary.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(_temporary, ec);
  }
  BotProfileFolder(const BotProfileFolder&) = delete;
  BotProfileFolder& operator=(const BotProfileFolder&) = delete;

 private:
  std::string _temporary;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> commandLine(argv + 1, argv + argc);
  app::BotOptions bot;
  std::string botError;
  engine::AppArgs args;
  std::string usage = engine::AppArgs::Usage("pantrydash") + app::BotOptions::Usage();
  if (!bot.Extract(commandLine, botError)) {
    std::fprintf(stderr, "pantrydash: %s\n%s", botError.c_str(), usage.c_str());
    return 2;
  }
#if defined(PD_DEVELOPMENT_BUILD)
  // The developer switches (--record, --replay, --start-time).
  app::DevOptions dev;
  usage += app::DevOptions::Usage();
  if (!dev.Extract(commandLine, botError)) {
    std::fprintf(stderr, "pantrydash: %s\n%s", botError.c_str(), usage.c_str());
    return 2;
  }
#endif
  if (!args.Parse(commandLine)) {
    std::fprintf(stderr, "pantrydash: %s\n%s", args.Error().c_str(), usage.c_str());
    return 2;
  }
  if (args.Help()) {
    std::fputs(usage.c_str(), stdout);
    return 0;
  }
  if (args.Version()) {
    std::printf("Pantrydash %s\n", engine::Device::AppVersion().c_str());
    return 0;
  }
  if (auto data = args.DataDir()) engine::Paths::SetDataFolder(*data);

  try {
    std::optional<BotProfileFolder> botProfile;
    if (bot.mode) {
      botProfile.emplace();
      // Headless, a bot run starts on a fixed day: two runs play alike.
      if (args.Headless()) engine::Clock::UseVirtual(kBotStartDate, engine::TimeSpan::Zero());
    }
#if defined(PD_DEVELOPMENT_BUILD)
    // --start-time: a headless run starts on that moment (UTC, no local offset).
    if (dev.startTime && args.Headless()) engine::Clock::UseVirtual(*dev.startTime, engine::TimeSpan::Zero());
#endif
    // The platform, the frame loop and every engine system: rendering,
    // input, tweens, audio.
    engine::AppHost host(args);
    // Nobody watches a headless bot run: it draws only the frame a --screenshot asks for
    // (canvases are laid out every frame all the same, so its taps land).
    if (bot.mode && args.Headless()) host.Renderer().SetDrawOnlyForScreenshots(true);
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
#if defined(PD_DEVELOPMENT_BUILD)
    // The developer tools (nothing when the development flag is off): the
    // log's start, the recording to replay, the console on "Main".
    game::DevTools::ConsoleActivator::SetStartTime(engine::Clock::LocalNow());
    if (dev.replay) {
      std::optional<std::string> recording = engine::Files::ReadText(*dev.replay);
      if (!recording) {
        std::fprintf(stderr, "pantrydash: cannot read the recording %s\n", dev.replay->c_str());
        return 2;
      }
      game::DevTools::ConsoleActivator::SetPendingReplay(*recording);
    }
    game::DevTools::DevToolsModule::Load();
#endif

    // --tap: scene objects tapped at given times, as a finger would.
    engine::TapScript taps(host.GetLoop(), args.Taps());

    // The first scene: "Splash", or with --scene a sample of the shipped data shown on its own.
    int exitCode = 1;
    std::string first = args.Scene().value_or("Splash");
    if (engine::SceneLoader::Load(first) == nullptr) return 1;
    // --bot: the bot in a scene of its own, which the game's scene changes leave alone.
    std::optional<engine::Scene> botScene;
    game::IBotRun* botRun = nullptr;
    if (bot.mode) {
      botScene.emplace("Bot");
      botRun = game::BotModes::Add(*bot.mode, *botScene->CreateGameObject("PlayBot"));
      if (botRun == nullptr) return 1;
      botRun->SetReportFile(bot.report.value_or(""));
      botRun->SetQuitWhenDone(true);
    }
    exitCode = host.Run(args.Frames());
    if (botRun != nullptr) {
      botRun->EndNow();
      if (exitCode == 0) exitCode = botRun->ExitCode();
    }
#if defined(PD_DEVELOPMENT_BUILD)
    if (dev.record && !game::DevTools::DevToolsModule::SaveAllLogs(*dev.record) && exitCode == 0) exitCode = 1;
#endif
    engine::SceneLoader::UnloadAll();  // the scenes close first: OnDisable / OnDestroy of every object
    botScene.reset();
    return exitCode;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pantrydash: %s\n", e.what());
    return 1;
  }
}

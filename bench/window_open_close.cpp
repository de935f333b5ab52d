// Opening and closing the exit popup at time scale 100, the play bot's speed,
// with its template held by the template service: the registry look-up, the
// template check, the copy taken from the released ones, the show, the open
// and close sounds, the dimmer moves and the close completing inside the
// call. A pair should stay under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Injector.h"
#include "Main/Core/TaskScheduler.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LocalizationManager/ISessionCountProvider.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PrefabManager/AsyncAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceLoader.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Start/StartComponents.h"
#include "Main/UI/GameView.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundleLoader.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Net/HttpClient.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"

namespace {

class OneSession : public game::ISessionCountProvider {
 public:
  int SessionsCount() const override { return 1; }
};

// The benchmark library may call this several times with a growing iteration count, so each call
// builds everything anew: the log is reset at the start, and the paths, screen and folder are put
// back at the end.
void BM_ExitPopupOpenAndCloseAtTimeScale100(benchmark::State& state) {
  engine::Console::SetPrintEnabled(false);
  game::Log::ResetForTests();
  game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
  engine::Screen::SetResolution(1280, 720, false);
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  const std::filesystem::path persistent =
      std::filesystem::temp_directory_path() / ("pd_bench_windows_" + std::to_string(::getpid()));
  std::filesystem::create_directories(persistent);
  engine::Paths::SetPersistentFolder(persistent.string());
  game::RegisterStartComponents();
  {
    // The enclosing block ends the lives of the loop, the cache and the managers before the paths
    // are reset and the folder is deleted.
    engine::Loop loop(engine::LoopClock::Virtual);
    if (engine::SceneLoader::Load("Main") == nullptr) {
      state.SkipWithError("the Main scene did not load");
      return;
    }
    // The scene's views only: the game does not start.
    engine::GameObject::Find("/Controller")->GetComponent<game::GameStartBehaviour>()->SetEnabled(false);
    // A plain pointer into the loaded scene: the scene must stay loaded until the context and the
    // window manager are done with it.
    auto* gameView = engine::GameObject::Find("/Controller")->GetComponent<game::GameView>();
    // Client, cache and loader are declared in the order they lean on each other, the loader
    // taking the first two and the bundle service the loader's address, so destruction in reverse
    // order does not leave one without what it uses.
    engine::HttpClient client{engine::HttpClientOptions{}};
    engine::BundleCache cache((persistent / "BundleCache").string());
    engine::BundleLoader bundleLoader(client, cache, PD_TEST_DATA_DIR);
    auto bundles = std::make_shared<game::AsyncResourceFromBundleLoader>(&bundleLoader);
    auto prefabs = std::make_shared<game::PrefabManager>();
    auto audio = std::make_shared<game::AudioManager>();
    auto input = std::make_shared<game::InputManager>();
    auto windows = std::make_shared<game::WindowManager>();
    game::Context context;
    context.Install(std::make_shared<game::Injector>(context), std::make_shared<game::TaskScheduler>(),
                    std::make_shared<game::ActionManager>(), std::make_shared<game::AsyncResourceLoader>(),
                    bundles, std::make_shared<game::PrefabPathProvider>(), prefabs,
                    std::make_shared<game::Timer>(), std::make_shared<game::DataManager>(),
                    std::make_shared<game::GameStateManager>(), std::make_shared<game::LocalizationManager>(),
                    *gameView, audio, input, windows);
    context.InstallByType<game::IAssetBundleLoader>(bundles);
    context.InstallByType<game::ISocialAvatarLoader>(std::make_shared<game::AsyncAvatarLoader>(&client));
    context.InstallByType<game::IBotAvatarLoader>(std::make_shared<game::AsyncBotAvatarLoader>(&client));
    context.InstallByType<game::ISessionCountProvider>(std::make_shared<OneSession>());
    context.InstallByType<game::IWindowInputState>(windows);
    // Comes after the last registration and before the first Initialize, so that the services are
    // all in place when they start.
    context.ApplyInstall();
    prefabs->Initialize();
    // The manifest is an empty JSON array, so it lists no bundles.
    bundles->InitializeWithManifest("[]");
    audio->Initialize();
    windows->Initialize(gameView);
    // One frame at normal speed before the scale goes up; at scale 100 the same 1/60 s would count
    // as about 1.67 s of game time.
    loop.StepFrame(1 / 60.0);
    engine::Time::SetTimeScale(100.0f);

    int closes = 0;
    // Counts closes as they are announced, which is how the check after the loop tells a finished
    // close from one merely requested.
    windows->WINDOW_POPUP_CLOSE.Add(game::Callback<game::WindowPopUp>([&](game::WindowPopUp) { ++closes; }));
    // No frame is stepped between the two calls, so work that waits for a later frame cannot
    // finish inside a pair.
    for (auto _ : state) {
      windows->Open(game::WindowPopUp::ExitPopup);
      windows->Close(game::WindowPopUp::ExitPopup);
    }
    // One close per round is expected: 1000 rounds must give 1000 announcements, and 999 would
    // mean a pair whose cost was only partly measured.
    if (closes != static_cast<int>(state.iterations()))
      state.SkipWithError("a close did not complete in the call");
    engine::Time::SetTimeScale(1.0f);
    // Disposed before the scene is unloaded, because the context and the window manager were given
    // the scene's game view.
    context.Dispose();
    engine::SceneLoader::UnloadAll();
  }
  engine::Paths::Reset();
  engine::Screen::Reset();
  std::error_code ignored;
  std::filesystem::remove_all(persistent, ignored);
}
BENCHMARK(BM_ExitPopupOpenAndCloseAtTimeScale100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// A frame of the effects at their busiest: 40 currency icons flying to the
// HUD counters with their trails on, and 20 particle bursts, on the "Main"
// scene's views with the effect service and its module (no drawing: the
// render benchmarks measure that). Each timed iteration is one frame in the
// middle of the flight; every 30 frames the flight starts over, untimed. A
// frame should stay under 1 ms and make no heap allocation.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Injector.h"
#include "Main/Core/ModuleGameState.h"
#include "Main/Core/TaskScheduler.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/ShopUpgradeEffect.h"
#include "Main/Managers/EffectManager/EffectsModule.h"
#include "Main/Managers/EffectManager/EffectsView.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/PrefabManager/AsyncAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceLoader.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Start/StartComponents.h"
#include "Main/UI/GameView.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundleLoader.h"
#include "engine/Core/Console.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Paths.h"
#include "engine/Net/HttpClient.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"

namespace {

using game::EntityType;

// Passes the entities through unchanged, so the granted kinds and amounts reach the effects
// exactly as listed. One object answers both interfaces and is installed under both.
class CoinsAsTheyAre : public game::ICoinsConverter, public game::ICurrentCoinsProvider {
 public:
  EntityType GetCurrentCoinsType() const override { return EntityType::CoinsUSA; }
  EntityList ConvertCoinsToCurrentMoney(const EntityList& entities) const override { return entities; }
};

// A state without modules. Switching to it at the end takes the game out of EffectsState while the
// context still exists.
class QuietState : public game::ModuleGameState {
 public:
  void Initialize() override {}
};

// Runs the effects module on the game view's EffectsView. What Initialize adds, Dispose takes down
// again through DisposeLevelModules.
class EffectsState : public game::ModuleGameState {
 public:
  void Initialize() override { AddModule<game::EffectsModule, game::EffectsView>(GetGameView()); }
  void Dispose() override { DisposeLevelModules(); }
};

// Builds a context by hand around the loaded scene, enters EffectsState, warms up with two flights
// and then times single frames. Time and allocations are both taken around the frame alone;
// restarting the flight is left out of both.
void BM_EffectsFrame40IconsAnd20Bursts(benchmark::State& state) {
  engine::Console::SetPrintEnabled(false);
  // The log keeps global state, so it is cleared before the channels are set up on the engine
  // console.
  game::Log::ResetForTests();
  game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
  engine::Screen::SetResolution(1280, 720, false);
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  // The process id in the name keeps benchmark processes running at the same time out of one
  // another's folder.
  const std::filesystem::path persistent =
      std::filesystem::temp_directory_path() / ("pd_bench_effects_" + std::to_string(::getpid()));
  std::filesystem::create_directories(persistent);
  engine::Paths::SetPersistentFolder(persistent.string());
  // Has to come before the scene load: GameStartBehaviour and GameView are looked up on the loaded
  // scene's Controller object.
  game::RegisterStartComponents();
  {
    // The inner block makes the loop, the services and the context go away before the paths are
    // reset and the folder is deleted below.
    engine::Loop loop(engine::LoopClock::Virtual);
    // Kept in a variable until the end of the block, so the tweens stay attached to the loop while
    // frames are stepped.
    auto tweenHooks = engine::Tweens::AttachToLoop(loop);
    if (engine::SceneLoader::Load("Main") == nullptr) {
      state.SkipWithError("the Main scene did not load");
      return;
    }
    // Switched off before the first frame is stepped, so the regular start does not run beside the
    // context built here.
    engine::GameObject::Find("/Controller")->GetComponent<game::GameStartBehaviour>()->SetEnabled(false);
    auto* gameView = engine::GameObject::Find("/Controller")->GetComponent<game::GameView>();
    gameView->SwitchToViewState(game::GameViewType::Game);
    // The client, cache and loader are plain locals that the services below receive by reference
    // or pointer. They are declared first so that they are destroyed last.
    engine::HttpClient client{engine::HttpClientOptions{}};
    engine::BundleCache cache((persistent / "BundleCache").string());
    engine::BundleLoader bundleLoader(client, cache, PD_TEST_DATA_DIR);
    auto bundles = std::make_shared<game::AsyncResourceFromBundleLoader>(&bundleLoader);
    auto prefabs = std::make_shared<game::PrefabManager>();
    auto timer = std::make_shared<game::Timer>();
    auto states = std::make_shared<game::GameStateManager>();
    auto effects = std::make_shared<game::EffectManager>();
    auto links = std::make_shared<game::UILinkManager>();
    auto input = std::make_shared<game::InputManager>();
    // The services held in named variables are the ones used again below; the others are created
    // directly in the Install call.
    auto coins = std::make_shared<CoinsAsTheyAre>();
    game::Context context;
    context.Install(std::make_shared<game::Injector>(context), std::make_shared<game::TaskScheduler>(),
                    std::make_shared<game::ActionManager>(), std::make_shared<game::AsyncResourceLoader>(),
                    bundles, std::make_shared<game::PrefabPathProvider>(), prefabs, timer,
                    std::make_shared<game::DataManager>(), states, *gameView, input, effects, links,
                    std::make_shared<game::AudioManager>(), std::make_shared<game::SpriteManager>(),
                    std::make_shared<game::ImageOverrideSpinnerManager>(),
                    std::make_shared<game::StorageManager>(), std::make_shared<game::PerformanceManager>());
    // The same bundle loader object as in the Install call, now also reachable by its interface.
    context.InstallByType<game::IAssetBundleLoader>(bundles);
    context.InstallByType<game::ISocialAvatarLoader>(std::make_shared<game::AsyncAvatarLoader>(&client));
    context.InstallByType<game::IBotAvatarLoader>(std::make_shared<game::AsyncBotAvatarLoader>(&client));
    context.InstallByType<game::ICoinsConverter>(coins);
    context.InstallByType<game::ICurrentCoinsProvider>(coins);
    // Comes after the last registration and before the Initialize calls, which need the services
    // wired together.
    context.ApplyInstall();
    prefabs->Initialize();
    // An empty JSON array: the manifest lists no bundles.
    bundles->InitializeWithManifest("[]");
    input->Initialize();
    // One game frame: the engine loop first, then the timer's frame and late-frame callbacks. The
    // timer is driven by hand, so stepping the loop alone would leave out the work hung on it.
    auto frame = [&] {
      loop.StepFrame(1 / 60.0);
      timer->OnFrame();
      timer->OnLateFrame();
    };
    frame();
    // Brings the canvas layout up to date before the counters are added under the HUD layer.
    engine::Canvas::ForceUpdateCanvases();
    engine::Transform* huds = engine::GameObject::Find("/CanvasUI/HudsLayer")->GetTransform();
    // Creates a 96 by 96 rect under the HUD layer and links it to the kind, which gives the flying
    // icons a place to go. The five calls below put the rects in one row, 280 apart, from x = -560
    // to 560.
    auto counter = [&](EntityType kind, engine::Vector2 at) {
      auto* rect = engine::GameObject::CreateWithRect(engine::EnumName(kind), huds)->GetRectTransform();
      rect->SetSizeDelta({96, 96});
      rect->SetAnchoredPosition(at);
      links->LinkCurrencyRect(kind, *rect);
    };
    counter(EntityType::CoinsUSA, {-560, 290});
    counter(EntityType::Gems, {560, 290});
    counter(EntityType::Dice, {0, 290});
    counter(EntityType::FoodRushDishes, {-280, 290});
    counter(EntityType::None, {280, 290});
    // Entered once the context is applied and the counters are linked, so the effects module
    // starts with both in place.
    states->SwitchToState(std::make_shared<EffectsState>());

    // 10 coins, 10 gems, 5 dice, 5 dishes, 5 bank gems and 5 single icons: 40.
    const std::vector<std::shared_ptr<game::Entity>> grant = {
        std::make_shared<game::Entity>(EntityType::CoinsUSA, 800),
        std::make_shared<game::Entity>(EntityType::Gems, 12),
        std::make_shared<game::Entity>(EntityType::Dice, 5),
        std::make_shared<game::Entity>(EntityType::FoodRushDishes, 5),
        std::make_shared<game::Entity>(EntityType::GemsBankGems, 5),
        std::make_shared<game::Entity>(EntityType::Life, 1),
        std::make_shared<game::Entity>(EntityType::UnlimitedLives, 1),
        std::make_shared<game::Entity>(EntityType::FoodRushCustomers, 1),
        std::make_shared<game::Entity>(EntityType::NoAds, 1),
        std::make_shared<game::Entity>(EntityType::SecondChance, 1)};
    std::vector<engine::Vector3> bursts;
    // A grid of 5 columns and 4 rows, x from -6 to 6 in steps of 3 and y from -3 to 3 in steps of
    // 2. For example, i = 7 is column 2, row 1, and lands at (0, -1).
    for (int i = 0; i < 20; ++i)
      bursts.push_back({static_cast<float>(i % 5) * 3.0f - 6.0f, static_cast<float>(i / 5) * 2.0f - 3.0f, 0});
    // Kills what is still running first, so that flights do not pile up and the load is the same
    // after each restart. The 12 frames then move the flight on by 0.2 s.
    auto restart = [&] {
      effects->FireKillAllEffects();
      effects->FireCurrencyFlyToHud(grant, true);
      for (const engine::Vector3& at : bursts) effects->ShowEffect<game::ShopUpgradeEffect>({at});
      for (int i = 0; i < 12; ++i) frame();  // the icons are all on their way
    };
    // Warm the pools and the tween capacity with two whole runs.
    for (int run = 0; run < 2; ++run) {
      // A warm run is 12 + 60 = 72 frames, longer than the 12 + 30 of a measured flight, so the
      // pools have already seen the stretch that is timed.
      restart();
      for (int i = 0; i < 60; ++i) frame();
    }
    // Starts the flight that the first timed frames belong to.
    restart();
    long long allocations = 0;
    int frames = 0;
    for (auto _ : state) {
      // Read right around the frame, so allocations made by restart() do not reach the sum.
      const long long before = bench::ThreadAllocations();
      frame();
      allocations += bench::ThreadAllocations() - before;
      // After 30 timed frames the flight begins again with the clock paused. The timed frames are
      // therefore frames 13 to 42 of a flight, about 0.2 s to 0.7 s after its start.
      if (++frames % 30 == 0) {
        state.PauseTiming();
        restart();
        state.ResumeTiming();
      }
    }
    // The number of effects at the moment the run stops. If the frame total is a multiple of 30,
    // that is just after a restart.
    state.counters["effects"] = static_cast<double>(effects->EffectsCount());
    state.counters["allocations_per_frame"] =
        frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    // The order matters: leave EffectsState, then dispose the context, then unload the scene whose
    // game view both were using.
    states->SwitchToState(std::make_shared<QuietState>());
    context.Dispose();
    engine::SceneLoader::UnloadAll();
  }
  // Data folder, persistent folder and resolution are process-wide settings, so they are put back
  // for whatever runs next.
  engine::Paths::Reset();
  engine::Screen::Reset();
  // The overload with an error code does not throw on a file system error, so a failed clean-up
  // cannot end the benchmark.
  std::error_code ignored;
  std::filesystem::remove_all(persistent, ignored);
}
BENCHMARK(BM_EffectsFrame40IconsAnd20Bursts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// One fixed step of a running level on the shipped fast-food scene: four
// seated customers watching their patience and four open order bubbles of
// three dishes each, every bubble redrawn (timer fill and colour, warning,
// like, dish icon keys). Target: under 20 us a step and no heap allocation
// per step (allocs_per_step must read 0).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Core/TaskScheduler.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/CustomerManager/CustomerManager.h"
#include "Main/Managers/PrefabManager/AsyncAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceLoader.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/UI/GameView.h"
#include "Main/UI/PresentationComponents.h"
#include "Restaurant/Level/Client/ClientModule.h"
#include "Restaurant/Level/LevelView.h"
#include "Restaurant/Level/Order/OrdersModule.h"
#include "Restaurant/Level/RestaurantComponents.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundleLoader.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Net/HttpClient.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace game {
// The start object, whose routine runner runs the loads.
class GameStartBehaviour : public BehaviourComponent {};
}  // namespace game

namespace {

// The shipped fast-food level with four customers seated at once, nobody
// walking in and patience that outlasts the measurement.
class Level {
 public:
  Level() {
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(false);
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    engine::Screen::SetResolution(1280, 720, false);
    game::RegisterPresentationComponents();
    game::RegisterRestaurantComponents();
    for (game::RemoteConfig part : game::ConfigRanges::Parts()) _config.LoadOffline(part);

    _start = engine::GameObject::Create("GameStart")->AddComponent<game::GameStartBehaviour>();
    _cache = std::make_unique<engine::BundleCache>(
        (std::filesystem::temp_directory_path() / ("pd_bench_level_" + std::to_string(::getpid()))).string());
    _loader = std::make_unique<engine::BundleLoader>(_client, *_cache, PD_TEST_DATA_DIR);
    auto bundles = std::make_shared<game::AsyncResourceFromBundleLoader>(_loader.get());
    _context.Install(std::make_shared<game::Injector>(_context), std::make_shared<game::TaskScheduler>(),
                     std::make_shared<game::ActionManager>(), *_start,
                     std::make_shared<game::AsyncResourceLoader>(), bundles,
                     std::make_shared<game::PrefabPathProvider>(), _prefabs, _timer, _customers,
                     std::make_shared<game::ShopManager>());
    _context.InstallByType<game::IAssetBundleLoader>(bundles);
    _context.InstallByType<game::ISocialAvatarLoader>(std::make_shared<game::AsyncAvatarLoader>(&_client));
    _context.InstallByType<game::IBotAvatarLoader>(std::make_shared<game::AsyncBotAvatarLoader>(&_client));
    _context.InstallByType<game::AudioManager>(std::make_shared<game::AudioManager>());
    _context.Install(_config);
    engine::SceneLoader::Load("Main");
    _context.Install(*engine::GameObject::Find("/Controller")->GetComponent<game::GameView>());
    _context.ApplyInstall();
    _prefabs->Initialize();
    _customers->Initialize(&_config);

    game::LevelInfo level = _config.GetLevel(0);
    level.Type = game::RestaurantType::FastFood;
    level.WaitingFailTime = 100000;
    level.LevelStartCustomerTimer = 100000;
    const game::DishInfo dishes[] = {
        {"FF_ChickenSauce", {game::Ingredient::FastFoodChicken, game::Ingredient::FastFoodTomatoSauce}},
        {"FF_Juice", {game::Ingredient::FastFoodJuice}},
        {"FF_Potatoes", {game::Ingredient::FastFoodBakedPotatoes}}};
    level.Customers = {game::CustomerRestaurantInfo{1, 1, {dishes[0], dishes[1], dishes[2]}}};
    hub = std::make_shared<game::GameManager>(level, _config, _context.Get<game::AudioManager>(),
                                              game::DDAValuesModel{});
    hub->Model().BundleName = "FastFood";
    hub->Model().ImmediateShowClientsCount = 4;
    _context.Install(hub);

    _scene = _prefabs->Get("FastFood", true, game::PrefabPriority::Normal);
    engine::GameObject* root = _scene->Instantiate(nullptr);
    auto* view = root->GetTransform()->Find("Level")->GetGameObject()->GetComponent<game::LevelView>();
    _context.Install(*view);
    view->GetGameObject()->SetActive(true);
    for (auto module : {std::shared_ptr<game::Module<>>(std::make_shared<game::OrdersModule>()),
                        std::shared_ptr<game::Module<>>(std::make_shared<game::ClientModule>())}) {
      _context.Get<game::Injector>()->Inject(module.get());
      module->Initialize();
      _modules.push_back(module);
    }
    _loop.StepFrame(1 / 60.0);
  }
  ~Level() {
    for (const auto& module : _modules) module->Dispose();
    _context.Dispose();
    engine::SceneLoader::UnloadAll();
    engine::Paths::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(
        std::filesystem::temp_directory_path() / ("pd_bench_level_" + std::to_string(::getpid())), ignored);
  }

  void FixedStep() { _timer->OnFixedStep(); }

  std::shared_ptr<game::GameManager> hub;

 private:
  engine::Loop _loop{engine::LoopClock::Virtual};
  engine::Scene _bench{"Bench"};
  engine::HttpClient _client{engine::HttpClientOptions{}};
  std::unique_ptr<engine::BundleCache> _cache;
  std::unique_ptr<engine::BundleLoader> _loader;
  game::GameStartBehaviour* _start = nullptr;
  game::GameConfig _config;
  std::shared_ptr<game::PrefabManager> _prefabs = std::make_shared<game::PrefabManager>();
  std::shared_ptr<game::Timer> _timer = std::make_shared<game::Timer>();
  std::shared_ptr<game::CustomerManager> _customers = std::make_shared<game::CustomerManager>();
  std::shared_ptr<game::PrefabResult> _scene;
  std::vector<std::shared_ptr<game::Module<>>> _modules;
  game::Context _context;
};

void BM_LevelFixedStepWithFourBubbles(benchmark::State& state) {
  Level level;
  if (level.hub->Orders().Count() != 4) state.SkipWithError("four orders did not open");
  // One step first: the bubbles have drawn once.
  level.FixedStep();
  // The engine's worker threads (resource reads, the download client) keep
  // their own schedule: only this thread's allocations count.
  const long long before = bench::ThreadAllocations();
  long long steps = 0;
  for (auto _ : state) {
    level.FixedStep();
    ++steps;
  }
  state.counters["allocs_per_step"] =
      steps > 0 ? static_cast<double>(bench::ThreadAllocations() - before) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_LevelFixedStepWithFourBubbles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// A view template out of a loaded shipped bundle against the same template
// out of the shipped resources: a synchronous request, one copy handed out
// and given back, and the clean-up of a state change, so each round loads
// and parses the template anew. The bundle round should stay within twice
// the resources round.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "LogLib/Log.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Core/TaskScheduler.h"
#include "Main/Managers/PrefabManager/AsyncAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceLoader.h"
#include "Main/Managers/PrefabManager/BundleData.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "Main/Start/GameStartBehaviour.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundleLoader.h"
#include "engine/Bundles/BundlePacker.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Net/HttpClient.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kTemplate = "Samples/RenderSample";

// The template service with its loaders, and a shipped bundle holding a copy
// of the template (and a keeper whose copy holds the bundle loaded).
class Bench {
 public:
  Bench() {
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(false);
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    _raw = fs::temp_directory_path() / ("pd_bench_bundle_" + std::to_string(::getpid()));
    fs::remove_all(_raw);
    fs::create_directories(_raw / "src" / "Samples");
    fs::copy_file(std::string(PD_TEST_DATA_DIR) + "/" + kTemplate + ".json",
                  _raw / "src" / (std::string(kTemplate) + ".json"));
    engine::Files::WriteAtomic((_raw / "src" / "Samples" / "Keeper.json").string(),
                               std::string(R"({"template": 1, "root": {"name": "Keeper"}})"));
    std::string error;
    auto packed = engine::BundlePacker::Pack((_raw / "src").string(), "bench", "Bench", 1, true, &error);
    engine::Files::WriteAtomic((_raw / "Bundles" / game::BundleData::GetFullPath("bench")).string(),
                               packed->bytes);
    _manifest = nlohmann::json::array({packed->entry.ToJson()}).dump();

    _cache = std::make_unique<engine::BundleCache>((_raw / "cache").string());
    _loader = std::make_unique<engine::BundleLoader>(_client, *_cache, _raw.string());
    // The start object, whose routine runner runs the loads (disabled: no start sequence).
    _start = engine::GameObject::Create("GameStart")->AddComponent<game::GameStartBehaviour>();
    _start->SetEnabled(false);
    _bundles = std::make_shared<game::AsyncResourceFromBundleLoader>(_loader.get());
    auto social = std::make_shared<game::AsyncAvatarLoader>(&_client);
    auto bots = std::make_shared<game::AsyncBotAvatarLoader>(&_client);
    _context.Install(std::make_shared<game::Injector>(_context), std::make_shared<game::TaskScheduler>(),
                     std::make_shared<game::ActionManager>(), *_start,
                     std::make_shared<game::AsyncResourceLoader>(), _bundles,
                     std::make_shared<game::PrefabPathProvider>(), prefabs);
    _context.InstallByType<game::IAssetBundleLoader>(_bundles);
    _context.InstallByType<game::ISocialAvatarLoader>(social);
    _context.InstallByType<game::IBotAvatarLoader>(bots);
    _context.ApplyInstall();
    prefabs->Initialize();
  }
  ~Bench() {
    _context.Dispose();
    std::error_code ignored;
    fs::remove_all(_raw, ignored);
    engine::Paths::Reset();
  }

  // Templates from the shipped resources only.
  void UseResources() { _bundles->InitializeWithManifest("[]"); }
  // Templates from the bundle, loaded and held by the keeper's copy.
  bool UseBundle() {
    _bundles->InitializeWithManifest(_manifest);
    auto keeper = prefabs->Get("Samples/Keeper", false, game::PrefabPriority::Normal);
    for (int frame = 0; frame < 30 && keeper->IsLoading; ++frame) _loop.StepFrame(1 / 60.0);
    return keeper->IsCompleted && keeper->Instantiate(nullptr) != nullptr;
  }

  bool Round() {
    auto result = prefabs->Get(kTemplate, true, game::PrefabPriority::Normal);
    engine::GameObject* copy = result->Instantiate(nullptr);
    if (copy == nullptr) return false;
    result->Destroy(copy);
    prefabs->CollectAndUnloadUnusedAssets();
    return true;
  }

  std::shared_ptr<game::PrefabManager> prefabs = std::make_shared<game::PrefabManager>();

 private:
  engine::Loop _loop{engine::LoopClock::Virtual};
  engine::Scene _scene{"Bench"};
  engine::HttpClient _client{engine::HttpClientOptions{}};
  fs::path _raw;
  std::string _manifest;
  std::unique_ptr<engine::BundleCache> _cache;
  std::unique_ptr<engine::BundleLoader> _loader;
  game::GameStartBehaviour* _start = nullptr;
  std::shared_ptr<game::AsyncResourceFromBundleLoader> _bundles;
  game::Context _context;
};

void BM_TemplateFromShippedResources(benchmark::State& state) {
  Bench bench;
  bench.UseResources();
  for (auto _ : state) {
    if (!bench.Round()) state.SkipWithError("the template did not load from the resources");
  }
}
BENCHMARK(BM_TemplateFromShippedResources)->Unit(benchmark::kMicrosecond);

void BM_TemplateFromLoadedShippedBundle(benchmark::State& state) {
  Bench bench;
  if (!bench.UseBundle()) state.SkipWithError("the shipped bundle did not load");
  for (auto _ : state) {
    if (!bench.Round()) state.SkipWithError("the template did not load from the bundle");
  }
}
BENCHMARK(BM_TemplateFromLoadedShippedBundle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

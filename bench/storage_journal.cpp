// Journalling a grant, which writes the profile file at once.
//   BM_BeginTransaction   one reward into the journal of a full sample
//                         profile (every kind in the inventory, a long
//                         journal, all levels won, every kitchen item
//                         upgraded, the other named slots 2 KB each) and the
//                         immediate write; target below 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/Data/SlotJson.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/UI/Shop/ShopItemModel.h"
#include "engine/Core/Console.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Paths.h"

namespace {

// 2048 - 16 leaves 2032 letters of payload, so that with the field name, quotes and braces around
// it a slot comes to about 2 KB.
struct Filler {
  std::string Payload = std::string(2048 - 16, 'a');
  PD_JSON_FIELDS(Payload)
};

class Coins : public game::ICurrentCoinsProvider {
 public:
  game::EntityType GetCurrentCoinsType() const override { return game::EntityType::CoinsUSA; }
};

// The process id in the name keeps benchmarks running side by side out of each other's files. The
// destructor takes the error_code form of remove_all because an exception leaving a destructor
// would end the program.
struct BenchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("pd_bench_journal_" + std::to_string(::getpid()));
  BenchFolder() { std::filesystem::create_directories(path); }
  ~BenchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
};

void BM_BeginTransaction(benchmark::State& state) {
  // Declared first and so destroyed last: the folder stays until the managers that write into it
  // are gone.
  const BenchFolder folder;
  engine::Console::SetPrintEnabled(false);
  engine::Paths::SetPersistentFolder(folder.path.string());
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  // Every Initialize below except the data manager's takes the address of this object, so it is
  // declared ahead of the managers and outlives them.
  game::GameConfig config;
  for (auto part : game::ConfigRanges::Parts()) {
    if (!config.LoadOffline(part)) state.SkipWithError("the shipped configuration does not load");
  }

  auto context = std::make_shared<game::Context>();
  auto data = std::make_shared<game::DataManager>();
  auto user = std::make_shared<game::UserManager>();
  auto lives = std::make_shared<game::LivesManager>();
  auto store = std::make_shared<game::ExtendedStorageManager>();
  auto shop = std::make_shared<game::ShopManager>();
  context->Install(std::make_shared<game::Injector>(*context), data,
                   std::make_shared<game::GameStateManager>(), std::make_shared<game::LocalizationManager>(),
                   user, lives, store, shop);
  // The same object also goes in under its base type, so that a look-up for either type reaches
  // one store and one journal.
  context->InstallByType<game::StorageManager>(store);
  context->InstallByType<game::ICurrentCoinsProvider>(std::make_shared<Coins>());
  auto* injector = context->Get<game::Injector>();
  for (game::IInjectable* service :
       {static_cast<game::IInjectable*>(user.get()), static_cast<game::IInjectable*>(lives.get()),
        static_cast<game::IInjectable*>(store.get()), static_cast<game::IInjectable*>(shop.get())}) {
    injector->InjectObject(*service);
  }
  data->Initialize();
  // Every named slot gets a filler before the managers start, so the slots they do not write
  // themselves still add their 2 KB to the file.
  for (auto type : engine::EnumValues<game::DataType>()) data->Save(type, Filler{});
  user->Initialize(&config);
  store->Initialize(&config);
  lives->Initialize(&config);
  shop->Initialize(&config);
  for (int i = 0; i < config.LevelsCount(); ++i) user->AddCompletedSubLevel(i);
  for (auto type : engine::EnumValues<game::EntityType>()) store->AddEntity(game::Entity(type, 1234));
  game::StorageManager::EntityList journal;
  for (int i = 0; i < 20; ++i)
    journal.push_back(std::make_shared<game::Entity>(game::EntityType::CoinsUSA, 150));
  // This list is not reverted in the rounds, so the journal under test already holds its 20
  // entries of 150 coins.
  store->BeginTransaction(journal);
  for (const auto& item : config.ShopUpgrades()) {
    game::ShopItemModel model(item, 0);
    shop->UpgradeItem(model);
  }
  lives->Spend();

  const game::StorageManager::EntityList reward = {std::make_shared<game::Entity>(game::EntityType::Gems, 5)};
  for (auto _ : state) {
    // Only this call is timed. The revert runs with the clock stopped and takes the reward out
    // again, so the journal does not grow by an entry a round and late rounds write as much as
    // early ones.
    store->BeginTransaction(reward);
    state.PauseTiming();
    store->RevertTransaction(reward);
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(game::DataManager::FilePath()));
  context->Dispose();
}
BENCHMARK(BM_BeginTransaction)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

/*
 * Builds a level without the game's own start sequence and lets a benchmark drive it tick by tick.
 * The constructor loads the offline config, fills a context with services, opens the "Main" scene
 * for its views, then makes the hub, the level's scene and its modules, and steps the loop once.
 * From then on Frame() and FixedStep() drive the shared timer directly. ChooseEveryBooster() adds
 * more modules and starts the count in served; ServeEveryDrinkStationDish() works the simple
 * orders down. The methods reach orders and kitchens through the hub, and the destructor takes the
 * modules, the context and the scenes apart in that order.
 */
#pragma once
// The shipped fast-food level (or another kind) running on its own for the
// benchmarks: the "Main" scene's views with the game's start object switched
// off, the level's scene with four customers seated at once, nobody walking
// in and patience that outlasts the measurement; with the kitchen, every
// pan cooking and every machine running.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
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
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/PrefabManager/AsyncAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceLoader.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Start/StartComponents.h"
#include "Main/UI/GameView.h"
#include "Main/UI/PresentationComponents.h"
#include "Main/UI/Shop/ShopItemModel.h"
#include "Restaurant/Level/Client/ClientModule.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/LevelView.h"
#include "Restaurant/Level/Modules/Boosters/BurnProoferModule.h"
#include "Restaurant/Level/Modules/Boosters/BurnProoferTemporaryModule.h"
#include "Restaurant/Level/Modules/Boosters/DoubleCoinsModule.h"
#include "Restaurant/Level/Modules/Boosters/EasyComboModule.h"
#include "Restaurant/Level/Modules/Boosters/EasyComboTemporaryModule.h"
#include "Restaurant/Level/Modules/Boosters/HelpingHandModule.h"
#include "Restaurant/Level/Modules/Boosters/HelpingHandTemporaryModule.h"
#include "Restaurant/Level/Modules/Boosters/InstantCookModule.h"
#include "Restaurant/Level/Modules/Boosters/InstantCookTemporaryModule.h"
#include "Restaurant/Level/Modules/Effects/RecycleModule.h"
#include "Restaurant/Level/Modules/Effects/TapEffectRestaurantModule.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Level/Order/OrdersModule.h"
#include "Restaurant/Level/RestaurantComponents.h"
#include "Restaurant/Managers/GameManager.h"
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
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace bench {

// The object whose routine runner runs the loads.
class BenchRoutineRunner : public game::BehaviourComponent {};

// The constructor changes state of the whole process: the log, console printing, the screen size,
// the data and persistent folders. The destructor resets only the folders and unloads the scenes,
// so console printing stays off after a Level is gone.
class Level {
 public:
  explicit Level(bool withKitchen = false, game::RestaurantType kind = game::RestaurantType::FastFood) {
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(false);
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    engine::Screen::SetResolution(1280, 720, false);
    game::RegisterPresentationComponents();
    game::RegisterRestaurantComponents();
    for (game::RemoteConfig part : game::ConfigRanges::Parts()) _config.LoadOffline(part);

    _start = engine::GameObject::Create("GameStart")->AddComponent<BenchRoutineRunner>();
    // The process id in the name keeps benchmark programs that run side by side apart; the
    // destructor builds the same name again to delete the folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pd_bench_level_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "persistent");
    // Set before the data and user managers are initialised below, so what they keep there stays
    // in the temporary folder.
    engine::Paths::SetPersistentFolder((folder / "persistent").string());
    _cache = std::make_unique<engine::BundleCache>(folder.string());
    _loader = std::make_unique<engine::BundleLoader>(_client, *_cache, PD_TEST_DATA_DIR);
    auto bundles = std::make_shared<game::AsyncResourceFromBundleLoader>(_loader.get());
    _context.Install(std::make_shared<game::Injector>(_context), std::make_shared<game::TaskScheduler>(),
                     std::make_shared<game::ActionManager>(), *_start,
                     std::make_shared<game::AsyncResourceLoader>(), bundles,
                     std::make_shared<game::PrefabPathProvider>(), _prefabs, _timer, _customers,
                     _data, std::make_shared<game::ApplicationEvents>(), std::make_shared<game::DateTimeManager>(),
                     _users, std::make_shared<game::ShopManager>(), std::make_shared<game::InputManager>(),
                     std::make_shared<game::UILinkManager>(), std::make_shared<game::SessionManager>(),
                     std::make_shared<game::EffectManager>());
    // The same loader object is installed a second time under its interface, so both entries share
    // one loader.
    _context.InstallByType<game::IAssetBundleLoader>(bundles);
    _context.InstallByType<game::ISocialAvatarLoader>(std::make_shared<game::AsyncAvatarLoader>(&_client));
    _context.InstallByType<game::IBotAvatarLoader>(std::make_shared<game::AsyncBotAvatarLoader>(&_client));
    _context.InstallByType<game::AudioManager>(std::make_shared<game::AudioManager>());
    _context.Install(_config);
    // The scene's views only: the game's own start object is switched off.
    game::RegisterStartComponents();
    engine::SceneLoader::Load("Main");
    engine::GameObject::Find("/Controller")->GetComponent<game::GameStartBehaviour>()->SetEnabled(false);
    _context.Install(*engine::GameObject::Find("/Controller")->GetComponent<game::GameView>());
    // The managers are initialised only after this, when the services, the config and the game
    // view are all in the context.
    _context.ApplyInstall();
    _prefabs->Initialize();
    _data->Initialize();
    _users->Initialize(&_config);
    _context.Get<game::ShopManager>()->Initialize(&_config);
    _customers->Initialize(&_config);

    // A copy of level 0: the changes below leave the loaded config as it is.
    game::LevelInfo level = _config.GetLevel(0);
    level.Type = kind;
    level.WaitingFailTime = 100000;
    level.LevelStartCustomerTimer = 100000;
    // Every kind but FastFood takes the second branch, which orders juice dishes whatever the
    // kind; a third kind needs dishes of its own here.
    if (kind == game::RestaurantType::FastFood) {
      const game::DishInfo dishes[] = {
          {"FF_ChickenSauce", {game::Ingredient::FastFoodChicken, game::Ingredient::FastFoodTomatoSauce}},
          {"FF_Juice", {game::Ingredient::FastFoodJuice}},
          {"FF_Potatoes", {game::Ingredient::FastFoodBakedPotatoes}}};
      // One customer entry carries all three dishes; the juice and the potatoes, with one
      // ingredient each, are those ServeEveryDrinkStationDish() picks out later.
      level.Customers = {game::CustomerRestaurantInfo{1, 1, {dishes[0], dishes[1], dishes[2]}}};
    } else {
      // Every item of the kind's shop at its top level: the largest amount of every tool.
      for (const auto& item : _config.ShopUpgrades()) {
        if (item.RestaurantType != kind) continue;
        game::ShopItemModel model(item, 0);
        // One call for each level, with a model that was made at level 0. This runs before the hub
        // and the tool modules exist, so they are built with the upgrades in place.
        for (int i = 0; i < game::ShopManager::kItemLevelMax; ++i)
          _context.Get<game::ShopManager>()->UpgradeItem(model);
      }
      // Three dishes from different stations in every bubble.
      const game::DishInfo dishes[] = {
          {"JU_StrawberryUmbrella",
           {game::Ingredient::JuicesStrawberry, game::Ingredient::JuicesStrawberryGlassUmbrella}},
          {"JU_Lemonade", {game::Ingredient::JuicesLemonade, game::Ingredient::JuicesLemonadeGlassDeco}},
          {"JU_Orange", {game::Ingredient::JuicesOrangeJuice}}};
      level.Customers = {game::CustomerRestaurantInfo{1, 1, {dishes[0], dishes[1], dishes[2]}}};
    }
    hub = std::make_shared<game::GameManager>(level, _config, _context.Get<game::AudioManager>(),
                                              game::DDAValuesModel{});
    // The enumerator's name serves as both the bundle's name and the prefab's name, so renaming an
    // enumerator changes what is loaded.
    const std::string scene = engine::EnumName(kind);
    hub->Model().BundleName = scene;
    hub->Model().ImmediateShowClientsCount = 4;
    // The injector works from the context, so the hub, and the view further down, must be
    // installed before any module of the level is injected.
    _context.Install(hub);

    // Instantiate() follows with no loop step between, so the prefab has to be ready when Get()
    // returns.
    _scene = _prefabs->Get(scene, true, game::PrefabPriority::Normal);
    engine::GameObject* root = _scene->Instantiate(nullptr);
    auto* view = root->GetTransform()->Find("Level")->GetGameObject()->GetComponent<game::LevelView>();
    _context.Install(*view);
    view->GetGameObject()->SetActive(true);
    // Each module is injected first, initialised next and then kept in _modules, since the
    // destructor disposes only what is in that list.
    for (auto module : {std::shared_ptr<game::Module<>>(std::make_shared<game::OrdersModule>()),
                        std::shared_ptr<game::Module<>>(std::make_shared<game::ClientModule>())}) {
      _context.Get<game::Injector>()->Inject(module.get());
      module->Initialize();
      _modules.push_back(module);
    }
    if (withKitchen) {
      for (const auto& module : game::ToolModuleTable::CreateModules(*view->GetGameObject(), *hub)) {
        _context.Get<game::Injector>()->Inject(module.get());
        module->Initialize();
        _modules.push_back(module);
      }
      // Every pan cooks and every machine runs for longer than the measurement.
      if (kind == game::RestaurantType::FastFood) {
        game::Kitchen& kitchen = hub->GetKitchen(game::KitchenType::Kitchen1);
        // Duration is written after AddFood(), so the value left in the slot is 1e6f whatever the
        // food set.
        for (const auto& slot : kitchen.Cookers) {
          slot->AddFood(game::Ingredient::FastFoodChicken);
          slot->Duration = 1e6f;
        }
        for (const auto& machine : kitchen.DrinkMakers) machine->Duration = 1e6f;
      } else {
        // Fired here for the other kinds only; on a fast-food level ChooseEveryBooster() fires it
        // once its modules are in place.
        hub->FireStartBarEnded();
        // Indexed by the station's number below, so Kitchen1 to Kitchen3 must have the values 0 to
        // 2: Kitchen2 then cooks the strawberry. A further station needs another entry here.
        const game::Ingredient cooked[] = {game::Ingredient::JuicesLemonade,
                                           game::Ingredient::JuicesStrawberry,
                                           game::Ingredient::JuicesLemonade};
        for (game::KitchenType station :
             {game::KitchenType::Kitchen1, game::KitchenType::Kitchen2, game::KitchenType::Kitchen3}) {
          game::Kitchen& kitchen = hub->GetKitchen(station);
          for (const auto& slot : kitchen.Cookers) {
            slot->AddFood(cooked[static_cast<int>(station)]);
            slot->Duration = 1e6f;
          }
          for (const auto& machine : kitchen.DrinkMakers) machine->Duration = 1e6f;
        }
      }
    }
    // The only step of the whole engine loop; later frames go through the timer alone, so the
    // loop's other work stays out of what Frame() costs.
    _loop.StepFrame(1 / 60.0);
  }
  ~Level() {
    // The modules go first, while the context and the scene objects they were given still exist.
    for (const auto& module : _modules) module->Dispose();
    _context.Dispose();
    engine::SceneLoader::UnloadAll();
    engine::Paths::Reset();
    // With an error code, remove_all reports a failed delete through it instead of throwing out of
    // the destructor; the folder is then simply left behind.
    std::error_code ignored;
    std::filesystem::remove_all(
        std::filesystem::temp_directory_path() / ("pd_bench_level_" + std::to_string(::getpid())), ignored);
  }

  void FixedStep() { _timer->OnFixedStep(); }
  // One frame of the level's own work: the frame tick, one fixed step, the late tick.
  void Frame() {
    _timer->OnFrame();
    _timer->OnFixedStep();
    _timer->OnLateFrame();
  }

  // The booster and tap-effect modules of a level, every booster chosen and
  // selected as the level start does; a plate of salad nobody orders on
  // every plate, so the helping hand looks at each plate every frame.
  void ChooseEveryBooster() {
    // Eleven modules: two for effects and nine for boosters, one for each entry of kEvery. They
    // are initialised before the hub fires its events below, so they are there to hear them. Call
    // this once, on a fast-food level with its kitchen: a second call would add all eleven again.
    for (auto module : std::vector<std::shared_ptr<game::Module<>>>{
             std::make_shared<game::TapEffectRestaurantModule>(), std::make_shared<game::RecycleModule>(),
             std::make_shared<game::BurnProoferModule>(), std::make_shared<game::DoubleCoinsModule>(),
             std::make_shared<game::EasyComboModule>(), std::make_shared<game::InstantCookModule>(),
             std::make_shared<game::HelpingHandModule>(), std::make_shared<game::HelpingHandTemporaryModule>(),
             std::make_shared<game::BurnProoferTemporaryModule>(), std::make_shared<game::EasyComboTemporaryModule>(),
             std::make_shared<game::InstantCookTemporaryModule>()}) {
      _context.Get<game::Injector>()->Inject(module.get());
      module->Initialize();
      _modules.push_back(module);
    }
    constexpr game::BoosterType kEvery[] = {
        game::BoosterType::BurnProofer,          game::BoosterType::DoubleCoins,
        game::BoosterType::EasyCombo,            game::BoosterType::InstantCook,
        game::BoosterType::HelpingHand,          game::BoosterType::TemporaryBurnProofer,
        game::BoosterType::TemporaryHelpingHand, game::BoosterType::TemporaryEasyCombo,
        game::BoosterType::TemporaryInstantCook};
    // The model takes all nine as one set of flags joined with |, while FireSelectBooster() takes
    // them one at a time.
    game::BoosterType chosen = game::BoosterType::None;
    for (game::BoosterType booster : kEvery) chosen = chosen | booster;
    hub->Model().SetUsedBoosters(chosen);
    hub->FireStartBarEnded();
    hub->FireSelectBooster(game::BoosterType::None);
    for (game::BoosterType booster : kEvery) hub->FireSelectBooster(booster);
    // Instant cook readied the juice machine: it runs again for longer than
    // the measurement, so after the juices poured now no more come.
    for (const auto& machine : hub->GetKitchen(game::KitchenType::Kitchen1).DrinkMakers) machine->Duration = 1e6f;
    for (const auto& plate : hub->GetKitchen(game::KitchenType::Kitchen1).Spots)
      if (!plate->Contains(game::Ingredient::FastFoodSalad)) plate->Add(game::Ingredient::FastFoodSalad);
    // Added last, so dishes completed while the boosters were being selected are not counted in
    // served.
    hub->DISH_COMPLETE.Add(_servedCounter);
  }
  // Every order's juice and potatoes served by hand, and five seconds of
  // frames for the bubbles and the drink tools to settle: the helping hand
  // finds nothing more to serve (it never takes the chicken from the pans,
  // and nobody wants the salads).
  void ServeEveryDrinkStationDish() {
    // Seats and dish numbers are gathered first, so FinishOrder() never runs while hub->Orders()
    // is being walked. A customer with the three fast-food dishes gives 1 and 2: dish 0 has two
    // ingredients and is passed over.
    std::vector<std::pair<int, int>> dishes;
    for (const auto& entry : hub->Orders()) {
      const auto& ordered = entry.Order->Model().Info.Dishes;
      for (size_t i = 0; i < ordered.size(); ++i)
        if (ordered[i].Ingredients.size() == 1 && ordered[i].Ingredients[0] != game::Ingredient::FastFoodChicken)
          dishes.emplace_back(entry.Seat, static_cast<int>(i));
    }
    for (const auto& [seat, dish] : dishes) hub->FinishOrder(seat, dish);
    // 300 frames at 60 a second make the five seconds.
    for (int frame = 0; frame < 300; ++frame) Frame();
  }
  // Dishes completed since the boosters were chosen.
  int served = 0;
  // Kitchen1 only; Tools() covers all three stations.
  size_t Pans() { return hub->GetKitchen(game::KitchenType::Kitchen1).Cookers.size(); }
  // Every station's pans and machines.
  size_t Tools() {
    size_t count = 0;
    for (game::KitchenType station :
         {game::KitchenType::Kitchen1, game::KitchenType::Kitchen2, game::KitchenType::Kitchen3})
      count += hub->GetKitchen(station).Cookers.size() + hub->GetKitchen(station).DrinkMakers.size();
    return count;
  }

  std::shared_ptr<game::GameManager> hub;

 private:
  engine::Loop _loop{engine::LoopClock::Virtual};
  engine::Scene _bench{"Bench"};
  // Members are destroyed from the last to the first, so the client declared here outlives the
  // bundle loader and the context, whose avatar loaders were given its address.
  engine::HttpClient _client{engine::HttpClientOptions{}};
  std::unique_ptr<engine::BundleCache> _cache;
  std::unique_ptr<engine::BundleLoader> _loader;
  BenchRoutineRunner* _start = nullptr;
  game::GameConfig _config;
  std::shared_ptr<game::PrefabManager> _prefabs = std::make_shared<game::PrefabManager>();
  std::shared_ptr<game::Timer> _timer = std::make_shared<game::Timer>();
  std::shared_ptr<game::CustomerManager> _customers = std::make_shared<game::CustomerManager>();
  std::shared_ptr<game::DataManager> _data = std::make_shared<game::DataManager>();
  std::shared_ptr<game::UserManager> _users = std::make_shared<game::UserManager>();
  std::shared_ptr<game::PrefabResult> _scene;
  std::vector<std::shared_ptr<game::Module<>>> _modules;
  game::Context _context;
  // The callback holds this, so a Level must stay where it was built; its unique_ptr members and
  // its own destructor already rule out copying and moving.
  game::Callback<int, int> _servedCounter{[this](int, int) { ++served; }};
};

}  // namespace bench

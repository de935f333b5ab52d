/*
 * Runs one level from its random seed to its teardown. Initialize installs the GameManager and
 * requests the scene; when that arrives, the StartLevel routine adds the modules and HUDs and
 * subscribes to the level's events. Play then moves by events: GAME_END leads through delays to a
 * popup, and the player's answer comes back as GAME_END_DECISION, which continues the level or
 * leaves it. Delays run on _timerDelayer, which stands still while the GameManager is paused, so
 * the order of SetPause and DelayAction matters. Leaving always goes through a state switch, and
 * Dispose undoes whatever had been set up by then.
 */
#include "Restaurant/States/RestaurantGamePlayState.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "LogLib/Log.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Timer.h"
#include "Main/Lobby/LobbyOpenState.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/BoosterManager/ISelectedBoosterModel.h"
#include "Main/Managers/DDA/DDAManager.h"
#include "Main/Managers/DataManager/InputRecorderHook.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/CustomCurrencyFlyToHudAction.h"
#include "Main/Managers/EffectManager/EffectsModule.h"
#include "Main/Managers/EffectManager/EffectsView.h"
#include "Main/Managers/EffectManager/FlyItemsModule.h"
#include "Main/Managers/HudManager/HudManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LiveOpsManager/LiveOpsGameManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/States/GameInterstitialState.h"
#include "Main/States/GamePlayState.h"
#include "Main/States/LobbyState.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/GameView.h"
#include "Main/Utils/MathUtil.h"
#include "Main/Utils/TemporaryBoosterHelper.h"
#include "Restaurant/DailyAchievements/DailyAchievementsLevelModule.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Client/ClientModule.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/Client/States/LevelEndMoveFromPlaceState.h"
#include "Restaurant/Level/DishesPoolFactory.h"
#include "Restaurant/Level/LevelView.h"
#include "Restaurant/Level/Modules/Analytics/GameAnalyticModule.h"
#include "Restaurant/Level/Modules/Boosters/BurnProoferModule.h"
#include "Restaurant/Level/Modules/Boosters/BurnProoferTemporaryModule.h"
#include "Restaurant/Level/Modules/Boosters/DoubleCoinsModule.h"
#include "Restaurant/Level/Modules/Boosters/EasyComboModule.h"
#include "Restaurant/Level/Modules/Boosters/EasyComboTemporaryModule.h"
#include "Restaurant/Level/Modules/Boosters/HelpingHandModule.h"
#include "Restaurant/Level/Modules/Boosters/HelpingHandTemporaryModule.h"
#include "Restaurant/Level/Modules/Boosters/InstantCookModule.h"
#include "Restaurant/Level/Modules/Boosters/InstantCookTemporaryModule.h"
#include "Restaurant/Level/Modules/DDA/DDAGamePlayModule.h"
#include "Restaurant/Level/Modules/Effects/AdditionalEffectsModule.h"
#include "Restaurant/Level/Modules/Effects/AppleAndIceCreamEffectsModule.h"
#include "Restaurant/Level/Modules/Effects/InProgressModule.h"
#include "Restaurant/Level/Modules/Effects/OilAnimationModule.h"
#include "Restaurant/Level/Modules/Effects/SpotColliderEnablerModule.h"
#include "Restaurant/Level/Modules/Effects/RecycleModule.h"
#include "Restaurant/Level/Modules/Effects/TapEffectRestaurantModule.h"
#include "Main/Lobby/Modules/MoreDiamondsModule.h"
#include "Main/Managers/NotificationManager/NotificationDailyBonusModule.h"
#include "Main/Managers/NotificationManager/NotificationLivesModule.h"
#include "Restaurant/Level/Modules/Goals/CoinsMainGoalModule.h"
#include "Restaurant/Level/Modules/Goals/CustomersDurationObjectiveModule.h"
#include "Restaurant/Level/Modules/Goals/DishesMainGoalModule.h"
#include "Restaurant/Level/Modules/Goals/DontBurnSecondaryGoal.h"
#include "Restaurant/Level/Modules/Goals/DontLoseOrderSecondaryGoal.h"
#include "Restaurant/Level/Modules/Goals/DontThrowAwaySecondaryGoal.h"
#include "Restaurant/Level/Modules/Goals/LikesMainGoalModule.h"
#include "Restaurant/Level/Modules/Goals/LoseDetectorModule.h"
#include "Restaurant/Level/Modules/Goals/TimerDurationObjectiveModule.h"
#include "Restaurant/Level/Modules/Upgrades/CookerUpgradeToolsModule.h"
#include "Restaurant/Level/Modules/Upgrades/DrinkMakerUpgradeToolsModule.h"
#include "Restaurant/Level/Modules/Upgrades/EffectUpgradeToolsModule.h"
#include "Restaurant/Level/Modules/Upgrades/GlassUpgradeToolModule.h"
#include "Restaurant/Level/Modules/Upgrades/ItemUpgradeToolsModule.h"
#include "Restaurant/Level/Modules/Upgrades/UnlockedToolsModule.h"
#include "Restaurant/Level/Modules/Upgrades/UpgradeToolsModule.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Level/Order/OrdersModule.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Level/UI/Huds/BoosterIcon/BoosterIconHudMediator.h"
#include "Restaurant/Level/UI/Huds/Level/LevelHudMediator.h"
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoostersHudMediator.h"
#include "Restaurant/Level/UI/Huds/Combo/ComboHudMediator.h"
#include "Restaurant/Level/UI/Huds/GameDropdown/GameDropdownHudMediator.h"
#include "Restaurant/Level/UI/Huds/Pause/PauseHudMediator.h"
#include "Restaurant/Managers/GameManager.h"
#include "Restaurant/Managers/IGameManager.h"
#include "Restaurant/States/GameAudioBehaviour.h"
#include "engine/Core/EnumNames.h"
#include "engine/Runtime/Time.h"
#include "engine/Core/Random.h"
#include "engine/Core/TypeNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {

// Every booster value in ascending order, None first.
constexpr BoosterType kBoosterValues[] = {BoosterType::None,
                                          BoosterType::BurnProofer,
                                          BoosterType::DoubleCoins,
                                          BoosterType::EasyCombo,
                                          BoosterType::InstantCook,
                                          BoosterType::HelpingHand,
                                          BoosterType::Apple,
                                          BoosterType::IceCream,
                                          BoosterType::ThirtySeconds,
                                          BoosterType::ThreeCustomer,
                                          BoosterType::SecondChance,
                                          BoosterType::TenSeconds,
                                          BoosterType::OneCustomer,
                                          BoosterType::TemporaryBurnProofer,
                                          BoosterType::TemporaryHelpingHand,
                                          BoosterType::TemporaryEasyCombo,
                                          BoosterType::TemporaryInstantCook};

// Puts the comma before each name but the first: {"A", "B"} gives "A, B", and an empty list gives
// an empty string.
std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

}  // namespace

// The arguments go by position: level index, booster model, bundle name, live ops. The Restart
// decision builds them in the same order, so both places have to change together. An argument that
// is not found leaves its field at the default.
RestaurantGamePlayState::RestaurantGamePlayState(const Arguments& params) {
  if (params.Empty()) return;
  if (const int* levelIndex = params.TryGet<int>(0)) _levelIndex = *levelIndex;
  // The argument can be present and still hold a null pointer, hence both tests. Only the booster
  // flags are taken; the model itself is not kept.
  if (const auto* boosters = params.TryGet<std::shared_ptr<ISelectedBoosterModel>>(1); boosters && *boosters)
    _selectedBoosters = (*boosters)->UsedBoosters();
  if (const std::string* bundle = params.TryGet<std::string>(2)) _bundleName = *bundle;
  if (const auto* liveOps = params.TryGet<std::vector<LiveOpsModel>>(3)) _executedLiveOps = *liveOps;
}

RestaurantGamePlayState::~RestaurantGamePlayState() = default;

// The ads, effect, storage, session, lives and map services are tested for null where they are
// used, so the level copes without them. The other services have to be there.
void RestaurantGamePlayState::CollectInjectFields(Inject& inject) const {
  CoreModule::CollectInjectFields(inject);
  inject.Fields(&RestaurantGamePlayState::_context, &RestaurantGamePlayState::_hudManager,
                &RestaurantGamePlayState::_gameConfig, &RestaurantGamePlayState::_timer,
                &RestaurantGamePlayState::_userManager, &RestaurantGamePlayState::_windowManager,
                &RestaurantGamePlayState::_inputManager, &RestaurantGamePlayState::_gameStateManager,
                &RestaurantGamePlayState::_loadingManager, &RestaurantGamePlayState::_audioManager,
                &RestaurantGamePlayState::_prefabManager, &RestaurantGamePlayState::_dateTimeManager,
                &RestaurantGamePlayState::_ddaManager, &RestaurantGamePlayState::_sessionManager,
                &RestaurantGamePlayState::_effectManager, &RestaurantGamePlayState::_storageManager,
                &RestaurantGamePlayState::_livesManager, &RestaurantGamePlayState::_mapManager);
  inject.Fields(&RestaurantGamePlayState::_adsManager);
}

// Notes the class name in creation order. The module is dereferenced, so callers that may get null
// test it first.
void RestaurantGamePlayState::Added(const Module<>* module) {
  _moduleOrder.push_back(engine::TypeNames::SimpleOfObject(*module));
}

// Keeps the place of a module that could not be made in the order list, and remembers its name for
// the warning that StartLevel logs.
void RestaurantGamePlayState::Pending(const char* name) {
  _moduleOrder.emplace_back(name);
  _pendingSlots.emplace_back(name);
}

template <class TModule>
void RestaurantGamePlayState::AddEffectsModule(const char* name) {
  // Without a game view or an effects layer there is nothing to attach to, and the module is
  // recorded as pending instead of failing the level.
  EffectsView* layer = _gameView != nullptr ? _gameView->EffectsView() : nullptr;
  std::shared_ptr<TModule> module = layer != nullptr ? AddModule<TModule, EffectsView>(layer) : nullptr;
  if (module != nullptr) {
    Added(module.get());
  } else {
    Pending(name);
  }
}

// A view that is not found is a normal case here: the scene simply lacks that part, so nothing is
// recorded or logged.
template <class TModule, class TView>
void RestaurantGamePlayState::AddViewModule(const engine::Component* on) {
  if (std::shared_ptr<TModule> module = AddModule<TModule, TView>(on)) Added(module.get());
}

// Sets up what the loading needs, in order: seed, camera, level data, GameManager, subscriptions.
// It can return before _gameManager exists, which is why Dispose tests that pointer.
void RestaurantGamePlayState::Initialize() {
  // The level's random numbers (a replay hands back the recorded seed).
  const int seed = InputRecorderHook::Current().TrackSeedEvent(_dateTimeManager->Now().Millisecond());
  Log::Info(Channel::Start, "Play seed " + std::to_string(seed));
  // Both generators get the same seed before the level's data, modules or customers are set up. A
  // random draw made earlier would not repeat in a replay.
  engine::Random::InitState(seed);
  MathUtil::InitSeed(seed);

  engine::Vector3 camera = _gameView->CameraPosition();
  // Only the depth is kept: a camera at (3, 4, -10) goes back to (0, 0, -10).
  _gameView->SetCameraPosition(engine::Vector3(0, 0, camera.z));

  // A level named by the caller wins; otherwise the player's current one is used.
  _playedLevelIndex = _levelIndex.value_or(_userManager->GetLevelIndex());
  const LevelInfo levelInfo = _gameConfig->GetLevel(_playedLevelIndex);
  // The record's own index can differ from the one asked for. The failure counter in
  // OnGameDecision goes by this one, while the model and the rewards use _playedLevelIndex.
  _usedInfoLevelIndex = levelInfo.Index;
  if (levelInfo.Customers.empty()) {
    // Orders are made from the level's customer records: nothing to play.
    Log::Warning(Channel::Restaurant, "The level " + std::to_string(_playedLevelIndex) +
                                          " has no customer records: back to the lobby");
    LeaveToLobby();
    // Nothing below may run, since the switch to the lobby is already under way and no GameManager
    // exists.
    return;
  }

  // The customers-failed ad's per-level count starts again with every level.
  if (_adsManager != nullptr) _adsManager->ResetPerLevel(AdsManager::kFailedCustomers);

  // Worked out first because the GameManager takes the values in its constructor.
  const DDAValuesModel ddaValues = _ddaManager->GetDDAValuesModel(levelInfo);
  _gameManager = std::make_shared<GameManager>(levelInfo, *_gameConfig, _audioManager, ddaValues);
  _gameManager->BOOSTER_SELECTED.Add({this, &RestaurantGamePlayState::OnBoosterSelect});
  // Without an explicit index the bundle follows from the level's type. A caller that passes an
  // index has to pass the matching bundle as well, because its name is then used as it stands.
  if (!_levelIndex) _bundleName = engine::EnumName(levelInfo.Type);

  // The same object is registered twice, under its class and under the interface for the tools, so
  // Dispose has to uninstall both.
  _context->Install(_gameManager);
  _context->InstallByType<IGameManager>(_gameManager);
  _injector->Inject(_gameManager);
  // Written before StartLoading, because the modules added there and later work with this model.
  _gameManager->Model().LevelIndex = _playedLevelIndex;
  _gameManager->Model().SetUsedBoosters(_selectedBoosters);

  // Subscribed before the loading begins, so that a quick load cannot complete unheard.
  _loadingManager->LOADING_COMPLETED.Add({this, &RestaurantGamePlayState::OnLoadingComplete});
  _gameManager->COMPLETE_LEVEL_AND_ORDERS.Add({this, &RestaurantGamePlayState::OnCompleteLevelAndOrders});
  // The level's tutorial hints are drawn in its own layer.
  _gameView->SetTutorialHintLayer(_gameView->TutorialHintRestaurantLayer());
  _inputManager->BACK_BUTTON_CLICKED.Add({this, &RestaurantGamePlayState::OnClickBackButton});

  StartLoading(levelInfo);
}

// Starts the music keeper and the modules that need no scene, then requests the scene and the win
// popup. The scene may already be in memory, in which case the level is built or given up inside
// this call.
void RestaurantGamePlayState::StartLoading(const LevelInfo& levelInfo) {
  _prefabManager->CollectAndUnloadUnusedAssets();
  _gameAudiBehavior = std::make_shared<GameAudioBehaviour>(_audioManager, _windowManager, _gameManager.get());
  // This stops every sound, so it comes before the modules; a sound they start is not cut off.
  _gameAudiBehavior->Initialize();

  // The early modules.
  AddEffectsModule<EffectsModule>("EffectsModule");
  // The modules from here to DDAGamePlayModule are initialised before a LevelView exists or is
  // installed in the context, so none of them may ask for it at that point.
  Added(AddModule<DailyAchievementsLevelModule>().get());
  Added(AddModule<LoseDetectorModule>().get());
  Added(AddModule<MoreDiamondsModule>().get());
  Added(AddModule<TapEffectRestaurantModule>().get());
  Added(AddModule<NotificationLivesModule>().get());
  Added(AddModule<NotificationDailyBonusModule>().get());
  Added(AddModule<GameAnalyticModule>(_gameManager.get()).get());
  Added(AddModule<DDAGamePlayModule>(levelInfo).get());

  // Created and injected now but initialised only in StartLevel, after the level's modules.
  // Dispose may therefore meet it uninitialised.
  _liveOpsGameManager = std::make_shared<LiveOpsGameManager>(_executedLiveOps);
  _context->Install(_liveOpsGameManager);
  _injector->Inject(_liveOpsGameManager);

  // OnFastFinishOrders reads the name back from the model to fill its dish pool.
  _gameManager->Model().BundleName = _bundleName;

  _scenePrefabResult = _prefabManager->Get(_bundleName, false, PrefabPriority::Normal);
  _scenePrefabResult->COMPLETE.Add({this, &RestaurantGamePlayState::ScenePrefabResultOnCOMPLETE});
  // A result that is already complete is handled by a direct call. The handler first removes its
  // own subscription, so the level is not built twice.
  if (_scenePrefabResult->IsCompleted) ScenePrefabResultOnCOMPLETE(_scenePrefabResult.get());
  // The direct call can fail and switch to the lobby, which takes this level down. Nothing more
  // may be loaded for it then.
  if (_isDisposed) return;

  // The win popup's template, loaded and pooled before the level ends.
  std::shared_ptr<PrefabResult> win = _prefabManager->Get(kLevelWinPrefabPath, true, PrefabPriority::Normal);
  // Making a copy and giving it back at once leaves it ready for the win popup. A template that is
  // still loading is not waited for, and then no copy is made.
  if (win->IsCompleted && !win->IsError()) {
    if (engine::GameObject* copy = win->Instantiate(_gameView->WindowsLayer())) win->Destroy(copy);
  }
}

// Turns the loaded scene into a running level: finds its LevelView, gives it the cameras,
// publishes it in the context and starts the routine that does the rest. Without a LevelView it
// goes back to the lobby.
void RestaurantGamePlayState::ScenePrefabResultOnCOMPLETE(PrefabResult* result) {
  result->COMPLETE.Remove({this, &RestaurantGamePlayState::ScenePrefabResultOnCOMPLETE});
  // Made here because everything that sets a delay runs after the scene has arrived; the tick
  // handler still tests for null.
  _timerDelayer = std::make_unique<TimerDelayer>();

  engine::GameObject* instance = nullptr;
  if (!result->IsError()) instance = result->Instantiate(nullptr);
  if (instance != nullptr) {
    // Only direct children are searched, and the first with a LevelView wins. Dispose relies on
    // this depth: it takes the parent of the view as the object to destroy.
    for (engine::Transform* child : instance->GetTransform()->Children()) {
      if (auto* view = child->GetGameObject()->GetComponent<LevelView>()) {
        _levelView = view;
        break;
      }
    }
  }
  if (_levelView == nullptr) {
    Log::Error(Channel::Restaurant,
               "The scene " + _bundleName + " has no direct child with a LevelView: the level cannot start");
    // Dispose finds the instance through _levelView, which is null here, so the instance has to be
    // destroyed on the spot.
    if (instance != nullptr) result->Destroy(instance);
    LeaveToLobby();
    return;
  }

  _levelView->SetUICamera(_gameView->UICamera());
  _levelView->SetCanvasOrderCamera(_gameView->UICamera());
  // Published before the object is activated, so that whatever wakes with it can already find the
  // view in the context.
  _context->Install(*_levelView);
  _levelView->GetGameObject()->SetActive(true);
  // The routine belongs to the view, so StopAllRoutines in Dispose ends it wherever it is waiting.
  _startLevel = _levelView->StartRoutine(StartLevel());
  // The level stands still while it is being built. Within this class only a continue, a declined
  // offer and the teardown lift the pause.
  _gameManager->SetPause(true);
}

// Builds the level over several frames. It can be stopped at either wait: at the first one there
// are no level modules, HUDs or event subscriptions yet, at the second all of them exist. Dispose
// has to cope with both.
engine::Routine RestaurantGamePlayState::StartLevel() {
  co_yield engine::Wait::For(_levelView->ApplyResolutionScaleFactor(_gameView));

  // The running events' booster time: no event runs yet.
  InitLevelModules();
  // Comes after the level's modules, so the live ops find them in place.
  _liveOpsGameManager->Initialize();
  ShowHuds();
  _timer->POST_TICK.Add({this, &RestaurantGamePlayState::TimerOnPOST_TICK});
  _gameManager->GAME_END.Add({this, &RestaurantGamePlayState::OnGameEnded});
  _listensGameEnd = true;
  _gameManager->GAME_END_DECISION.Add({this, &RestaurantGamePlayState::OnGameDecision});
  _gameManager->ORDER_COMPLETE.Add({this, &RestaurantGamePlayState::OnOrderComplete});
  // No wait lies between the three subscriptions and this flag, so Dispose finds either all of
  // them or none.
  _subscribedLevelEvents = true;
  if (!_pendingSlots.empty())
    Log::Warning(Channel::Restaurant,
                 "The level plays without what is not built yet: " + JoinNames(_pendingSlots));
  // Fired only now, when the booster modules and HUDs exist to react to it.
  SelectBoosters();

  while (!_gameManager->GetAudioStrategy().IsLoadedBackgroundMusic()) co_yield engine::Wait::NextFrame();
  // Held back until the background music is loaded, which the loop above checks once per frame.
  // The start bar opens through OnLoadingComplete after that.
  _loadingManager->SetTotalProgress(100);
  InitializePurchaseDeal();
}

// The order of the lines is the order of initialisation and also of disposal. Goals, boosters and
// the duration rule stand before orders and customers, so whatever counts those is ready when they
// begin.
void RestaurantGamePlayState::InitLevelModules() {
  Added(AddModule<RecycleModule>().get());
  AddViewModule<EffectUpgradeToolsModule, EffectUpgradeToolsView>(_levelView);
  AddViewModule<InProgressModule, InProgressModuleView>(_levelView);
  AddViewModule<OilAnimationModule, OilAnimationModuleView>(_levelView);
  AddViewModule<DrinkMakerUpgradeToolsModule, DrinkMakerUpgradeToolsView>(_levelView);
  AddViewModule<GlassUpgradeToolModule, GlassUpgradeToolView>(_levelView);
  AddViewModule<CookerUpgradeToolsModule, CookerUpgradeToolsView>(_levelView);
  AddViewModule<AdditionalEffectsModule, AdditionalEffectsModuleView>(_levelView);
  AddEffectsModule<FlyItemsModule>("FlyItemsModule");
  AddViewModule<UpgradeToolsModule, UpgradeToolsView>(_levelView);
  AddViewModule<UnlockedToolsModule, UnlockedToolsView>(_levelView);
  // This one looks for its view on the game view, not on the level's scene like its neighbours.
  AddViewModule<AppleAndIceCreamEffectsModule, AppleAndIceCreamEffectsModuleView>(_gameView);
  AddViewModule<ItemUpgradeToolsModule, ItemUpgradeToolsView>(_levelView);
  AddToolModules();
  AddViewModule<SpotColliderEnablerModule, SpotColliderEnablerModuleView>(_levelView);

  const LevelInfo& info = _gameManager->Model().Info;
  // Adds the single module that counts toward the level's main goal.
  switch (info.MainGoal) {
    case MainGoalType::Likes:
      Added(AddModule<LikesMainGoalModule>().get());
      break;
    case MainGoalType::Dishes:
      Added(AddModule<DishesMainGoalModule>().get());
      break;
    case MainGoalType::Coins:
      Added(AddModule<CoinsMainGoalModule>().get());
      break;
  }
  AddBoosterModules();
  // Shared with the Continue decision. On this first call there is no earlier goal module to
  // dispose.
  ResetSecondaryGoalModules(info);
  switch (info.DurationObjective) {
    case DurationObjectiveType::Timer:
      Added(AddModule<TimerDurationObjectiveModule>().get());
      break;
    case DurationObjectiveType::Customers:
      Added(AddModule<CustomersDurationObjectiveModule>().get());
      break;
  }
  // Orders come before customers, so the module that handles orders is up when the first customer
  // can ask for something.
  Added(AddModule<OrdersModule>().get());
  Added(AddModule<ClientModule>().get());
}

// Walks the whole scene once and lets the configuration's table decide which components get a
// module. Supporting a new tool takes a line in that table, not a change here.
void RestaurantGamePlayState::AddToolModules() {
  const auto& table = _gameConfig->ToolViewToModuleMap;
  // Without any entries the walk over the scene would find nothing, so it is skipped.
  if (table.empty()) return;
  for (engine::Component* view : _levelView->GetGameObject()->GetComponentsInChildren<engine::Component>()) {
    // typeid of the dereferenced pointer gives the component's real class. A subclass without an
    // entry of its own is not matched through its base.
    auto entry = table.find(typeid(*view));
    // Calling an empty std::function would throw, so an entry without a maker counts as no entry.
    if (entry == table.end() || !entry->second) continue;
    // A maker may return null; those written by ToolModuleLinks::Fill do so when the context has
    // no GameManager.
    if (std::shared_ptr<Module<>> module = entry->second(*view, *_context)) {
      AddModule(module);
      Added(module.get());
    }
  }
}

// All nine are added whether or not their booster was chosen; SelectBoosters then announces the
// chosen ones. DoubleCoins is the only kind without a temporary twin.
void RestaurantGamePlayState::AddBoosterModules() {
  Added(AddModule<BurnProoferModule>().get());
  Added(AddModule<DoubleCoinsModule>().get());
  Added(AddModule<EasyComboModule>().get());
  Added(AddModule<InstantCookModule>().get());
  Added(AddModule<HelpingHandModule>().get());
  Added(AddModule<HelpingHandTemporaryModule>().get());
  Added(AddModule<BurnProoferTemporaryModule>().get());
  Added(AddModule<EasyComboTemporaryModule>().get());
  Added(AddModule<InstantCookTemporaryModule>().get());
}

// Disposes whichever secondary goal module exists and adds a new one, so after a continue the goal
// is tracked from a clean start. Disposing a class that is not present has no effect. _moduleOrder
// is not trimmed, so the module's name stands in it once more after every continue.
void RestaurantGamePlayState::ResetSecondaryGoalModules(const LevelInfo& levelInfo) {
  DisposeModule<DontBurnSecondaryGoal>();
  DisposeModule<DontThrowAwaySecondaryGoal>();
  DisposeModule<DontLoseOrderSecondaryGoal>();
  switch (levelInfo.SecondaryGoal) {
    case SecondaryGoalType::None:
      break;
    case SecondaryGoalType::DontBurn:
      Added(AddModule<DontBurnSecondaryGoal>().get());
      break;
    case SecondaryGoalType::DontThrowAway:
      Added(AddModule<DontThrowAwaySecondaryGoal>().get());
      break;
    case SecondaryGoalType::DontLoseOrder:
      Added(AddModule<DontLoseOrderSecondaryGoal>().get());
      break;
  }
}

// Shows the level's HUDs and notes their names in the same list as the modules. _moduleOrder is
// therefore a record of the build order, not a list of modules alone.
void RestaurantGamePlayState::ShowHuds() {
  _hudManager->ShowAdditional<GameDropdownHudMediator>();
  _moduleOrder.emplace_back("GameDropdownHudMediator");
  // Held weakly, since the HUD service owns it. OnBoosterSelect locks it to find where a continue
  // should fly to.
  _levelHud = _hudManager->ShowAdditional<LevelHudMediator>();
  _moduleOrder.emplace_back("LevelHudMediator");
  _hudManager->ShowAdditional<ComboHudMediator>();
  _moduleOrder.emplace_back("ComboHudMediator");
  _hudManager->ShowAdditional<PauseHudMediator>();
  _moduleOrder.emplace_back("PauseHudMediator");
  _hudManager->ShowAdditional<BoosterIconHudMediator>();
  _moduleOrder.emplace_back("BoosterIconHudMediator");
  _hudManager->ShowAdditional<ActiveBoostersHudMediator>();
  _moduleOrder.emplace_back("ActiveBoostersHudMediator");
}

// Announces every chosen booster on its own, in the fixed order of kBoosterValues.
void RestaurantGamePlayState::SelectBoosters() {
  const auto selected = static_cast<int32_t>(_selectedBoosters);
  for (BoosterType value : kBoosterValues) {
    // True when all bits of the value are set in the selection. With a selection of 5, the values
    // 1 and 4 pass, while 2 leaves a bit over and fails. None is 0 and passes every time, so it is
    // announced first in each level.
    if ((static_cast<int32_t>(value) & ~selected) == 0) _gameManager->FireSelectBooster(value);
  }
}

void RestaurantGamePlayState::InitializePurchaseDeal() {
  // Loaded in the background, kept by the template service's cache.
  _prefabManager->Get(kPurchaseDealPrefabPath, false, PrefabPriority::Normal);
}

// Handles the end of the loading once per level and opens the first windows. Dispose removes the
// subscription too, for a level that is left before its loading completes.
void RestaurantGamePlayState::OnLoadingComplete() {
  _loadingManager->LOADING_COMPLETED.Remove({this, &RestaurantGamePlayState::OnLoadingComplete});
  if (TemporaryBoosterHelper::ContainsTemporary(_selectedBoosters)) {
    _windowManager->Open(WindowPopUp::TemporaryBoosterShowUp, _selectedBoosters,
                         _gameManager->TemporaryBoosterDuration());
  }
  // Opened in every case, after the optional booster popup. Closing a window is what starts the
  // restaurant music, through GameAudioBehaviour.
  _windowManager->Open(WindowPopUp::LevelStartBarPopup);
}

void RestaurantGamePlayState::TimerOnPOST_TICK() {
  // HUD objects put aside in frame 120 are let go in frame 121 at the earliest, because the
  // comparison is strict.
  if (!_hiddenHuds.empty() && engine::Time::FrameCount() > _hiddenHudsFrame) _hiddenHuds.clear();
  // Delays advance only while the level is not paused. Code that sets a delay has to make sure the
  // pause is off, as the Fail decision does.
  if (_timerDelayer && _gameManager && !_gameManager->IsPaused()) _timerDelayer->Tick();
}

// Keeps shared pointers to the HUD before hiding it, so the object outlives the current frame even
// when the service drops its own reference. TimerOnPOST_TICK releases it later.
void RestaurantGamePlayState::HideActiveBoostersHud() {
  for (const auto& hud : _hudManager->AdditionalHuds())
    if (dynamic_cast<const ActiveBoostersHudMediator*>(hud.get()) != nullptr) _hiddenHuds.push_back(hud);
  _hiddenHudsFrame = engine::Time::FrameCount();
  _hudManager->HideAdditional<ActiveBoostersHudMediator>();
}

// With a popup open the button does nothing here, so the pause popup is not stacked on top of
// another one.
void RestaurantGamePlayState::OnClickBackButton() {
  if (!_windowManager->IsAnyPopupOpen()) _windowManager->Open(WindowPopUp::LevelPausePopUp);
}

// First step after the level ends: store the reason, take the controls away and wait a moment. A
// win goes on to let the customers walk out; any other reason leads straight to the offer popup.
void RestaurantGamePlayState::OnGameEnded(GameEndReason reason) {
  GameModel& model = _gameManager->Model();
  model.EndReason = reason;
  Log::Info(Channel::Restaurant, "Game end " + engine::EnumName(reason));
  // Heard again after a continue.
  _gameManager->GAME_END.Remove({this, &RestaurantGamePlayState::OnGameEnded});
  _listensGameEnd = false;
  // The pause rule stops with the level: what follows pauses on its own. The
  // active boosters cannot be spent while the level is over.
  _hudManager->HideAdditional<PauseHudMediator>();
  HideActiveBoostersHud();
  // The lock is keyed by this class, so the unlock has to name the same type.
  // OnDelayGameEndCompleted releases it when the delay is over.
  _inputManager->LockTouches(typeid(RestaurantGamePlayState));
  // Drops delays still pending from earlier, so that only the end of the level remains scheduled.
  _timerDelayer->Reset();
  if (reason == GameEndReason::Win) {
    // Only a won customers level has a delay of its own; a timed win waits as long as a failure.
    const float delay = model.Info.DurationObjective == DurationObjectiveType::Customers
                            ? kDelayBeforeCustomersWin
                            : kDelayBeforeGameEnd;
    _timerDelayer->DelayAction(delay, &RestaurantGamePlayState::OnDelayWinGameEndCompleted, this, reason);
  } else {
    _timerDelayer->DelayAction(kDelayBeforeGameEnd, &RestaurantGamePlayState::OnDelayGameEndCompleted, this,
                               reason);
  }
}

// Sends the visible customers out and returns the longest walking time, so a caller can wait until
// the scene is empty. With skipLeaving true, those already on their way out or waiting for a free
// place keep their state; with false, all visible ones are switched.
float RestaurantGamePlayState::MoveClientsOut(bool skipLeaving) {
  float longest = 0;
  // A copy: a customer that leaves the scene leaves the list.
  const std::vector<std::shared_ptr<ClientController>> clients = _gameManager->Clients();
  for (const auto& client : clients) {
    ClientView* view = client->View();
    // Customers without a view or not in appearance are neither moved nor waited for.
    if (view == nullptr || !view->IsAppearance()) continue;
    if (!skipLeaving || (!client->IsMoveOutFromScene() && !client->IsWaitingEmptyPlace()))
      client->SwitchToState<LevelEndMoveFromPlaceState>();
    // Counted for customers that were not switched as well, so the wait covers those already
    // leaving. Walks of 1.5 and 2.25 seconds give 2.25, and no customers give 0.
    longest = std::max(longest, GameManager::CalculateWalkTimeDuration(*client, *_gameConfig));
  }
  return longest;
}

// Second step of a win: the popup waits until the last customer is out. CompleteLevelWithOrders
// also calls this directly, without the delay that normally comes first.
void RestaurantGamePlayState::OnDelayWinGameEndCompleted(GameEndReason reason) {
  const float walkOut = MoveClientsOut(true);
  // After a direct call an earlier delay may still be pending; it must not fire beside the new
  // one.
  _timerDelayer->Reset();
  _timerDelayer->DelayAction(walkOut, &RestaurantGamePlayState::OnDelayGameEndCompleted, this, reason);
}

// Last step after the end of the level: gives the touches back for the popup, pauses the level and
// opens the popup that fits the reason.
void RestaurantGamePlayState::OnDelayGameEndCompleted(GameEndReason reason) {
  _inputManager->UnlockTouches(typeid(RestaurantGamePlayState));
  // Comes after the last delay has fired, since a paused level would not let it run out.
  _gameManager->SetPause(true);
  if (_effectManager != nullptr) _effectManager->FireKillAllEffects();
  GameModel& model = _gameManager->Model();
  switch (reason) {
    case GameEndReason::Win: {
      // This list is only for the win window. OnGameDecision builds its own when the player goes
      // on to the lobby.
      const auto rewards = GetRewards();
      // The progress is recorded before the window opens, so it does not depend on the player's
      // answer.
      _userManager->AddCompletedSubLevel(model.LevelIndex);
      _liveOpsGameManager->OpenWinWindow(Arguments(rewards));
      break;
    }
    case GameEndReason::FailMainGoal:
      model.EndReason = GameEndReason::FailMainGoal;
      // The offer matches what ran out: more customers in a customers level, more seconds in a
      // timed one.
      _windowManager->Open(model.Info.DurationObjective == DurationObjectiveType::Customers
                               ? WindowPopUp::ThreeCustomersPopup
                               : WindowPopUp::ThirtySecondsPopup);
      break;
    default:
      // Any reason other than a win or a missed main goal is stored as a failed second goal,
      // overwriting what OnGameEnded wrote.
      model.EndReason = GameEndReason::FailSecondGoal;
      _windowManager->Open(WindowPopUp::SecondChancePopup);
      break;
  }
}

// Runs when the delay set by the Fail decision is over. It releases the touch lock taken there and
// pauses the level again under the popup.
void RestaurantGamePlayState::OnShowLevelFailed() {
  _gameManager->FireOnShowLevelFailed();
  _inputManager->UnlockTouches(typeid(RestaurantGamePlayState));
  _gameManager->SetPause(true);
  _liveOpsGameManager->OpenLevelFailedPopup();
}

// The coin kind depends on the current map; without a map service it falls back to CoinsUSA.
std::shared_ptr<Entity> RestaurantGamePlayState::CoinEntity(int count) const {
  const EntityType coins = _mapManager != nullptr ? _mapManager->GetCurrentCoinsType() : EntityType::CoinsUSA;
  return std::make_shared<Entity>(coins, count);
}

// Lists the configured rewards first and the coins earned in play after them. Configured rewards
// of 5 and 0 with 120 coins and 30 combo coins give three entries: 5, 120 and 30.
std::vector<std::shared_ptr<Entity>> RestaurantGamePlayState::GetRewardsLevelWin() const {
  const GameModel& model = _gameManager->Model();
  std::vector<std::shared_ptr<Entity>> rewards;
  // Entities with a count of zero are left out. The others are made anew, so the caller never
  // holds the configuration's own objects.
  for (const auto& reward : _gameConfig->GetLevel(model.LevelIndex).Rewards)
    if (reward && reward->Count > 0) rewards.push_back(std::make_shared<Entity>(reward->Id, reward->Count));
  for (std::shared_ptr<Entity> entity : GetRewardsLevelFail()) rewards.push_back(std::move(entity));
  return rewards;
}

// Coins and combo coins stay separate entries, and an amount of zero adds none. In this class the
// list is used as part of the win rewards; the Fail decision stores its sum directly.
std::vector<std::shared_ptr<Entity>> RestaurantGamePlayState::GetRewardsLevelFail() const {
  const GameModel& model = _gameManager->Model();
  std::vector<std::shared_ptr<Entity>> rewards;
  if (model.Coins() > 0) rewards.push_back(CoinEntity(model.Coins()));
  if (model.ComboCoins() > 0) rewards.push_back(CoinEntity(model.ComboCoins()));
  return rewards;
}

// Appends what the live ops give to the level's own rewards and builds a new list on each call.
std::vector<std::shared_ptr<Entity>> RestaurantGamePlayState::GetRewards() const {
  std::vector<std::shared_ptr<Entity>> rewards = GetRewardsLevelWin();
  for (std::shared_ptr<Entity> entity : _liveOpsGameManager->GetRewards())
    rewards.push_back(std::move(entity));
  return rewards;
}

// Carries out the player's answer to an end popup. Win, Restart and the two lobby answers leave
// the level and return at once; Continue, Fail and ShowRestart keep it alive.
void RestaurantGamePlayState::OnGameDecision(GameEndDecision decision) {
  GameModel& model = _gameManager->Model();
  switch (decision) {
    case GameEndDecision::Win: {
      // The counter goes by the record's own index, the same key that the Fail decision counts
      // under.
      if (_sessionManager != nullptr) _sessionManager->ClearLevelFailureCounter(_usedInfoLevelIndex);
      if (_livesManager != nullptr) _livesManager->Add();
      SwitchToLobby(GetRewards(), _liveOpsGameManager->GetLobbyWindow(), LobbyOpenState::Win);
      return;
    }
    case GameEndDecision::Continue:
      Log::Info(Channel::Restaurant, "Game continue");
      // Removing before adding leaves exactly one subscription, even if the handler was still
      // attached.
      _gameManager->GAME_END.Remove({this, &RestaurantGamePlayState::OnGameEnded});
      _gameManager->GAME_END.Add({this, &RestaurantGamePlayState::OnGameEnded});
      _listensGameEnd = true;
      // Brings back the two HUDs that OnGameEnded hid.
      _hudManager->ShowAdditional<PauseHudMediator>();
      _hudManager->ShowAdditional<ActiveBoostersHudMediator>();
      model.EndReason = GameEndReason::None;
      _inputManager->UnlockTouches(typeid(RestaurantGamePlayState));
      _gameManager->SetPause(false);
      _timerDelayer->Reset();
      // The new goal module is in place before FireContinue tells the level to go on.
      ResetSecondaryGoalModules(model.Info);
      _gameManager->FireContinue();
      return;
    case GameEndDecision::Restart: {
      const int levelIndex = model.LevelIndex;
      // Taken from the configuration, because a state that is given an index uses the bundle name
      // as passed.
      const std::string bundle = engine::EnumName(_gameConfig->GetLevel(levelIndex).Type);
      // The new state reads its boosters from this model. The shared pointer keeps the model alive
      // while the old level is taken down.
      std::shared_ptr<ISelectedBoosterModel> boosters = _gameManager->SharedModel();
      auto next = std::make_shared<GamePlayState>(
          Arguments(levelIndex, std::move(boosters), bundle, _executedLiveOps));
      GameStateManager* states = _gameStateManager;
      // The switch takes the level down: nothing of it is used afterwards.
      states->SwitchToState(std::make_shared<GameInterstitialState>(next));
      return;
    }
    case GameEndDecision::Fail: {
      // Counted when the offer is declined, not when the level ends, so a level saved by a
      // continue is not counted as a failure.
      if (_sessionManager != nullptr) _sessionManager->TrackLevelFailure(_usedInfoLevelIndex);
      _hudManager->HideAdditional<PauseHudMediator>();
      HideActiveBoostersHud();
      _inputManager->LockTouches(typeid(RestaurantGamePlayState));
      // The end popup left the level paused. The pause has to go, or the delay below would never
      // run out.
      _gameManager->SetPause(false);
      // Everyone is sent out, and the returned time is not used because the wait is a fixed one.
      MoveClientsOut(false);
      // The coins of the lost level are stored here, once: the lobby gets none.
      if (_storageManager != nullptr) {
        // Both kinds of coins go in as one entity: 120 coins and 30 combo coins are stored as 150.
        _storageManager->ImmediateAddEntities({CoinEntity(model.Coins() + model.ComboCoins())});
      } else {
        Log::Warning(Channel::Restaurant, "No store: the coins of the lost level are not kept");
      }
      _timerDelayer->Reset();
      // The lambda holds a plain this pointer. Dispose of the level also disposes the delayer,
      // which drops the call.
      _timerDelayer->DelayAction(kDelayBeforeShowLevelFailed, [this] { OnShowLevelFailed(); });
      return;
    }
    case GameEndDecision::GoToLobby:
      SwitchToLobby({}, _liveOpsGameManager->GetLobbyWindow(), LobbyOpenState::Lose);
      return;
    case GameEndDecision::GoToLobbyFailed:
      // The coins were stored at the declined offer.
      SwitchToLobby({}, _liveOpsGameManager->GetLobbyWindow(), LobbyOpenState::Lose);
      return;
    case GameEndDecision::ShowRestart:
      // The next Restart hands this model on, so without this line the boosters of the lost try
      // would be selected again.
      model.SetUsedBoosters(BoosterType::None);
      // Both numbers count from zero. Level number 3 with sub-index 2 passes two times
      // kSubLevelsCount as the first number and 1 as the second.
      _windowManager->Open(WindowPopUp::LevelRestartPopUp,
                           (model.Info.Number - 1) * GameModel::kSubLevelsCount, model.Info.SubIndex - 1);
      return;
  }
}

// Common way out after a played level. The rewards are moved into the lobby state, and the
// interstitial stands between level and lobby.
void RestaurantGamePlayState::SwitchToLobby(std::vector<std::shared_ptr<Entity>> rewards, int window,
                                            LobbyOpenState openState) {
  // A copy, not a reference, because the model goes away with the level while the lobby state
  // still needs the record.
  const LevelInfo info = _gameManager->Model().Info;
  auto next = std::make_shared<LobbyState>(std::move(rewards), static_cast<WindowPopUp>(window), openState,
                                           true, info, MapManager::GetMapByRestaurant(info.Type));
  GameStateManager* states = _gameStateManager;
  // The switch takes the level down: nothing of it is used afterwards.
  states->SwitchToState(std::make_shared<GameInterstitialState>(next));
}

// Pays for an order when its last dish is served, not when the customer leaves. The later Success
// for the same order is ignored, so it is paid once. Levels with a likes goal earn no coins here.
void RestaurantGamePlayState::OnOrderComplete(int placeIndex, OrderCompleteReason reason) {
  GameModel& model = _gameManager->Model();
  if (reason != OrderCompleteReason::FinishAllDishes || model.Info.MainGoal == MainGoalType::Likes) return;
  // An order paid when the clock ran out pays nothing more.
  if (const OrderController* order = _gameManager->Orders().Find(placeIndex);
      order && order->Model().IsPaidAtTimeOut)
    return;
  // A price of 40 with a factor of 2 adds 80 coins.
  model.AddCoins(_gameManager->CalculatePrice(placeIndex) * model.CoinsFactor);
  _audioManager->PlaySound(model.Info.MainGoal == MainGoalType::Coins ? SoundType::FullOrderCompletedCoins
                                                                      : SoundType::FullOrderCompletedDishes);
}

// Handles only the boosters that rescue a lost level; the others are ignored here. Extra time or
// customers first fly to the HUD and take effect in OnEndMove, while a second chance acts on the
// cookers at once.
void RestaurantGamePlayState::OnBoosterSelect(BoosterType booster) {
  switch (booster) {
    case BoosterType::ThirtySeconds:
    case BoosterType::ThreeCustomer:
    case BoosterType::TenSeconds:
    case BoosterType::OneCustomer: {
      // One continue at a time: a second one while the first flies is dropped.
      if (_actionEffect != nullptr) return;
      // The conversion relies on these boosters having the same numbers in both enums. OnEndMove
      // converts back the same way, so the values have to stay in step.
      const auto entity = static_cast<EntityType>(static_cast<int32_t>(booster));
      const std::shared_ptr<LevelHudMediator> hud = _levelHud.lock();
      // The HUD may already be gone, and the effect then gets a null target.
      engine::RectTransform* target = hud != nullptr ? hud->GetMainGoalTransform() : nullptr;
      _actionEffect = std::make_shared<CustomCurrencyFlyToHudAction>(
          std::vector<std::shared_ptr<Entity>>{std::make_shared<Entity>(entity, 1)}, engine::Vector3(0, 0, 0),
          target, true, true);
      // Subscribed before the effect is handed over, so that its end cannot be missed.
      _actionEffect->END_MOVE.Add({this, &RestaurantGamePlayState::OnEndMove});
      if (_effectManager != nullptr) {
        _effectManager->FireEffectAdd(_actionEffect);
      } else {
        // Nothing to fly it: the continue lands at once.
        OnEndMove(_actionEffect.get(), entity);
      }
      return;
    }
    case BoosterType::SecondChance:
      for (KitchenType kitchen : GameManager::kAllKitchens) {
        for (const auto& cooker : _gameManager->GetKitchen(kitchen).Cookers) {
          // Raises Duration to at least BurntDuration: with a limit of 5, a value of 2 becomes 5
          // and a value of 7 stays. Empty cooker places are skipped.
          if (cooker && cooker->Duration <= cooker->BurntDuration) cooker->Duration = cooker->BurntDuration;
        }
      }
      return;
    default:
      return;
  }
}

// Turns the landed booster into its amount and passes it to the level. It runs from the effect's
// event or as a direct call when there is no effect service.
void RestaurantGamePlayState::OnEndMove(CurrencyFlyToHudAction* action, EntityType entity) {
  // Unsubscribes before the reset below, which may release the last reference; action must not be
  // used after that.
  if (action != nullptr) action->END_MOVE.Remove({this, &RestaurantGamePlayState::OnEndMove});
  // Clearing the pointer also lets OnBoosterSelect accept the next continue.
  _actionEffect.reset();
  int value = 0;
  switch (static_cast<BoosterType>(static_cast<int32_t>(entity))) {
    case BoosterType::ThirtySeconds:
      value = kAdditionalSeconds;
      break;
    case BoosterType::ThreeCustomer:
      value = kAdditionalCustomers;
      break;
    case BoosterType::TenSeconds: {
      // Any positive configured reward is used, even one below the default, which only replaces
      // zero or less.
      const int reward = _gameConfig->GoalFailedSecondsInfo().Reward;
      value = reward > 0 ? reward : kAdditionalADSSeconds;
      break;
    }
    case BoosterType::OneCustomer:
      // Unlike the seconds above, the constant is a lower bound here: a configured reward below it
      // is raised to it.
      value = std::max(_gameConfig->GoalFailedCustomersInfo().Reward, kAdditionalADSCustomer);
      break;
    default:
      break;
  }
  _gameManager->FireStartAddSecondsAnimation(value);
  _gameView->SetEffectCameraIsActive(true);
}

void RestaurantGamePlayState::OnCompleteLevelAndOrders() {
  CompleteLevelWithOrders();
}

// Finishes all orders first. A timed level then enters the win path directly; for a customers
// level nothing more is called here.
void RestaurantGamePlayState::CompleteLevelWithOrders() {
  OnFastFinishOrders();
  if (_gameManager->Model().Info.DurationObjective == DurationObjectiveType::Timer)
    OnDelayWinGameEndCompleted(GameEndReason::Win);
}

// Serves every customer record of the level in turn through seat 0, using one borrowed view and a
// dish pool of its own. Without a view the orders are still run, just with nothing to show.
void RestaurantGamePlayState::OnFastFinishOrders() {
  GameModel& model = _gameManager->Model();
  ComponentPoolFactory* pool = _levelView != nullptr ? _levelView->Orders : nullptr;
  OrderView* view = pool != nullptr ? pool->Get<OrderView>() : nullptr;
  DishesPoolFactory dishes;
  dishes.Initialize(_prefabManager, nullptr, model.BundleName, model.Info,
                    _context->Contains<ShopManager>() ? _context->Get<ShopManager>() : nullptr);
  // The pool is a local object, so the view must not keep this pointer. It is cleared again before
  // the view goes back.
  if (view != nullptr) view->Pool = &dishes;
  auto closeSeat = [this] {
    // The shared pointer keeps the controller alive until it has been disposed and taken out of
    // the list.
    if (std::shared_ptr<OrderController> previous = _gameManager->Orders().FindShared(0)) {
      previous->Dispose();
      _gameManager->Orders().Remove(0);
    }
  };
  for (const CustomerRestaurantInfo& row : model.Info.Customers) {
    // On the first pass this clears the order of a customer who may be sitting there; later it
    // clears the order of the previous record.
    closeSeat();
    auto order = std::make_shared<OrderModel>(0.0f, row, false);
    _gameManager->Orders().Add(0, std::make_shared<OrderController>(order, view));
    // Dishes are finished by their index: a record with three dishes calls this for 0, 1 and 2.
    for (size_t d = 0; d < row.Dishes.size(); ++d) _gameManager->FinishOrder(0, static_cast<int>(d));
  }
  // The loop closes a seat only before the next record, so the last order is closed here.
  closeSeat();
  if (view != nullptr) {
    // The view is disposed and cut off from the local pool before it is released, so that its next
    // user gets it empty.
    view->Dispose();
    view->Pool = nullptr;
    pool->Release(view);
  }
  dishes.Dispose();
  // Set to zero once all records are served, so no time or customers remain to be played.
  model.DurationObjectiveValue = 0;
}

// Way out for a level that never started: no rewards, no window and no level record. Callers
// return right after it, because the switch may already have disposed this state.
void RestaurantGamePlayState::LeaveToLobby() {
  auto lobby = std::make_shared<LobbyState>(LobbyOpenState::Lose);
  _gameStateManager->SwitchToState(std::make_shared<GameInterstitialState>(lobby));
}

// Takes the level down from whatever stage it reached, so everything made after the early exits of
// Initialize is tested first. The modules go first, while the GameManager, the view and the
// context they use are still there.
void RestaurantGamePlayState::Dispose() {
  if (_isDisposed) return;
  // Set before any other step, so that a nested call does nothing and StartLoading can see that
  // the level is gone.
  _isDisposed = true;
  DisposeLevelModules();
  if (_gameManager) {
    _context->UninstallByType<GameManager>();
    _context->UninstallByType<IGameManager>();
  }
  if (_liveOpsGameManager) _context->UninstallByType<LiveOpsGameManager>();
  _audioManager->StopAll();
  // A lock taken at the end of the level or after a declined offer may still be held, and the
  // input service outlives the level.
  _inputManager->UnlockTouches(typeid(RestaurantGamePlayState));
  _timer->POST_TICK.Remove({this, &RestaurantGamePlayState::TimerOnPOST_TICK});
  if (_gameManager) {
    _gameManager->BOOSTER_SELECTED.Remove({this, &RestaurantGamePlayState::OnBoosterSelect});
    // The routine may have been stopped before it subscribed to these events.
    if (_subscribedLevelEvents) {
      _gameManager->GAME_END.Remove({this, &RestaurantGamePlayState::OnGameEnded});
      _gameManager->GAME_END_DECISION.Remove({this, &RestaurantGamePlayState::OnGameDecision});
      _gameManager->ORDER_COMPLETE.Remove({this, &RestaurantGamePlayState::OnOrderComplete});
      _subscribedLevelEvents = false;
    }
    _gameManager->COMPLETE_LEVEL_AND_ORDERS.Remove(
        {this, &RestaurantGamePlayState::OnCompleteLevelAndOrders});
  }
  // Has to come before CloseAll below. Otherwise each closing window would reach OnWindowClosed
  // and start the restaurant music again.
  if (_gameAudiBehavior) _gameAudiBehavior->Dispose();
  if (_actionEffect) {
    // An effect still in flight would otherwise call back into a level that is gone.
    _actionEffect->END_MOVE.Remove({this, &RestaurantGamePlayState::OnEndMove});
    _actionEffect.reset();
  }
  _levelHud.reset();
  _windowManager->CloseAll();
  // Pending delays carry a pointer to this state, so they are dropped with it.
  if (_timerDelayer) _timerDelayer->Dispose();
  _hudManager->HideAllAdditionals();
  _hudManager->HideSingle();
  engine::GameObject* instance = nullptr;
  if (_levelView != nullptr) {
    // Stops StartLevel if it is still waiting, before the things it would touch are removed.
    _levelView->StopAllRoutines();
    _levelView->RevertResolutionScaleFactor(_gameView);
    _levelView->GetGameObject()->SetActive(false);
    _context->UninstallByType<LevelView>();
    // The LevelView was found as a direct child of the scene instance, so its parent is the object
    // to give back.
    if (engine::Transform* parent = _levelView->GetTransform()->Parent()) instance = parent->GetGameObject();
  }
  if (_scenePrefabResult) {
    // The scene may still be loading; its late arrival must not start a level that was already
    // left.
    _scenePrefabResult->COMPLETE.Remove({this, &RestaurantGamePlayState::ScenePrefabResultOnCOMPLETE});
    if (instance != nullptr) {
      _scenePrefabResult->Destroy(instance);
      _scenePrefabResult->Collect();
    }
    _scenePrefabResult.reset();
  }
  _levelView = nullptr;
  // The shared pointer held here keeps the GameManager usable although the context has let it go.
  if (_gameManager) _gameManager->SetPause(false);
  _loadingManager->LOADING_COMPLETED.Remove({this, &RestaurantGamePlayState::OnLoadingComplete});
  if (_liveOpsGameManager) _liveOpsGameManager->Dispose();
  _inputManager->BACK_BUTTON_CLICKED.Remove({this, &RestaurantGamePlayState::OnClickBackButton});
}

}  // namespace game

#include "Restaurant/States/RestaurantGamePlayState.h"

#include <string>
#include <typeinfo>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Timer.h"
#include "Main/Lobby/LobbyOpenState.h"
#include "Main/States/LobbyState.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/BoosterManager/ISelectedBoosterModel.h"
#include "Main/Managers/DDA/DDAManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/EffectManager/EffectsModule.h"
#include "Main/Managers/EffectManager/EffectsView.h"
#include "Main/Managers/EffectManager/FlyItemsModule.h"
#include "Main/Managers/HudManager/HudManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LiveOpsManager/LiveOpsGameManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/States/GameInterstitialState.h"
#include "Main/UI/GameView.h"
#include "Main/Utils/MathUtil.h"
#include "Main/Utils/TemporaryBoosterHelper.h"
#include "Restaurant/Level/Client/ClientModule.h"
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
#include "Restaurant/Level/Modules/DDA/DDAGamePlayModule.h"
#include "Restaurant/Level/Modules/Effects/RecycleModule.h"
#include "Restaurant/Level/Modules/Effects/TapEffectRestaurantModule.h"
#include "Restaurant/Level/Order/OrdersModule.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Level/UI/Huds/Pause/PauseHudMediator.h"
#include "Restaurant/Managers/GameManager.h"
#include "Restaurant/Managers/IGameManager.h"
#include "Restaurant/States/GameAudioBehaviour.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Random.h"
#include "engine/Core/TypeNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {

// Every booster value in ascending order, None first.
constexpr BoosterType kBoosterValues[] = {
    BoosterType::None,          BoosterType::BurnProofer,          BoosterType::DoubleCoins,
    BoosterType::EasyCombo,     BoosterType::InstantCook,          BoosterType::HelpingHand,
    BoosterType::Apple,         BoosterType::IceCream,             BoosterType::ThirtySeconds,
    BoosterType::ThreeCustomer, BoosterType::SecondChance,         BoosterType::TenSeconds,
    BoosterType::OneCustomer,   BoosterType::TemporaryBurnProofer, BoosterType::TemporaryHelpingHand,
    BoosterType::TemporaryEasyCombo, BoosterType::TemporaryInstantCook};

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

}  // namespace

RestaurantGamePlayState::RestaurantGamePlayState(const Arguments& params) {
  if (params.Empty()) return;
  if (const int* levelIndex = params.TryGet<int>(0)) _levelIndex = *levelIndex;
  if (const auto* boosters = params.TryGet<std::shared_ptr<ISelectedBoosterModel>>(1); boosters && *boosters)
    _selectedBoosters = (*boosters)->UsedBoosters();
  if (const std::string* bundle = params.TryGet<std::string>(2)) _bundleName = *bundle;
  if (const auto* liveOps = params.TryGet<std::vector<LiveOpsModel>>(3)) _executedLiveOps = *liveOps;
}

RestaurantGamePlayState::~RestaurantGamePlayState() = default;

void RestaurantGamePlayState::CollectInjectFields(Inject& inject) const {
  CoreModule::CollectInjectFields(inject);
  inject.Fields(&RestaurantGamePlayState::_context, &RestaurantGamePlayState::_hudManager,
            &RestaurantGamePlayState::_gameConfig, &RestaurantGamePlayState::_timer,
            &RestaurantGamePlayState::_userManager, &RestaurantGamePlayState::_windowManager,
            &RestaurantGamePlayState::_inputManager, &RestaurantGamePlayState::_gameStateManager,
            &RestaurantGamePlayState::_loadingManager, &RestaurantGamePlayState::_audioManager,
            &RestaurantGamePlayState::_prefabManager, &RestaurantGamePlayState::_dateTimeManager,
            &RestaurantGamePlayState::_ddaManager);
}

void RestaurantGamePlayState::Added(const Module<>* module) {
  _moduleOrder.push_back(engine::TypeNames::SimpleOfObject(*module));
}

void RestaurantGamePlayState::Pending(const char* name) {
  _moduleOrder.emplace_back(name);
  _pendingSlots.emplace_back(name);
}

template <class TModule>
void RestaurantGamePlayState::AddEffectsModule(const char* name) {
  EffectsView* layer = _gameView != nullptr ? _gameView->EffectsView() : nullptr;
  std::shared_ptr<TModule> module = layer != nullptr ? AddModule<TModule, EffectsView>(layer) : nullptr;
  if (module != nullptr) {
    Added(module.get());
  } else {
    Pending(name);
  }
}

void RestaurantGamePlayState::Initialize() {
  // The level's random numbers.
  const int seed = _dateTimeManager->Now().Millisecond();
  Log::Info(Channel::Start, "Play seed " + std::to_string(seed));
  engine::Random::InitState(seed);
  MathUtil::InitSeed(seed);

  engine::Vector3 camera = _gameView->CameraPosition();
  _gameView->SetCameraPosition(engine::Vector3(0, 0, camera.z));

  _playedLevelIndex = _levelIndex.value_or(_userManager->GetLevelIndex());
  const LevelInfo levelInfo = _gameConfig->GetLevel(_playedLevelIndex);
  _usedInfoLevelIndex = levelInfo.Index;
  if (levelInfo.Customers.empty()) {
    // Orders are made from the level's customer records: nothing to play.
    Log::Warning(Channel::Restaurant, "The level " + std::to_string(_playedLevelIndex) +
                                          " has no customer records: back to the lobby");
    LeaveToLobby();
    return;
  }

  const DDAValuesModel ddaValues = _ddaManager->GetDDAValuesModel(levelInfo);
  _gameManager = std::make_shared<GameManager>(levelInfo, *_gameConfig, _audioManager, ddaValues);
  _gameManager->BOOSTER_SELECTED.Add({this, &RestaurantGamePlayState::OnBoosterSelect});
  if (!_levelIndex) _bundleName = engine::EnumName(levelInfo.Type);

  _context->Install(_gameManager);
  _context->InstallByType<IGameManager>(_gameManager);
  _injector->Inject(_gameManager);
  _gameManager->Model().LevelIndex = _playedLevelIndex;
  _gameManager->Model().SetUsedBoosters(_selectedBoosters);

  _loadingManager->LOADING_COMPLETED.Add({this, &RestaurantGamePlayState::OnLoadingComplete});
  _gameManager->COMPLETE_LEVEL_AND_ORDERS.Add({this, &RestaurantGamePlayState::OnCompleteLevelAndOrders});
  _inputManager->BACK_BUTTON_CLICKED.Add({this, &RestaurantGamePlayState::OnClickBackButton});

  StartLoading(levelInfo);
}

void RestaurantGamePlayState::StartLoading(const LevelInfo& levelInfo) {
  _prefabManager->CollectAndUnloadUnusedAssets();
  _gameAudiBehavior = std::make_shared<GameAudioBehaviour>(_audioManager, _windowManager, _gameManager.get());
  _gameAudiBehavior->Initialize();

  // The early modules.
  AddEffectsModule<EffectsModule>("EffectsModule");
  for (const char* name : {"DailyAchievementsLevelModule", "LoseDetectorModule", "MoreDiamondsModule"})
    Pending(name);
  Added(AddModule<TapEffectRestaurantModule>().get());
  for (const char* name : {"NotificationLivesModule", "NotificationDailyBonusModule", "GameAnalyticModule"})
    Pending(name);
  Added(AddModule<DDAGamePlayModule>(levelInfo).get());

  _liveOpsGameManager = std::make_shared<LiveOpsGameManager>(_executedLiveOps);
  _context->Install(_liveOpsGameManager);
  _injector->Inject(_liveOpsGameManager);

  _gameManager->Model().BundleName = _bundleName;

  _scenePrefabResult = _prefabManager->Get(_bundleName, false, PrefabPriority::Normal);
  _scenePrefabResult->COMPLETE.Add({this, &RestaurantGamePlayState::ScenePrefabResultOnCOMPLETE});
  if (_scenePrefabResult->IsCompleted) ScenePrefabResultOnCOMPLETE(_scenePrefabResult.get());
  if (_isDisposed) return;

  // The win popup's template, loaded and pooled before the level ends.
  std::shared_ptr<PrefabResult> win = _prefabManager->Get(kLevelWinPrefabPath, true, PrefabPriority::Normal);
  if (win->IsCompleted && !win->IsError()) {
    if (engine::GameObject* copy = win->Instantiate(_gameView->WindowsLayer())) win->Destroy(copy);
  }
}

void RestaurantGamePlayState::ScenePrefabResultOnCOMPLETE(PrefabResult* result) {
  result->COMPLETE.Remove({this, &RestaurantGamePlayState::ScenePrefabResultOnCOMPLETE});
  _timerDelayer = std::make_unique<TimerDelayer>();

  engine::GameObject* instance = nullptr;
  if (!result->IsError()) instance = result->Instantiate(nullptr);
  if (instance != nullptr) {
    for (engine::Transform* child : instance->GetTransform()->Children()) {
      if (auto* view = child->GetGameObject()->GetComponent<LevelView>()) {
        _levelView = view;
        break;
      }
    }
  }
  if (_levelView == nullptr) {
    Log::Error(Channel::Restaurant, "The scene " + _bundleName +
                                        " has no direct child with a LevelView: the level cannot start");
    if (instance != nullptr) result->Destroy(instance);
    LeaveToLobby();
    return;
  }

  _levelView->SetUICamera(_gameView->UICamera());
  _levelView->SetCanvasOrderCamera(_gameView->UICamera());
  _context->Install(*_levelView);
  _levelView->GetGameObject()->SetActive(true);
  _startLevel = _levelView->StartRoutine(StartLevel());
  _gameManager->SetPause(true);
}

engine::Routine RestaurantGamePlayState::StartLevel() {
  co_yield engine::Wait::For(_levelView->ApplyResolutionScaleFactor(_gameView));

  // The running events' booster time: no event runs yet.
  InitLevelModules();
  _liveOpsGameManager->Initialize();
  ShowHuds();
  _timer->POST_TICK.Add({this, &RestaurantGamePlayState::TimerOnPOST_TICK});
  _gameManager->GAME_END.Add({this, &RestaurantGamePlayState::OnGameEnded});
  _gameManager->GAME_END_DECISION.Add({this, &RestaurantGamePlayState::OnGameDecision});
  _gameManager->ORDER_COMPLETE.Add({this, &RestaurantGamePlayState::OnOrderComplete});
  _subscribedLevelEvents = true;
  if (!_pendingSlots.empty())
    Log::Warning(Channel::Restaurant, "The level plays without what is not built yet: " + JoinNames(_pendingSlots));
  SelectBoosters();

  while (!_gameManager->GetAudioStrategy().IsLoadedBackgroundMusic()) co_yield engine::Wait::NextFrame();
  _loadingManager->SetTotalProgress(100);
  InitializePurchaseDeal();
}

void RestaurantGamePlayState::InitLevelModules() {
  Added(AddModule<RecycleModule>().get());
  for (const char* name : {"EffectUpgradeToolsModule", "InProgressModule", "OilAnimationModule",
                           "DrinkMakerUpgradeToolsModule", "GlassUpgradeToolModule", "CookerUpgradeToolsModule",
                           "AdditionalEffectsModule"})
    Pending(name);
  AddEffectsModule<FlyItemsModule>("FlyItemsModule");
  for (const char* name :
       {"UpgradeToolsModule", "UnlockedToolsModule", "AppleAndIceCreamEffectsModule", "ItemUpgradeToolsModule"})
    Pending(name);
  AddToolModules();
  Pending("SpotColliderEnablerModule");

  const LevelInfo& info = _gameManager->Model().Info;
  switch (info.MainGoal) {
    case MainGoalType::Likes: Pending("LikesMainGoalModule"); break;
    case MainGoalType::Dishes: Pending("DishesMainGoalModule"); break;
    case MainGoalType::Coins: Pending("CoinsMainGoalModule"); break;
  }
  AddBoosterModules();
  ResetSecondaryGoalModules(info);
  switch (info.DurationObjective) {
    case DurationObjectiveType::Timer: Pending("TimerDurationObjectiveModule"); break;
    case DurationObjectiveType::Customers: Pending("CustomersDurationObjectiveModule"); break;
  }
  Added(AddModule<OrdersModule>().get());
  Added(AddModule<ClientModule>().get());
}

void RestaurantGamePlayState::AddToolModules() {
  const auto& table = _gameConfig->ToolViewToModuleMap;
  if (table.empty()) return;
  for (engine::Component* view : _levelView->GetGameObject()->GetComponentsInChildren<engine::Component>()) {
    auto entry = table.find(typeid(*view));
    if (entry == table.end() || !entry->second) continue;
    if (std::shared_ptr<Module<>> module = entry->second(*view, *_context)) {
      AddModule(module);
      Added(module.get());
    }
  }
}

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

void RestaurantGamePlayState::ResetSecondaryGoalModules(const LevelInfo& levelInfo) {
  switch (levelInfo.SecondaryGoal) {
    case SecondaryGoalType::None: break;
    case SecondaryGoalType::DontBurn: Pending("DontBurnSecondaryGoal"); break;
    case SecondaryGoalType::DontThrowAway: Pending("DontThrowAwaySecondaryGoal"); break;
    case SecondaryGoalType::DontLoseOrder: Pending("DontLoseOrderSecondaryGoal"); break;
  }
}

void RestaurantGamePlayState::ShowHuds() {
  Pending("GameDropdownHudMediator");
  Pending("LevelHudMediator");
  Pending("ComboHudMediator");
  _hudManager->ShowAdditional<PauseHudMediator>();
  _moduleOrder.emplace_back("PauseHudMediator");
  Pending("BoosterIconHudMediator");
  Pending("ActiveBoostersHudMediator");
}

void RestaurantGamePlayState::SelectBoosters() {
  const auto selected = static_cast<int32_t>(_selectedBoosters);
  for (BoosterType value : kBoosterValues) {
    if ((static_cast<int32_t>(value) & ~selected) == 0) _gameManager->FireSelectBooster(value);
  }
}

void RestaurantGamePlayState::InitializePurchaseDeal() {
  // Loaded in the background, kept by the template service's cache.
  _prefabManager->Get(kPurchaseDealPrefabPath, false, PrefabPriority::Normal);
}

void RestaurantGamePlayState::OnLoadingComplete() {
  _loadingManager->LOADING_COMPLETED.Remove({this, &RestaurantGamePlayState::OnLoadingComplete});
  if (TemporaryBoosterHelper::ContainsTemporary(_selectedBoosters)) {
    _windowManager->Open(WindowPopUp::TemporaryBoosterShowUp, _selectedBoosters,
                         _gameManager->TemporaryBoosterDuration());
  }
  _windowManager->Open(WindowPopUp::LevelStartBarPopup);
}

void RestaurantGamePlayState::TimerOnPOST_TICK() {
  if (_timerDelayer && _gameManager && !_gameManager->IsPaused()) _timerDelayer->Tick();
}

void RestaurantGamePlayState::OnClickBackButton() {
  if (!_windowManager->IsAnyPopupOpen()) _windowManager->Open(WindowPopUp::LevelPausePopUp);
}

void RestaurantGamePlayState::OnGameEnded(GameEndReason) {
  // The pause rule stops with the level: what follows pauses on its own.
  _hudManager->HideAdditional<PauseHudMediator>();
}

void RestaurantGamePlayState::OnGameDecision(GameEndDecision) {}

void RestaurantGamePlayState::OnOrderComplete(int, OrderCompleteReason) {}

void RestaurantGamePlayState::OnBoosterSelect(BoosterType) {}

void RestaurantGamePlayState::OnCompleteLevelAndOrders() {}

void RestaurantGamePlayState::LeaveToLobby() {
  auto lobby = std::make_shared<LobbyState>(LobbyOpenState::Lose);
  _gameStateManager->SwitchToState(std::make_shared<GameInterstitialState>(lobby));
}

void RestaurantGamePlayState::Dispose() {
  if (_isDisposed) return;
  _isDisposed = true;
  DisposeLevelModules();
  if (_gameManager) {
    _context->UninstallByType<GameManager>();
    _context->UninstallByType<IGameManager>();
  }
  if (_liveOpsGameManager) _context->UninstallByType<LiveOpsGameManager>();
  _audioManager->StopAll();
  _inputManager->UnlockTouches(typeid(RestaurantGamePlayState));
  _timer->POST_TICK.Remove({this, &RestaurantGamePlayState::TimerOnPOST_TICK});
  if (_gameManager) {
    _gameManager->BOOSTER_SELECTED.Remove({this, &RestaurantGamePlayState::OnBoosterSelect});
    if (_subscribedLevelEvents) {
      _gameManager->GAME_END.Remove({this, &RestaurantGamePlayState::OnGameEnded});
      _gameManager->GAME_END_DECISION.Remove({this, &RestaurantGamePlayState::OnGameDecision});
      _gameManager->ORDER_COMPLETE.Remove({this, &RestaurantGamePlayState::OnOrderComplete});
      _subscribedLevelEvents = false;
    }
    _gameManager->COMPLETE_LEVEL_AND_ORDERS.Remove({this, &RestaurantGamePlayState::OnCompleteLevelAndOrders});
  }
  if (_gameAudiBehavior) _gameAudiBehavior->Dispose();
  _windowManager->CloseAll();
  if (_timerDelayer) _timerDelayer->Dispose();
  _hudManager->HideAllAdditionals();
  _hudManager->HideSingle();
  engine::GameObject* instance = nullptr;
  if (_levelView != nullptr) {
    _levelView->StopAllRoutines();
    _levelView->RevertResolutionScaleFactor(_gameView);
    _levelView->GetGameObject()->SetActive(false);
    _context->UninstallByType<LevelView>();
    if (engine::Transform* parent = _levelView->GetTransform()->Parent()) instance = parent->GetGameObject();
  }
  if (_scenePrefabResult) {
    _scenePrefabResult->COMPLETE.Remove({this, &RestaurantGamePlayState::ScenePrefabResultOnCOMPLETE});
    if (instance != nullptr) {
      _scenePrefabResult->Destroy(instance);
      _scenePrefabResult->Collect();
    }
    _scenePrefabResult.reset();
  }
  _levelView = nullptr;
  if (_gameManager) _gameManager->SetPause(false);
  _loadingManager->LOADING_COMPLETED.Remove({this, &RestaurantGamePlayState::OnLoadingComplete});
  if (_liveOpsGameManager) _liveOpsGameManager->Dispose();
  _inputManager->BACK_BUTTON_CLICKED.Remove({this, &RestaurantGamePlayState::OnClickBackButton});
}

}  // namespace game

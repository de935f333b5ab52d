/*
 * Runs a visit to the lobby, from the loading screen to the queue of windows and effects that
 * greet the player. Initialize sets up the lobby manager and modules and loads the scene;
 * OnPostTick then polls for the map template, adds the map and HUDs and completes the loading.
 * Once loading has ended and the lobby manager accepts actions, AddLobbyActions collects the steps
 * of the generators chosen by the open state and queues them in order. Each subscription has a
 * flag, so that Dispose can undo a visit left at any stage.
 */
#include "Main/States/LobbyState.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/ActionSequence.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Core/SceneName.h"
#include "Main/Core/Timer.h"
#include "Main/Lobby/LobbyManager.h"
#include "Main/Lobby/LobbyView.h"
#include "Main/Lobby/Modules/DDALobbyModule.h"
#include "Main/Lobby/Modules/MoreCoinsModule.h"
#include "Main/Lobby/Modules/MoreDiamondsModule.h"
#include "Main/Lobby/Modules/TapEffectLobbyModule.h"
#include "Main/Managers/DailyBonus/DailyBonusManager.h"
#include "Main/Managers/NotificationManager/NotificationDailyBonusModule.h"
#include "Main/Managers/NotificationManager/NotificationLivesModule.h"
#include "Main/Managers/RateUsManager/RateUsManager.h"
#include "Main/Managers/WelcomeBackGiftManager/WelcomeBackGiftManager.h"
#include "Main/Managers/WelcomeBackGiftManager/WelcomeBackGiftModule.h"
#include "Main/Managers/AchievementsManager/AchievementsManager.h"
#include "Main/Managers/AnalyticManager/LobbyAnalyticModule.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsLobbyModule.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/FlyGiftsAction.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/EffectManager/EffectsModule.h"
#include "Main/Managers/EffectManager/EffectsView.h"
#include "Main/Managers/HudManager/HudManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Map/MapModule.h"
#include "Main/UI/Hud/Lobby/AppleTreeHudMediator.h"
#include "Main/UI/Hud/Lobby/AvatarChooseHudMediator.h"
#include "Main/UI/Hud/Lobby/DailyBonusHudMediator.h"
#include "Main/UI/Hud/Lobby/LeftBottomHolderHudMediator.h"
#include "Main/UI/Hud/Lobby/LeftHolderHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyBankHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyButtonAchievementsHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyButtonDailyAchievementsHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyButtonLivesHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyButtonTournamentHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyCustomersButtonHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyDropdownHudMediator.h"
#include "Main/UI/Hud/Lobby/MoreDiamondsLobbyHudMediator.h"
#include "Main/UI/Hud/Lobby/SettingsHudMediator.h"
#include "Main/UI/GameView.h"
#include "Main/Utils/ListUtils.h"
#include "engine/Core/EnumNames.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace game {

namespace {

// The parts of a lobby visit that later work brings; named once a visit.
constexpr const char* kPendingParts =
    "LobbyAudioBehaviour, ChefMapModule, RestaurantsMapModule, UpgradeButtonMapModule, "
    "GlobalMapsHudMediator, LiveOpsManager.TryToShowLobbyHuds, "
    "and the lobby actions of the tournament, purchase deals, live-ops, social rewards, "
    "apple tree and ads";

// Every step of a feature's sequence, in order.
void Append(LobbyState::ActionList& actions, ActionSequence steps) {
  for (auto& step : steps.ToVector()) actions.push_back(std::move(step));
}

// A generator whose feature is not in the game yet: it yields nothing.
LobbyState::Generator Pending(std::string name) {
  return {std::move(name), [](LobbyState::ActionList&) {}};
}

}  // namespace

// The constructors below delegate here, so the lobby manager already exists when Initialize
// installs it.
LobbyState::LobbyState() : _lobbyManager(std::make_shared<LobbyManager>()) {}

LobbyState::LobbyState(LobbyOpenState lobbyOpenState) : LobbyState() {
  _lobbyOpenState = lobbyOpenState;
}

// The flag tells a map chosen by the caller from the default value of _mapType; without it
// Initialize would overwrite the choice with the map manager's current map.
LobbyState::LobbyState(MapType mapType) : LobbyState() {
  _mapType = mapType;
  _isMapType = true;
}

// Carries the result of a level into the lobby: the rewards to fly in, a window to open first, and
// the level info that the win event and the next level's popup are worked out from. The
// openedFromGameplayState argument matters only for a lost level, where it lets the lose offers
// through.
LobbyState::LobbyState(EntityList entities, WindowPopUp lobbyWindow, LobbyOpenState lobbyOpenState,
                       bool openedFromGameplayState, const LevelInfo& info, MapType mapType)
    : LobbyState() {
  _entities = std::move(entities);
  _lobbyWindow = lobbyWindow;
  _lobbyOpenState = lobbyOpenState;
  _openedFromGameplayState = openedFromGameplayState;
  _info = info;
  _mapType = mapType;
  _isMapType = true;
}

LobbyState::~LobbyState() = default;

// The base adds its own fields first; the services listed here come on top of them.
void LobbyState::CollectInjectFields(Inject& inject) const {
  GameLoadingState::CollectInjectFields(inject);
  inject.Fields(&LobbyState::_userManager, &LobbyState::_mapManager, &LobbyState::_loadingManager,
                &LobbyState::_prefabManager, &LobbyState::_windowManager, &LobbyState::_inputManager,
                &LobbyState::_hudManager, &LobbyState::_audioManager, &LobbyState::_storageManager,
                &LobbyState::_gameConfig, &LobbyState::_timer);
  inject.Fields(&LobbyState::_bundleLoader, &LobbyState::_sessionManager, &LobbyState::_dateTimeManager);
  inject.Fields(&LobbyState::_adsManager);
}

void LobbyState::Initialize() {
  GameLoadingState::Initialize();
  // Looked up rather than injected: a test lobby may run without them.
  if (_context != nullptr && _context->Contains<AchievementsManager>())
    _achievementsManager = _context->Get<AchievementsManager>();
  if (_context != nullptr && _context->Contains<DailyAchievementsManager>())
    _dailyAchievementsManager = _context->Get<DailyAchievementsManager>();
  if (_context != nullptr && _context->Contains<DailyBonusManager>())
    _dailyBonusManager = _context->Get<DailyBonusManager>();
  if (_context != nullptr && _context->Contains<RateUsManager>()) _rateUsManager = _context->Get<RateUsManager>();
  if (_context != nullptr && _context->Contains<WelcomeBackGiftManager>())
    _welcomeBackGiftManager = _context->Get<WelcomeBackGiftManager>();
  if (_userManager != nullptr) _userManager->RemoveNewestSublevels(_userManager->GetLevelIndex());
  if (_mapManager != nullptr) {
    // Kept for the whole visit, because the win generators for achievements, daily achievements,
    // the daily bonus and rating run much later and need to know whether this win moved the player
    // on.
    _isProgressLevelChanged = _mapManager->TryToMoveOnNextLevel(_entities, false);
    if (!_isMapType) _mapType = _mapManager->CurrentMap();
  }
  if (_loadingManager != nullptr) {
    _loadingManager->LOADING_COMPLETED.Add({this, &LobbyState::OnLoadingCompleted});
    _isLoadingSubscribed = true;
    _loadingManager->SetTotalProgress(20);
  }
  // The manager is installed, injected and initialized before the modules below are added, so a
  // module that looks it up finds it ready. The flag records the install, and Dispose uninstalls
  // by type only when it is set.
  if (_context != nullptr) {
    _context->Install(_lobbyManager);
    _isLobbyInstalled = true;
  }
  if (_injector != nullptr) _injector->Inject(_lobbyManager.get());
  _lobbyManager->Initialize();
  // Tutorial hints are drawn on the lobby's hint layer.
  if (auto* gameView = dynamic_cast<GameView*>(GetGameView())) {
    gameView->SetTutorialHintLayer(gameView->TutorialHintLobbyLayer());
  }
  AddModule<MoreCoinsModule>();
  AddModule<MoreDiamondsModule>();
  AddModule<TapEffectLobbyModule>();
  AddModule<LobbyAnalyticModule>();
  AddModule<NotificationLivesModule>();
  AddModule<NotificationDailyBonusModule>();
  AddModule<DDALobbyModule>();
  if (_audioManager != nullptr) {
    _audioManager->SetVolumeMusic(1.0f);
    _audioManager->SetVolumeSounds(1.0f);
  }
  StartLoading();
  // The rewards won stay safe in the journal until their flight is queued.
  for (const auto& entity : _entities) {
    // The journal gets its own Entity objects, so later work on the reward list cannot alter what
    // the transaction was begun with. Null entries are skipped here, and a list holding nothing
    // else begins no transaction.
    if (entity) _journal.push_back(std::make_shared<Entity>(entity->Id, entity->Count));
  }
  if (!_journal.empty() && _storageManager != nullptr) _storageManager->BeginTransaction(_journal);
}

// Starts the slow work and returns: bundles are preloaded, the scene is loaded, and a tick
// listener is left behind to wait for the map. The listener is added even when the scene fails,
// because OnPostTick is also what gets the player out of the loading screen in that case.
void LobbyState::StartLoading() {
  if (_prefabManager != nullptr) _prefabManager->CollectAndUnloadUnusedAssets();
  // The downloadable bundles the player's level and age in days unlock.
  if (_bundleLoader != nullptr && _userManager != nullptr) {
    double days = 0.0;
    // The first start may be stamped on the device's clock before the
    // server's time came in; a device clock ahead of the server's must not
    // make the player younger than a first-day player.
    if (_sessionManager != nullptr && _dateTimeManager != nullptr)
      days = std::max(0.0, (_dateTimeManager->Now() - _sessionManager->FirstEnterGame()).TotalDays());
    // Days are fractional: 36 hours after the first entry gives 1.5. A first entry stamped 12:00
    // with the server's clock at 11:00 would give about -0.04, which is raised to 0. Without the
    // session or clock service the age stays 0.
    _bundleLoader->PreloadBundles(_userManager->Level(), days);
  }
  // Remembers the active scene so that it can be made active again after the load; the lobby's
  // scene is used through _scene and need not be the active one.
  engine::Scene* previous = engine::Scene::Active();
  const std::string name = engine::EnumName(SceneName::Lobby);
  _scene = engine::SceneLoader::Load(name, true);
  if (previous != nullptr && _scene != nullptr) previous->SetActive();
  // A failed load does not stop the visit. The lobby view stays null, which OnPostTick treats as a
  // failure, and the lobby opens with its HUDs only.
  if (_scene == nullptr) {
    Log::Error(Channel::State, "The scene " + name + " did not load");
  } else {
    FindLobbyView(_scene);
  }
  if (_timer != nullptr) {
    _timer->POST_TICK.Add({this, &LobbyState::OnPostTick});
    _isPostTickSubscribed = true;
  }
}

// Only the root objects are examined, not their children, and the first one that carries a
// LobbyView wins. The view is then installed in the context so that other objects can look it up;
// when there is none, nothing is installed.
void LobbyState::FindLobbyView(engine::Scene* scene) {
  for (engine::GameObject* root : scene->RootGameObjects()) {
    if (auto* view = root->GetComponent<LobbyView>()) {
      _lobbyView = view;
      break;
    }
  }
  if (_lobbyView == nullptr) {
    Log::Error(Channel::State, "The scene " + scene->Name() + " has no LobbyView");
    return;
  }
  if (_context != nullptr) _context->Install(*_lobbyView);
}

// Runs after each tick until the map template is ready, has failed or has taken too long. The
// three cases end in the same last steps, so the loading screen comes down whatever happened to
// the map.
void LobbyState::OnPostTick() {
  const std::string path =
      _mapManager != nullptr ? "Maps/" + engine::EnumName(_mapManager->LastOpenedMap()) : "";
  // The template is requested once and kept; later ticks only look at its state. Without a map
  // manager the path is empty, no request is made, and the very first tick counts as a failure.
  if (!_mapTemplate && _prefabManager != nullptr && !path.empty())
    _mapTemplate = _prefabManager->Get(path, false, PrefabPriority::Normal);
  // The null test comes first, as the error state can be read only from an existing request. A
  // lobby without a view fails too, even if its map has loaded.
  const bool isFailed = !_mapTemplate || _mapTemplate->IsError() || _lobbyView == nullptr;
  if (!isFailed && !_mapTemplate->IsCompleted) {
    // Each tick spent waiting adds one to the count. With a limit of 3, the first two ticks return
    // and the third falls through to the failure branch below, so a request that never completes
    // cannot hold the player here.
    if (++_mapLoadFrames < kMapLoadFrameLimit) return;
  }
  if (isFailed || !_mapTemplate->IsCompleted) {
    // The lobby cannot show its map: the player is not left behind the
    // loading screen.
    Log::Error(Channel::State, "The map " + (path.empty() ? std::string("template") : path) +
                                   (_lobbyView == nullptr ? " has no lobby to go into" : " did not load") +
                                   "; the lobby opens without it");
    // The listener goes before the closing steps, so they run once and not again on the next tick.
    // The effects, map and gift modules are not added on this path.
    if (_timer != nullptr) _timer->POST_TICK.Remove({this, &LobbyState::OnPostTick});
    _isPostTickSubscribed = false;
    ShowHuds();
    LogPendingParts();
    CompleteLoading();
    return;
  }
  if (_timer != nullptr) _timer->POST_TICK.Remove({this, &LobbyState::OnPostTick});
  _isPostTickSubscribed = false;
  // One key among the rewards is enough; its count is not looked at.
  bool hasKey = false;
  for (const auto& entity : _entities) {
    if (entity && entity->Id == EntityType::Key) hasKey = true;
  }
  // The effects run under the lobby's own module, added before the map.
  if (AddModule<EffectsModule, EffectsView>(GetGameView()) == nullptr)
    Log::Warning(Channel::State, "The lobby has no effects view: its effects are dropped");
  // These two modules are added only if their managers were found in the context during
  // Initialize.
  if (_dailyAchievementsManager != nullptr) AddModule<DailyAchievementsLobbyModule>();
  if (_welcomeBackGiftManager != nullptr) AddModule<WelcomeBackGiftModule>();
  AddModule<MapModule>(_mapType, hasKey, _info);
  // The HUDs are shown before the loading is completed, so they are in place when the screen goes
  // away.
  ShowHuds();
  LogPendingParts();
  CompleteLoading();
}

// Called on both the normal and the failed map path, so nothing here may depend on the map module.
// Dispose takes these HUDs away together through HideAllAdditionals.
void LobbyState::ShowHuds() {
  if (_hudManager == nullptr) return;
  // Stays null when the context has no LivesManager, and the dropdown's mediator is then shown
  // with a null model.
  std::shared_ptr<LobbyButtonLivesModel> livesModel;
  if (_context != nullptr && _context->Contains<LivesManager>())
    livesModel = _context->Get<LivesManager>()->SharedLivesHudModel();
  _hudManager->ShowAdditional<LobbyButtonLivesHudMediator>();
  _hudManager->ShowAdditional<LobbyButtonDailyAchievementsHudMediator>();
  _hudManager->ShowAdditional<LobbyButtonAchievementsHudMediator>();
  _hudManager->ShowAdditional<AvatarChooseHudMediator>();
  _hudManager->ShowAdditional<SettingsHudMediator>();
  _hudManager->ShowAdditional<LobbyBankHudMediator>();
  _hudManager->ShowAdditional<LobbyCustomersButtonHudMediator>();
  _hudManager->ShowAdditional<DailyBonusHudMediator>();
  _hudManager->ShowAdditional<AppleTreeHudMediator>();
  // The world map's button comes with the world map (named among the parts not built).
  _hudManager->ShowAdditional<LobbyDropdownHudMediator>(livesModel);
  _hudManager->ShowAdditional<LeftHolderHudMediator>();
  _hudManager->ShowAdditional<LeftBottomHolderHudMediator>();
  _hudManager->ShowAdditional<MoreDiamondsLobbyHudMediator>();
  _hudManager->ShowAdditional<LobbyButtonTournamentHudMediator>();
}

void LobbyState::LogPendingParts() {
  Log::Warning(Channel::Core,
               std::string("Not built yet in the lobby, nothing is done for: ") + kPendingParts);
}

// Takes the loading screen down and opens the two ways to the lobby actions: the end of loading
// and the lobby manager's availability event. Whichever comes first while the manager accepts
// actions adds them.
void LobbyState::CompleteLoading() {
  if (_lobbyManager && !_isAvailableSubscribed) {
    _lobbyManager->LOBBY_ACTIONS_IS_AVAILABLE.Add({this, &LobbyState::OnLobbyActionsIsAvailable});
    _isAvailableSubscribed = true;
  }
  if (_loadingManager != nullptr) {
    // Added before the progress is set and the screen is stopped, so a completion raised inside
    // either call is not missed.
    _loadingManager->LOADING_COMPLETED.Add({this, &LobbyState::OnLoadingCompleted});
    _isLoadingSubscribed = true;
    _loadingManager->SetTotalProgress(0);
  }
  ImmediateStopLoading();
  // The back button is connected only now, so it cannot open the exit popup behind the loading
  // screen. The flag keeps it from being connected twice.
  if (_inputManager != nullptr && !_isBackSubscribed) {
    _inputManager->BACK_BUTTON_CLICKED.Add({this, &LobbyState::OnBackButtonClick});
    _isBackSubscribed = true;
  }
}

// Works once per subscription: it detaches itself, then tries to add the actions. If the lobby
// manager is not ready yet, the availability listener makes the next try.
void LobbyState::OnLoadingCompleted() {
  if (_loadingManager != nullptr)
    _loadingManager->LOADING_COMPLETED.Remove({this, &LobbyState::OnLoadingCompleted});
  _isLoadingSubscribed = false;
  OnLobbyActionsIsAvailable();
}

void LobbyState::OnLobbyActionsIsAvailable() {
  // Both events lead here and may come in either order, so the added flag lets the actions in only
  // once. When loading ends too early for the manager, this returns with the availability listener
  // still attached, and that event comes back here later.
  if (!_lobbyManager || !_lobbyManager->IsAvailableAddActions || _isActionsAdded) return;
  if (_isAvailableSubscribed)
    _lobbyManager->LOBBY_ACTIONS_IS_AVAILABLE.Remove({this, &LobbyState::OnLobbyActionsIsAvailable});
  _isAvailableSubscribed = false;
  AddLobbyActions();
}

// Builds the list without running anything; AddLobbyActions calls the entries one by one. Their
// order is the order in which the player sees the results, so moving an entry changes the sequence
// of windows. The callbacks capture this state and must not outlive it.
std::vector<LobbyState::Generator> LobbyState::Generators() {
  std::vector<Generator> generators;
  generators.push_back(Pending("TournamentManager.GenerateAutoOpenActions"));
  switch (_lobbyOpenState) {
    case LobbyOpenState::FirstOpen:
      // Process is run for its own effect and adds no step to the queue.
      generators.push_back({"DailyBonusManager.Process", [this](ActionList&) {
                              if (_dailyBonusManager != nullptr) _dailyBonusManager->Process();
                            }});
      generators.push_back(Pending("PurchaseDealManager.GenerateAutoOpenActions"));
      generators.push_back(Pending("LiveOpsManager.GenerateAutoOpenDiamondsBankActions"));
      generators.push_back(Pending("LiveOpsManager.GenerateAutoOpenWeekendDealActions"));
      generators.push_back({"WelcomeBackGiftManager.GenerateAutoOpenActions", [this](ActionList& actions) {
                              if (_welcomeBackGiftManager != nullptr)
                                Append(actions, _welcomeBackGiftManager->GenerateAutoOpenActions());
                            }});
      generators.push_back(Pending("LiveOpsManager.GenerateAutoOpenOtherActions"));
      generators.push_back(Pending("FacebookLoginRewardManager.GenerateAutoOpenActions"));
      break;
    case LobbyOpenState::Lose:
      // A lose state that did not come straight from play gets no lose offers, only the tournament
      // entry made above.
      if (!_openedFromGameplayState) break;
      generators.push_back(Pending("LiveOpsManager.GenerateAutoOpenLoseActions"));
      generators.push_back({"AdsManager.GenerateAutoOpenLoseActions", [this](ActionList& actions) {
                              if (_adsManager != nullptr) _adsManager->GenerateAutoOpenLoseActions(actions);
                            }});
      generators.push_back(Pending("PurchaseDealManager.GenerateAutoOpenLoseActions"));
      break;
    case LobbyOpenState::Win:
      generators.push_back({"AchievementsManager.GenerateAutoOpenWinAction", [this](ActionList& actions) {
                              if (_achievementsManager != nullptr)
                                _achievementsManager->GenerateAutoOpenWinAction(_isProgressLevelChanged,
                                                                                actions);
                            }});
      // The closing true marks a tutorial check point. The entry queues nothing itself, but after
      // the event the loop in AddLobbyActions reads the lobby manager's tutorial flag and, if it
      // is set, skips the generators below.
      generators.push_back(
          {"LobbyManager.FireLobbyWin", [this](ActionList&) { _lobbyManager->FireLobbyWin(_info); }, true});
      generators.push_back(Pending("PurchaseDealManager.GenerateAutoOpenWinActions"));
      generators.push_back(Pending("LiveOpsManager.GenerateAutoOpenWinActions"));
      generators.push_back(
          {"DailyAchievementsManager.GenerateAutoOpenWinActions", [this](ActionList& actions) {
             if (_dailyAchievementsManager != nullptr)
               _dailyAchievementsManager->GenerateAutoOpenWinActions(_isProgressLevelChanged, actions);
           }});
      generators.push_back({"DailyBonusManager.GenerateAutoOpenWinActions", [this](ActionList& actions) {
                              if (_dailyBonusManager != nullptr)
                                Append(actions, _dailyBonusManager->GenerateAutoOpenWinActions(_isProgressLevelChanged));
                            }});
      generators.push_back(Pending("AppleTreeManager.GenerateAutoOpenWinActions"));
      generators.push_back({"RateUsManager.GenerateAutoOpenWinActions", [this](ActionList& actions) {
                              if (_rateUsManager != nullptr)
                                Append(actions, _rateUsManager->GenerateAutoOpenWinActions(_isProgressLevelChanged));
                            }});
      generators.push_back(Pending("FacebookLikeUsManager.GenerateAutoOpenWinActions"));
      generators.push_back(Pending("FacebookLoginRewardManager.GenerateAutoOpenWinActions"));
      // Last on purpose of order: the popup for the next level comes after the windows about the
      // level just won, and a tutorial stop leaves it out.
      generators.push_back(
          {"the next level's start popup", [this](ActionList& actions) { GenerateLevelStart(actions); }});
      break;
    case LobbyOpenState::None:
      break;
  }
  return generators;
}

// Queues the start popup of the current purple level when it follows naturally from the level just
// won, or when the player is still at an early level. With a service absent, or no valid level to
// offer, it queues nothing.
void LobbyState::GenerateLevelStart(ActionList& actions) {
  if (_mapManager == nullptr || _gameConfig == nullptr || _storageManager == nullptr ||
      _userManager == nullptr)
    return;
  bool isFinishGroup = false;
  const int purple = _mapManager->FindCurrentPurpleMapIndex(isFinishGroup);
  // The index is used on the level table just below, so both a negative result and one past the
  // last row must end here. With 50 levels, 0 to 49 pass.
  if (purple < 0 || purple >= _gameConfig->LevelsCount()) return;
  const LevelInfo& row = _gameConfig->Levels()[static_cast<size_t>(purple)];
  // The finish flag, filled in by the search above, decides which rule can apply. When it is set,
  // the level found must share a chest group with the one won; when it is not, it must lie exactly
  // three rows further: after index 4, only index 7 counts.
  const bool isSameGroup = isFinishGroup && _storageManager->IsLevelsInOneChestGroup(purple, _info.Index);
  const bool isDirectlyNext = !isFinishGroup && purple == _info.Index + 3;
  // Enough on its own, whatever the group rules say. The limit is inclusive: with a value of 10, a
  // player at level 10 still gets the popup and one at 11 does not.
  const bool isEarly = static_cast<float>(_userManager->Level()) <=
                       _gameConfig->GetValue(GameParam::MaxPurpleLevelNumberForForceOpen);
  // While game time runs faster than normal the popup is not queued, even if one of the rules
  // holds.
  if ((isSameGroup || isDirectlyNext || isEarly) && engine::Time::TimeScale() <= 1.0f) {
    actions.push_back(std::make_shared<OpenWindowInSequenceAction>(
        WindowPopUp::LevelStartPopup,
        Arguments(purple, _mapManager->GetUncompleteSubLevelIndex(row.Number))));
  }
}

// Collects the steps first and queues them afterwards, so a tutorial stop or a failing generator
// is dealt with before the lobby manager receives anything.
void LobbyState::AddLobbyActions() {
  // Set before any other work, so an event raised from the calls below cannot add the actions a
  // second time.
  _isActionsAdded = true;
  // The requested window opens directly and does not wait its turn in the queue.
  if (_lobbyWindow != WindowPopUp::None && _windowManager != nullptr) _windowManager->Open(_lobbyWindow);
  ActionList actions;
  bool hasFly = false;
  if (!_entities.empty()) {
    // The filter works on a copy of the list, and the flight then receives new Entity objects, so
    // it shares none with this state.
    EntityList merged = _entities;
    ListUtils::FilterEntityList(merged);
    EntityList copies;
    for (const auto& entity : merged) {
      if (entity) copies.push_back(std::make_shared<Entity>(entity->Id, entity->Count));
    }
    // The flight must be the first step, because the queueing loop below recognizes it by index 0.
    actions.push_back(std::make_shared<FlyGiftsAction>(copies, true));
    hasFly = true;
  }
  // Each generator is guarded separately, so one that throws costs only its own remaining steps;
  // those it had already added stay in the list.
  for (Generator& generator : Generators()) {
    try {
      generator.generate(actions);
    } catch (const std::exception& e) {
      Log::Exception(Channel::State, e);
      Log::Warning(Channel::State, generator.name + " failed; the lobby goes on with the other actions");
    }
    // Steps collected so far are still queued. After a win, the reward flight and the achievement
    // steps stay, while the daily bonus, the rating and the next level's popup are left out.
    if (generator.isTutorialCheckPoint && _lobbyManager->IsTutorialLobbyCheck) break;
  }
  for (size_t i = 0; i < actions.size(); ++i) {
    _lobbyManager->AddAction(actions[i]);
    // The journal is given up only once the flight is in the queue, and before the later steps are
    // added.
    if (i == 0 && hasFly) RevertJournal();
  }
  // With an empty queue no step can finish and report the end, so the event is raised here for
  // those who wait for it.
  if (actions.empty()) _lobbyManager->FireLobbyActionsEnded();
  _entities.clear();
}

// Clearing the list makes a second call do nothing, so the same transaction is not reverted twice.
void LobbyState::RevertJournal() {
  if (!_journal.empty() && _storageManager != nullptr) _storageManager->RevertTransaction(_journal);
  _journal.clear();
}

// Offers to leave the game only when no popup is open; pressing back again while the exit popup is
// up does not open another.
void LobbyState::OnBackButtonClick() {
  if (_windowManager == nullptr) return;
  if (!_windowManager->IsAnyPopupOpen() && !_windowManager->IsOpen(WindowPopUp::ExitPopup))
    _windowManager->Open(WindowPopUp::ExitPopup);
}

// Undoes the visit from whatever point it had reached. Listeners go first, so the teardown below
// cannot call back into this state; the scene goes after the things that may still use its
// objects.
void LobbyState::Dispose() {
  GameLoadingState::Dispose();
  if (_isPostTickSubscribed && _timer != nullptr) _timer->POST_TICK.Remove({this, &LobbyState::OnPostTick});
  _isPostTickSubscribed = false;
  if (_isAvailableSubscribed && _lobbyManager)
    _lobbyManager->LOBBY_ACTIONS_IS_AVAILABLE.Remove({this, &LobbyState::OnLobbyActionsIsAvailable});
  _isAvailableSubscribed = false;
  if (_isLoadingSubscribed && _loadingManager != nullptr)
    _loadingManager->LOADING_COMPLETED.Remove({this, &LobbyState::OnLoadingCompleted});
  _isLoadingSubscribed = false;
  // Both entries leave the context before their objects go away, so a lookup made during the
  // teardown cannot return a disposed manager or a view of an unloaded scene.
  if (_context != nullptr) {
    if (_isLobbyInstalled) _context->UninstallByType<LobbyManager>();
    if (_lobbyView != nullptr && _context->Contains<LobbyView>()) _context->UninstallByType<LobbyView>();
  }
  _isLobbyInstalled = false;
  if (_lobbyManager) _lobbyManager->Dispose();
  if (_windowManager != nullptr) _windowManager->CloseAll();
  // Modules are disposed and HUDs hidden while the scene still exists.
  DisposeLevelModules();
  if (_hudManager != nullptr) _hudManager->HideAllAdditionals();
  if (_scene != nullptr) engine::SceneLoader::Unload(_scene);
  // These pointers do not own their objects, which went with the scene, so they are cleared at
  // once.
  _scene = nullptr;
  _lobbyView = nullptr;
  _mapTemplate.reset();
  if (_isBackSubscribed && _inputManager != nullptr)
    _inputManager->BACK_BUTTON_CLICKED.Remove({this, &LobbyState::OnBackButtonClick});
  _isBackSubscribed = false;
}

}  // namespace game

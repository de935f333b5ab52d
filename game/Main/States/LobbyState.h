#pragma once
// The lobby: the "Lobby" scene with the region map, the lobby's modules and
// its queue of popups, reward flights and map moves. It is entered after
// the start (FirstOpen), after every level (Win or Lose, with the rewards
// won and the row played), and from the world map (None or a picked map).
// A new state is made for every visit:
//
//   states->SwitchToState(std::make_shared<LobbyState>(LobbyOpenState::FirstOpen));
//   states->SwitchToState(std::make_shared<LobbyState>(rewards, WindowPopUp::None, LobbyOpenState::Win,
//                                                      true, playedRow, MapType::USA));
//
// Behind the loading screen it moves the map progress on, points the
// tutorial hints at the lobby's hint layer, preloads the downloadable
// bundles the player's level and days since the first start unlock, loads
// the scene (additively, at once) and waits until the map template has
// loaded; then it adds the effects module, the map and the late modules and
// lets the loading screen go. Once
// the screen is gone it builds the visit's actions, once: the flight of the
// rewards won first (equal kinds merged), then what the open reason calls
// for, and after a win last the next level's start popup when the map rules
// call for it. A map template that does not load is named in an error line
// and the loading screen goes anyway.
//
// The won rewards are journalled from the end of Initialize until their
// flight is queued, so a game that ends in between grants them at the next
// start, once. Each generator of actions runs under its own catch: one that
// throws is logged and the others go on.
//
// Parts of the lobby that the game does not have yet are named in one
// warning per visit and yield nothing. Injected: UserManager, MapManager,
// LoadingManager, PrefabManager, WindowManager, InputManager, HudManager,
// AudioManager, StorageManager, GameConfig, Timer, AsyncResourceFromBundleLoader,
// SessionManager, DateTimeManager (besides the base's).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/LevelInfo.h"
#include "Main/Core/ActionBase.h"
#include "Main/Core/Entity.h"
#include "Main/Core/Inject.h"
#include "Main/Lobby/LobbyOpenState.h"
#include "Main/Managers/MapManager/MapType.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/States/GameLoadingState.h"

namespace engine {
class Scene;
}

namespace game {

class AchievementsManager;
class AsyncResourceFromBundleLoader;
class AudioManager;
class DailyAchievementsManager;
class DailyBonusManager;
class RateUsManager;
class WelcomeBackGiftManager;
class DateTimeManager;
class GameConfig;
class HudManager;
class InputManager;
class LoadingManager;
class LobbyManager;
class LobbyView;
class MapManager;
class PrefabManager;
class PrefabResult;
class SessionManager;
class StorageManager;
class Timer;
class UserManager;
class WindowManager;
class AdsManager;

class LobbyState : public GameLoadingState {
 public:
  // Shows the lobby HUD buttons and the currency dropdown, in their fixed
  // order (done once the map is in).
  void ShowHuds();
  using EntityList = std::vector<std::shared_ptr<Entity>>;
  using ActionList = std::vector<std::shared_ptr<ActionBase>>;
  // A source of lobby actions, named for the log.
  struct Generator {
    std::string name;
    std::function<void(ActionList&)> generate;
    // The win actions end after this one while a lobby tutorial checks the win.
    bool isTutorialCheckPoint = false;
  };

  static constexpr const char* kMapPath = "Maps/{0}";
  // Post-ticks the map template may take to load before the lobby gives up
  // waiting (a minute at 60 frames a second).
  static constexpr int kMapLoadFrameLimit = 3600;

  LobbyState();
  explicit LobbyState(LobbyOpenState lobbyOpenState);
  explicit LobbyState(MapType mapType);
  LobbyState(EntityList entities, WindowPopUp lobbyWindow, LobbyOpenState lobbyOpenState,
             bool openedFromGameplayState, const LevelInfo& info, MapType mapType);
  ~LobbyState() override;

  using GameLoadingState::Initialize;
  void Initialize() override;
  void Dispose() override;

  LobbyOpenState OpenState() const { return _lobbyOpenState; }
  const EntityList& Rewards() const { return _entities; }
  WindowPopUp LobbyWindow() const { return _lobbyWindow; }
  bool OpenedFromGameplayState() const { return _openedFromGameplayState; }
  const LevelInfo& Info() const { return _info; }
  MapType Map() const { return _mapType; }
  bool IsProgressLevelChanged() const { return _isProgressLevelChanged; }
  const std::shared_ptr<LobbyManager>& Lobby() const { return _lobbyManager; }
  LobbyView* View() const { return _lobbyView; }
  // The actions of this visit were handed to the queue.
  bool IsActionsAdded() const { return _isActionsAdded; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  // The generators of this visit in their order (the on-enter ones, then
  // those of the open reason); the start popup's is the last after a win.
  virtual std::vector<Generator> Generators();

  UserManager* _userManager = nullptr;
  MapManager* _mapManager = nullptr;
  LoadingManager* _loadingManager = nullptr;
  PrefabManager* _prefabManager = nullptr;
  WindowManager* _windowManager = nullptr;
  InputManager* _inputManager = nullptr;
  HudManager* _hudManager = nullptr;
  AudioManager* _audioManager = nullptr;
  StorageManager* _storageManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  Timer* _timer = nullptr;
  AsyncResourceFromBundleLoader* _bundleLoader = nullptr;
  SessionManager* _sessionManager = nullptr;
  DateTimeManager* _dateTimeManager = nullptr;
  AchievementsManager* _achievementsManager = nullptr;
  DailyAchievementsManager* _dailyAchievementsManager = nullptr;
  AdsManager* _adsManager = nullptr;
  DailyBonusManager* _dailyBonusManager = nullptr;
  RateUsManager* _rateUsManager = nullptr;
  WelcomeBackGiftManager* _welcomeBackGiftManager = nullptr;

 private:
  void StartLoading();
  void FindLobbyView(engine::Scene* scene);
  void OnPostTick();
  void CompleteLoading();
  void OnLoadingCompleted();
  void OnLobbyActionsIsAvailable();
  void AddLobbyActions();
  void GenerateLevelStart(ActionList& actions);
  void OnBackButtonClick();
  void LogPendingParts();
  void RevertJournal();

  bool _openedFromGameplayState = false;
  bool _isProgressLevelChanged = false;
  EntityList _entities;
  EntityList _journal;
  WindowPopUp _lobbyWindow = WindowPopUp::None;
  std::shared_ptr<LobbyManager> _lobbyManager;
  MapType _mapType = MapType::GlobalMap;
  LobbyOpenState _lobbyOpenState = LobbyOpenState::None;
  bool _isMapType = false;
  LevelInfo _info;
  LobbyView* _lobbyView = nullptr;
  engine::Scene* _scene = nullptr;
  std::shared_ptr<PrefabResult> _mapTemplate;
  int _mapLoadFrames = 0;
  bool _isPostTickSubscribed = false;
  bool _isLoadingSubscribed = false;
  bool _isAvailableSubscribed = false;
  bool _isBackSubscribed = false;
  bool _isActionsAdded = false;
  bool _isLobbyInstalled = false;
};

}  // namespace game

#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyState, "Game.States.LobbyState")
PD_REGISTER_STATE(game::LobbyState)

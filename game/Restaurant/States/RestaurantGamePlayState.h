#pragma once
// One restaurant level, run as a module of the game flow's GamePlayState
// (the restaurant module attaches it when the play state is entered). It
// seeds the level's random numbers, makes and installs the level hub
// (GameManager, also under IGameManager) and the level's live-op strategies,
// loads the restaurant scene, fits it to the screen, builds the level's
// modules in their fixed order, shows the level HUDs, selects the chosen
// boosters, ends the loading screen once the restaurant music is loaded and
// opens the start bar; its Dispose takes all of it down again.
//
//   playState->LinkModule<RestaurantGamePlayState>();   // from the play state's parameters
//
// Parameters: none (the player's current level, no boosters, the scene of
// the level's kind, no events), or the level index (int), the boosters
// (std::shared_ptr<ISelectedBoosterModel>), the scene name (text) and the
// running events (std::vector<LiveOpsModel>).
//
// A module or HUD of the fixed order that the game does not have yet is a
// pending slot at its place; one warning per level names them all. A level
// that cannot be played (no customer records, a scene without a LevelView)
// logs why and leaves for the lobby as the player's quitting does.
//
// Injected: Context, Injector, GameView, HudManager, GameConfig, Timer,
// UserManager, WindowManager, InputManager, GameStateManager, LoadingManager,
// AudioManager, PrefabManager, DateTimeManager, DDAManager. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main/Config/LevelInfo.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Entity.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/Lobby/LobbyOpenState.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/LiveOpsManager/LiveOpsModel.h"
#include "Restaurant/Managers/GameEndDecision.h"
#include "Restaurant/Managers/GameEndReason.h"
#include "Restaurant/Managers/OrderCompleteReason.h"
#include "Restaurant/States/CoreModule.h"
#include "engine/Runtime/Routine.h"

namespace game {

class AdsManager;
class AudioManager;
class CurrencyFlyToHudAction;
class CustomCurrencyFlyToHudAction;
class EffectManager;
class ICurrentCoinsProvider;
class LevelHudMediator;
class LivesManager;
class SessionManager;
class StorageManager;
class Context;
class DateTimeManager;
class DDAManager;
class GameAudioBehaviour;
class GameConfig;
class GameManager;
class GameStateManager;
class HudManager;
class InputManager;
class LevelView;
class LiveOpsGameManager;
class LoadingManager;
class PrefabManager;
class PrefabResult;
class Timer;
class UserManager;
class WindowManager;

class RestaurantGamePlayState : public CoreModule {
 public:
  static constexpr const char* kLevelWinPrefabPath = "Popups/LevelWin";
  static constexpr const char* kPurchaseDealPrefabPath = "Huds/PurchaseDealBottomRightMediator";
  // Seconds from the end of a level to its popup (a customers level's win waits longer).
  static constexpr float kDelayBeforeGameEnd = 1.0f;
  static constexpr float kDelayBeforeCustomersWin = 2.0f;
  // Seconds the customers take to leave before the final failed popup.
  static constexpr float kDelayBeforeShowLevelFailed = 3.0f;
  // What the continue boosters add.
  static constexpr int kAdditionalSeconds = 30;
  static constexpr int kAdditionalCustomers = 3;
  static constexpr int kAdditionalADSSeconds = 10;
  static constexpr int kAdditionalADSCustomer = 1;

  RestaurantGamePlayState() = default;
  // The play state's parameters (see above); empty ones as the parameterless form.
  explicit RestaurantGamePlayState(const Arguments& params);
  ~RestaurantGamePlayState() override;

  // The start sequence.
  void Initialize() override;
  // The teardown; a second call does nothing.
  void Dispose() override;

  // The module order of this level so far: the class name of every module
  // and pending slot, in the order the level added them.
  const std::vector<std::string>& ModuleOrder() const { return _moduleOrder; }
  int PlayedLevelIndex() const { return _playedLevelIndex; }
  BoosterType SelectedBoosters() const { return _selectedBoosters; }
  const std::string& BundleName() const { return _bundleName; }
  LevelView* GetLevelView() const { return _levelView; }
  const std::shared_ptr<GameManager>& GetGameManager() const { return _gameManager; }
  LevelHudMediator* GetLevelHud() const { return _levelHud.lock().get(); }
  // The continue booster on its way to the goal HUD; null when none flies.
  CustomCurrencyFlyToHudAction* ActionEffect() const { return _actionEffect.get(); }

  // The delayed calls of the level, ticked at POST_TICK while the level runs.
  void TimerOnPOST_TICK();
  // The back key opens the pause popup when no window is open.
  void OnClickBackButton();

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void StartLoading(const LevelInfo& levelInfo);
  void ScenePrefabResultOnCOMPLETE(PrefabResult* result);
  engine::Routine StartLevel();
  void InitLevelModules();
  void AddToolModules();
  // The nine booster modules, whatever was chosen.
  void AddBoosterModules();
  void ResetSecondaryGoalModules(const LevelInfo& levelInfo);
  void ShowHuds();
  void SelectBoosters();
  void InitializePurchaseDeal();
  void OnLoadingComplete();
  void OnGameEnded(GameEndReason reason);
  void OnGameDecision(GameEndDecision decision);
  void OnOrderComplete(int placeIndex, OrderCompleteReason reason);
  void OnBoosterSelect(BoosterType booster);
  void OnCompleteLevelAndOrders();
  void OnEndMove(CurrencyFlyToHudAction* action, EntityType entity);
  void OnDelayWinGameEndCompleted(GameEndReason reason);
  void OnDelayGameEndCompleted(GameEndReason reason);
  void OnShowLevelFailed();
  std::vector<std::shared_ptr<Entity>> GetRewards() const;
  std::vector<std::shared_ptr<Entity>> GetRewardsLevelWin() const;
  std::vector<std::shared_ptr<Entity>> GetRewardsLevelFail() const;
  void CompleteLevelWithOrders();
  void OnFastFinishOrders();
  std::shared_ptr<Entity> CoinEntity(int count) const;
  // Every customer in the scene walks out; the longest walk, seconds.
  float MoveClientsOut(bool skipLeaving);
  // Hides the active boosters while the level is over. The game end may come
  // from an order's completion that still fires to the HUD: it is kept alive
  // until a later frame.
  void HideActiveBoostersHud();
  // Leaves for the lobby through the interstitial state; the level is gone afterwards.
  void SwitchToLobby(std::vector<std::shared_ptr<Entity>> rewards, int window, LobbyOpenState openState);

  // A slot of the fixed order: a module the level added, or one it does not have yet.
  void Added(const Module<>* module);
  void Pending(const char* name);
  // A module that runs on the game view's effects layer (the effect actions,
  // the kitchen items' flights); without that layer it stays a pending slot.
  template <class TModule>
  void AddEffectsModule(const char* name);
  // A module on its view, which the object of `on` carries; without one the
  // level has no such module (and no slot for it).
  template <class TModule, class TView>
  void AddViewModule(const engine::Component* on);
  // The level cannot be played: back to the lobby as on quitting.
  void LeaveToLobby();

  Context* _context = nullptr;
  HudManager* _hudManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  Timer* _timer = nullptr;
  UserManager* _userManager = nullptr;
  WindowManager* _windowManager = nullptr;
  InputManager* _inputManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  LoadingManager* _loadingManager = nullptr;
  AudioManager* _audioManager = nullptr;
  PrefabManager* _prefabManager = nullptr;
  DateTimeManager* _dateTimeManager = nullptr;
  DDAManager* _ddaManager = nullptr;
  // The services of the level's end (a level runs without them, logging what it misses).
  EffectManager* _effectManager = nullptr;
  SessionManager* _sessionManager = nullptr;
  LivesManager* _livesManager = nullptr;
  AdsManager* _adsManager = nullptr;
  StorageManager* _storageManager = nullptr;
  ICurrentCoinsProvider* _mapManager = nullptr;

  std::optional<int> _levelIndex;
  BoosterType _selectedBoosters = BoosterType::None;
  std::vector<LiveOpsModel> _executedLiveOps;
  std::string _bundleName;
  int _playedLevelIndex = 0;
  int _usedInfoLevelIndex = 0;

  std::shared_ptr<GameManager> _gameManager;
  std::shared_ptr<LiveOpsGameManager> _liveOpsGameManager;
  std::shared_ptr<GameAudioBehaviour> _gameAudiBehavior;
  LevelView* _levelView = nullptr;
  std::shared_ptr<PrefabResult> _scenePrefabResult;
  std::unique_ptr<TimerDelayer> _timerDelayer;
  engine::RoutineHandle _startLevel;
  // The goal HUD, owned by the HUD service while it is shown.
  std::weak_ptr<LevelHudMediator> _levelHud;
  std::shared_ptr<CustomCurrencyFlyToHudAction> _actionEffect;
  bool _listensGameEnd = false;
  std::vector<std::shared_ptr<Mediator<>>> _hiddenHuds;
  int64_t _hiddenHudsFrame = 0;

  std::vector<std::string> _moduleOrder;
  std::vector<std::string> _pendingSlots;
  bool _subscribedLevelEvents = false;
  bool _isDisposed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RestaurantGamePlayState, "Game.Restaurant.RestaurantGamePlayState")

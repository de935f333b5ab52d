#pragma once
// The fourth state of the game flow: initialises every installed manager that
// is not initialised yet with the loaded configuration (in install order,
// marking each first), grants what the store's journal still holds, warms
// the caches of windows, effects and sounds (unless the device is a
// low-performance one), and opens the lobby, or straight the first level on
// the player's very first session.
//
// A manager whose Initialize fails ends the routine there: the error names
// the manager and the failure, and the flow stays in this state.
//
// The routine runs on the game view; leaving the state stops every routine
// there and destroys what the preload still had on screen.
//
// Injected: Context, UserManager, GameStateManager, LoadingManager,
// GameConfig, StorageManager, SessionManager, PrefabManager, AudioManager,
// PerformanceManager, GameView.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Context.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/AudioManager/SoundType.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/States/GameLoadingState.h"
#include "Main/UI/GameView.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Routine.h"
#include "engine/Scene/Object.h"

namespace game {

class GameInitializeState : public GameLoadingState {
 public:
  static constexpr float kSecondsDelayBeforeDestroy = 0.25f;
  static constexpr std::array<std::string_view, 6> kPreloadPopups = {
      "LevelWin", "LevelStart", "LevelFailed", "LevelGoalFailed", "LevelStartBar", "CollectReward"};
  static constexpr std::array<std::string_view, 7> kPreloadEffects = {
      "CoinGoalFlyEffect", "DurationGoalFlyEffect",  "DishGoalFlyEffect",   "LikeGoalFlyEffect",
      "ComboEffect",       "CurrencyFlyToHudEffect", "GetRewardChestEffect"};
  static constexpr int kEffectCopies = 10;
  static constexpr std::array<std::string_view, 7> kPreloadTutorial = {
      "Tutorial/Mask",     "Tutorial/Hand",     "Tutorial/Circle",    "Tutorial/TutorialDialog_Restaurant",
      "TutorialHint/Mask", "TutorialHint/Hand", "TutorialHint/Circle"};
  static constexpr std::array<SoundType, 14> kPreloadSounds = {
      SoundType::WinningSound,   SoundType::LevelWinLiveOpsCurrencyFlyToCounter,
      SoundType::BombExplosion,  SoundType::ComboCoins,
      SoundType::CollectGems,    SoundType::CollectCoins,
      SoundType::CollectRewards, SoundType::WinSmall,
      SoundType::CoinsEarnA,     SoundType::CoinsEarnTopB,
      SoundType::LikeEarnA,      SoundType::LikeEarnTopB,
      SoundType::DishEarnA,      SoundType::DishEarnTopB};

  using GameLoadingState::Initialize;
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(GameLoadingState, &GameInitializeState::_userManager, &GameInitializeState::_gameStateManager,
            &GameInitializeState::_loadingManager, &GameInitializeState::_gameConfig,
            &GameInitializeState::_storageManager, &GameInitializeState::_sessionManager,
            &GameInitializeState::_prefabManager, &GameInitializeState::_audioManager,
            &GameInitializeState::_performanceManager, &GameInitializeState::_gameView)

  UserManager* _userManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  LoadingManager* _loadingManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  StorageManager* _storageManager = nullptr;
  SessionManager* _sessionManager = nullptr;
  PrefabManager* _prefabManager = nullptr;
  AudioManager* _audioManager = nullptr;
  PerformanceManager* _performanceManager = nullptr;
  GameView* _gameView = nullptr;

 private:
  struct Doomed {
    engine::WeakRef<engine::GameObject> instance;
    double dueTime = 0.0;
  };

  engine::Routine SwitchToLobby();
  // False when a manager failed (logged).
  bool InitializeManagers();
  engine::Routine Preload();
  void PreloadShipped(const std::shared_ptr<engine::Template>& asset);
  // A template from PrefabManager, or null (logged) when it cannot be had.
  std::shared_ptr<PrefabResult> GetTemplate(const std::string& name);
  void DestroyDue(bool all);

  std::vector<Doomed> _doomed;
};

}  // namespace game

#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameInitializeState, "Game.States.GameInitializeState")
PD_REGISTER_STATE(game::GameInitializeState)

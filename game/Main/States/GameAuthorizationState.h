#pragma once
// The third state of the game flow: fetches the remote-config values,
// downloads the configuration (or, offline, keeps the shipped one), starts
// the services the cover window needs, and once the fonts of the language
// are ready shows the cover window with its music. When the cover closes,
// the flow goes on to initialisation. On the very first session the cover
// closes at once, and the game's own terms dialog shows unless a consent
// form was shown. A remote-config failure or a configuration that cannot be
// had leads to the error state.
//
// Injected: InputManager, UserManager, PrefabManager, WindowManager,
// GameStateManager, LocalizationManager, LoadingManager, PlayerProfileManager,
// AudioManager, GameConfig, OfflineModeManager, ActionManager, SessionManager,
// Timer, RemoteConfigManager, PerformanceManager.
#include <memory>

#include "Main/Config/DownloadReleaseConfigAction.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/ITask.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/PlayerProfileManager/PlayerProfileManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/RemoteConfigManager/RemoteConfigManager.h"
#include "Main/Managers/RemoteConfigManager/RemoteConfigTask.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/States/GameLoadingState.h"

namespace game {

class GameAuthorizationState : public GameLoadingState {
 public:
  using GameLoadingState::Initialize;
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(GameLoadingState, &GameAuthorizationState::_inputManager, &GameAuthorizationState::_userManager,
            &GameAuthorizationState::_prefabManager, &GameAuthorizationState::_windowManager,
            &GameAuthorizationState::_gameStateManager, &GameAuthorizationState::_localizationManager,
            &GameAuthorizationState::_loadingManager, &GameAuthorizationState::_playerProfileManager,
            &GameAuthorizationState::_audioManager, &GameAuthorizationState::_gameConfig,
            &GameAuthorizationState::_offlineModeManager, &GameAuthorizationState::_actionManager,
            &GameAuthorizationState::_sessionManager, &GameAuthorizationState::_timer,
            &GameAuthorizationState::_remoteConfigManager, &GameAuthorizationState::_performanceManager)

  InputManager* _inputManager = nullptr;
  UserManager* _userManager = nullptr;
  PrefabManager* _prefabManager = nullptr;
  WindowManager* _windowManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  LoadingManager* _loadingManager = nullptr;
  PlayerProfileManager* _playerProfileManager = nullptr;
  AudioManager* _audioManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  OfflineModeManager* _offlineModeManager = nullptr;
  ActionManager* _actionManager = nullptr;
  SessionManager* _sessionManager = nullptr;
  Timer* _timer = nullptr;
  RemoteConfigManager* _remoteConfigManager = nullptr;
  PerformanceManager* _performanceManager = nullptr;

 private:
  // The rest of Initialize, once the remote-config values are in.
  void OnRemoteConfigCompleted(ITask* task, bool isSuccess);
  void ContinueAfterRemoteConfig();
  void OnGameConfigLoaded(bool isLoaded);
  void OnPostTick();
  void Finish();
  void OnWindowPopupClosed(WindowPopUp window);

  std::shared_ptr<RemoteConfigTask> _remoteConfigTask;
  std::shared_ptr<DownloadReleaseConfigAction> _action;
};

}  // namespace game

#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameAuthorizationState, "Game.States.GameAuthorizationState")
PD_REGISTER_STATE(game::GameAuthorizationState)

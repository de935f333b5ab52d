#pragma once
// The second state of the game flow: starts the profile, clock, analytics and
// session services, then checks the versions cell for a newer app version.
// A newer forced or optional version opens the update popup and the flow
// goes on when it closes; an app that is up to date goes on to authorization
// at once; a check that cannot be made (no network, no answer, a cell that
// does not parse) goes to the error state, which plays offline.
//
// The optional prompt is offered every other start once the player closed
// it: the preference "old_version" alternates between the app's version and
// the optional version, and "is_not_force_update_show" remembers the close.
//
// Injected: WindowManager, AnalyticManager, GameStateManager, LoadingManager,
// OfflineModeManager, GameConfig, ActionManager, SessionManager, DataManager,
// DateTimeManager, GameView.
#include <memory>
#include <string_view>

#include "Main/Config/DownloadVersionsAction.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/VersionsInfo.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/AnalyticManager/AnalyticManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/States/GameLoadingState.h"
#include "Main/States/GameUpdateType.h"
#include "Main/UI/GameView.h"

namespace game {

class GameUpdateState : public GameLoadingState {
 public:
  static constexpr std::string_view kOldVersion = "old_version";
  static constexpr std::string_view kIsNotForceUpdateShow = "is_not_force_update_show";

  using GameLoadingState::Initialize;
  void Initialize() override;
  void Dispose() override;

  // The prompt for these versions, against the app's version and the two
  // preferences (which it updates). Raises std::invalid_argument for a
  // version text that is absent or not a version.
  static GameUpdateType CheckOnUpdate(const VersionsInfo& versions);

 protected:
  PD_INJECT(GameLoadingState, &GameUpdateState::_windowManager, &GameUpdateState::_analyticManager,
            &GameUpdateState::_gameStateManager, &GameUpdateState::_loadingManager,
            &GameUpdateState::_offlineModeManager, &GameUpdateState::_gameConfig,
            &GameUpdateState::_actionManager, &GameUpdateState::_sessionManager,
            &GameUpdateState::_dataManager, &GameUpdateState::_dateTimeManager, &GameUpdateState::_gameView)

  WindowManager* _windowManager = nullptr;
  AnalyticManager* _analyticManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  LoadingManager* _loadingManager = nullptr;
  OfflineModeManager* _offlineModeManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  ActionManager* _actionManager = nullptr;
  SessionManager* _sessionManager = nullptr;
  DataManager* _dataManager = nullptr;
  DateTimeManager* _dateTimeManager = nullptr;
  GameView* _gameView = nullptr;

 private:
  void ActionOnCOMPLETE(bool isSuccess);
  void OnWindowClose(WindowPopUp window);
  void Unsubscribe();

  std::shared_ptr<DownloadVersionsAction> _action;
};

}  // namespace game

#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameUpdateState, "Game.States.GameUpdateState")
PD_REGISTER_STATE(game::GameUpdateState)

/*
 * Takes start-up from the remote-config values to the cover window as a chain of callbacks, each
 * handing on to the next. The remote-config task ends in OnRemoteConfigCompleted, and both the
 * offline path and the download action then meet in OnGameConfigLoaded. Beside that chain,
 * OnPostTick polls the fonts and calls Finish once they are ready. Dispose undoes the
 * subscriptions of whichever step was still pending.
 */
#include "Main/States/GameAuthorizationState.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Lobby/Modules/AgreementPopupModule.h"
#include "Main/Lobby/Modules/SpritePreLoaderModule.h"
#include "Main/Managers/AnalyticManager/AuthorizationAnalyticModule.h"
#include "Main/States/GameErrorState.h"
#include "Main/States/GameInitializeState.h"
#include "engine/Core/Console.h"

namespace game {

void GameAuthorizationState::Initialize() {
  GameLoadingState::Initialize();
  try {
    _remoteConfigTask = _remoteConfigManager->Initialize();
  } catch (const std::exception& e) {
    Log::Exception(Channel::Core, e);
    _gameStateManager->SwitchToState<GameErrorState>();
    return;
  }
  _remoteConfigTask->SubscribeCompleted({this, &GameAuthorizationState::OnRemoteConfigCompleted});
  // The task may already be complete when the handler is subscribed, so the handler is then called
  // by hand. Should the task notify as well, the second call returns at the handler's first check.
  if (_remoteConfigTask->IsCompleted()) {
    OnRemoteConfigCompleted(_remoteConfigTask.get(), _remoteConfigTask->IsSuccess());
  }
}

void GameAuthorizationState::OnRemoteConfigCompleted(ITask* task, bool isSuccess) {
  if (!_remoteConfigTask || task != _remoteConfigTask.get()) return;
  // Moving the member out marks the task as handled, and the local pointer keeps it alive while
  // its error text is read. If the switch below leads to Dispose, that finds a null member and
  // skips it.
  const std::shared_ptr<RemoteConfigTask> finished = std::move(_remoteConfigTask);
  finished->UnsubscribeCompleted({this, &GameAuthorizationState::OnRemoteConfigCompleted});
  if (!isSuccess) {
    Log::Exception(Channel::Core, std::runtime_error("Remote config failed: " + finished->Error()));
    _gameStateManager->SwitchToState<GameErrorState>();
    return;
  }
  try {
    ContinueAfterRemoteConfig();
  } catch (const std::exception& e) {
    engine::Console::Exception(e);
  }
}

void GameAuthorizationState::ContinueAfterRemoteConfig() {
  AddModule<AuthorizationAnalyticModule>();
  AddModule<SpritePreLoaderModule>();
  _timer->POST_TICK.Add({this, &GameAuthorizationState::OnPostTick});
  _loadingManager->SetTotalProgress(40);
  if (_offlineModeManager->IsOffline()) {
    // Offline nothing is downloaded, so the handler is called directly with whether a
    // configuration is already there; false leads to the error state just as a failed download
    // does.
    OnGameConfigLoaded(_gameConfig->IsLoaded());
    return;
  }
  _action = std::make_shared<DownloadReleaseConfigAction>(_gameConfig);
  // Subscribed before the action is handed over, so that a completion during AddAction would not
  // be missed.
  _action->SubscribeComplete({this, &GameAuthorizationState::OnGameConfigLoaded});
  _actionManager->AddAction(_action);
}

void GameAuthorizationState::OnGameConfigLoaded(bool isLoaded) {
  if (!isLoaded) {
    _gameStateManager->SwitchToState<GameErrorState>();
    return;
  }
  _inputManager->Initialize();
  _localizationManager->Initialize(_gameConfig);
  _prefabManager->Initialize();
  _playerProfileManager->Initialize(_gameConfig);
  _performanceManager->Initialize(_gameConfig);
  _audioManager->Initialize();
}

void GameAuthorizationState::OnPostTick() {
  if (!_localizationManager->TryToProcessFontBundles()) return;
  // Removed before Finish, so that the cover window is opened once per visit and not again on the
  // next tick.
  _timer->POST_TICK.Remove({this, &GameAuthorizationState::OnPostTick});
  Finish();
}

void GameAuthorizationState::Finish() {
  _loadingManager->SetTotalProgress(100);
  // This has to come before the windows are opened and closed below: on a first session CloseAll
  // shuts the cover within this same method, and without the handler the flow would never move on.
  _windowManager->WINDOW_POPUP_CLOSE.Add({this, &GameAuthorizationState::OnWindowPopupClosed});
  if (_sessionManager->IsFirstSession() && !_sessionManager->IsShowedAgreement)
    AddModule<AgreementPopupModule>();
  _userManager->Initialize(_gameConfig);
  _windowManager->Open(WindowPopUp::CoverWindow);
  _audioManager->PlayMusic(SoundType::CoverBackgroundMusic);
  if (_sessionManager->IsFirstSession()) _windowManager->CloseAll();
}

void GameAuthorizationState::OnWindowPopupClosed(WindowPopUp window) {
  if (window != WindowPopUp::CoverWindow) return;
  _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &GameAuthorizationState::OnWindowPopupClosed});
  _loadingManager->SetFirstLoading();
  _gameStateManager->SwitchToState<GameInitializeState>();
}

void GameAuthorizationState::Dispose() {
  GameLoadingState::Dispose();
  // Still set only when the state is left before the remote-config values arrived; unsubscribing
  // keeps a late completion from calling into a state that has ended.
  if (_remoteConfigTask) {
    _remoteConfigTask->UnsubscribeCompleted({this, &GameAuthorizationState::OnRemoteConfigCompleted});
    _remoteConfigTask.reset();
  }
  if (_action) {
    _action->UnsubscribeComplete({this, &GameAuthorizationState::OnGameConfigLoaded});
    _action.reset();
  }
  DisposeLevelModules();
  _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &GameAuthorizationState::OnWindowPopupClosed});
  _audioManager->StopAll();
  _timer->POST_TICK.Remove({this, &GameAuthorizationState::OnPostTick});
}

}  // namespace game

/*
 * Brings up the services, then queues a download of the versions and turns its result into the
 * next state. ActionOnCOMPLETE either switches at once or opens the popup, whose close event leads
 * OnWindowClose to switch instead. Dispose drops both subscriptions, so neither callback reaches a
 * state already left.
 */
#include "Main/States/GameUpdateState.h"

#include <exception>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/AnalyticManager/UpdateAnalyticModule.h"
#include "Main/States/GameAuthorizationState.h"
#include "Main/States/GameErrorState.h"
#include "Main/Utils/Version.h"
#include "engine/Core/Preferences.h"
#include "engine/Device/Device.h"

namespace game {

void GameUpdateState::Initialize() {
  GameLoadingState::Initialize();
  _dataManager->Initialize();
  _dateTimeManager->Initialize();
  _analyticManager->Initialize();
  _sessionManager->Initialize();
  AddModule<UpdateAnalyticModule>();
  _offlineModeManager->Reset();
  _windowManager->Initialize(_gameView);
  _loadingManager->SetTotalProgress(0);
  // The listener is attached before the action is queued, so a completion raised inside AddAction
  // is still heard.
  _action = std::make_shared<DownloadVersionsAction>(_gameConfig);
  _action->SubscribeComplete({this, &GameUpdateState::ActionOnCOMPLETE});
  _actionManager->AddAction(_action);
}

void GameUpdateState::ActionOnCOMPLETE(bool) {
  try {
    const GameUpdateType update = CheckOnUpdate(_action->Versions());
    if (update == GameUpdateType::UpToDate) {
      _gameStateManager->SwitchToState<GameAuthorizationState>();
      return;
    }
    _windowManager->WINDOW_POPUP_CLOSE.Add({this, &GameUpdateState::OnWindowClose});
    _windowManager->Open(WindowPopUp::UpdateGamePopup, Arguments(update, _action->Versions().UpdateAppLink));
  } catch (const std::exception& e) {
    Log::Warning(Channel::Config, e.what());
    _gameStateManager->SwitchToState<GameErrorState>();
  }
}

GameUpdateType GameUpdateState::CheckOnUpdate(const VersionsInfo& versions) {
  const Version current = Version::Parse(engine::Device::AppVersion());
  const Version force = Version::Parse(versions.ForceVersion);
  const Version optional = Version::Parse(versions.NotForceVersion);
  // With app 1.2.0 and optional 1.3.0, the first start finds "1.3.0", clears the flag, stores
  // "1.2.0" and prompts. After a close, the second start finds "1.2.0", stores "1.3.0" and leaves
  // the flag at 1: no prompt. The third finds "1.3.0" and prompts again.
  const std::string old = engine::Preferences::GetString(kOldVersion, optional.ToString());
  if (old == current.ToString()) {
    engine::Preferences::SetString(kOldVersion, optional.ToString());
  } else {
    engine::Preferences::SetInt(kIsNotForceUpdateShow, 0);
    engine::Preferences::SetString(kOldVersion, current.ToString());
  }
  engine::Preferences::Save();
  const int closed = engine::Preferences::GetInt(kIsNotForceUpdateShow, 0);
  // Tested before the closed flag, so a remembered close never hides a forced update.
  if (force > current) return GameUpdateType::Force;
  if (optional > current && closed != 1) return GameUpdateType::NotForce;
  return GameUpdateType::UpToDate;
}

void GameUpdateState::OnWindowClose(WindowPopUp) {
  engine::Preferences::SetInt(kIsNotForceUpdateShow, 1);
  engine::Preferences::Save();
  _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &GameUpdateState::OnWindowClose});
  _gameStateManager->SwitchToState<GameAuthorizationState>();
}

void GameUpdateState::Unsubscribe() {
  if (_action) _action->UnsubscribeComplete({this, &GameUpdateState::ActionOnCOMPLETE});
  _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &GameUpdateState::OnWindowClose});
}

void GameUpdateState::Dispose() {
  GameLoadingState::Dispose();
  DisposeLevelModules();
  // Must come before the reset: Unsubscribe needs the action to detach from it.
  Unsubscribe();
  _action.reset();
}

}  // namespace game

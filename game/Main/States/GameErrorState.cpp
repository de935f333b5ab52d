/*
 * Works through two subscriptions: a post tick that polls the fonts and then opens the popup, and
 * the window-close event that starts the retry.
 */
#include "Main/States/GameErrorState.h"

#include "Main/Core/Arguments.h"
#include "Main/States/GameAuthorizationState.h"
#include "Main/UI/GameViewType.h"

namespace game {

void GameErrorState::Initialize() {
  _gameView->SwitchToViewState(GameViewType::LoadingWithWindow);
  _offlineModeManager->SwitchToOffline();
  _localizationManager->Initialize(_gameConfig);
  _windowManager->WINDOW_POPUP_CLOSE.Add({this, &GameErrorState::OnWindowPopupClose});
  _timer->POST_TICK.Add({this, &GameErrorState::OnPostTick});
}

void GameErrorState::OnPostTick() {
  if (!_localizationManager->TryToProcessFontBundles()) return;
  // Without this the popup would be opened again on every following tick.
  _timer->POST_TICK.Remove({this, &GameErrorState::OnPostTick});
  _windowManager->Open(WindowPopUp::OfflineModePopup, Arguments(true));
}

void GameErrorState::OnWindowPopupClose(WindowPopUp) {
  _gameStateManager->SwitchToState<GameAuthorizationState>();
}

void GameErrorState::Dispose() {
  // Needed when the state is left before the fonts were ready, as OnPostTick has not removed
  // itself then.
  _timer->POST_TICK.Remove({this, &GameErrorState::OnPostTick});
  _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &GameErrorState::OnWindowPopupClose});
}

}  // namespace game

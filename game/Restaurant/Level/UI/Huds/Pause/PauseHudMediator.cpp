#include "Restaurant/Level/UI/Huds/Pause/PauseHudMediator.h"

#include "Main/Managers/WindowManager/WindowManager.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void PauseHudMediator::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&PauseHudMediator::_gameManager, &PauseHudMediator::_windowManager);
}

void PauseHudMediator::Show() {
  if (_subscribed || _windowManager == nullptr) return;
  _subscribed = true;
  _windowManager->WINDOW_POPUP_OPEN.Add({this, &PauseHudMediator::OnWindowPopupOpen});
  _windowManager->WINDOW_POPUP_CLOSE.Add({this, &PauseHudMediator::OnWindowPopupClosed});
}

void PauseHudMediator::Hide() {
  if (!_subscribed) return;
  _subscribed = false;
  _windowManager->WINDOW_POPUP_OPEN.Remove({this, &PauseHudMediator::OnWindowPopupOpen});
  _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &PauseHudMediator::OnWindowPopupClosed});
}

void PauseHudMediator::OnWindowPopupOpen(WindowPopUp) {
  if (_gameManager != nullptr && !_gameManager->IsPaused()) _gameManager->SetPause(true);
}

void PauseHudMediator::OnWindowPopupClosed(WindowPopUp) {
  if (_gameManager != nullptr && _windowManager->CountOpened() <= 0) _gameManager->SetPause(false);
}

}  // namespace game

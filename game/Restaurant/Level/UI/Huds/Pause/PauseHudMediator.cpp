/*
 * Turns window, application and button events into pausing and resuming the level while the HUD is
 * shown. Show subscribes and Hide undoes it, with _subscribed making a repeated call a no-op. The
 * button and the background handler only open the pause popup; the pause itself then comes from
 * the window-open event.
 */
#include "Restaurant/Level/UI/Huds/Pause/PauseHudMediator.h"

#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void PauseHudMediator::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&PauseHudMediator::_gameManager, &PauseHudMediator::_windowManager,
                &PauseHudMediator::_applicationEvents);
}

void PauseHudMediator::Show() {
  if (_subscribed || _windowManager == nullptr) return;
  _subscribed = true;
  _windowManager->WINDOW_POPUP_OPEN.Add({this, &PauseHudMediator::OnWindowPopupOpen});
  _windowManager->WINDOW_POPUP_CLOSE.Add({this, &PauseHudMediator::OnWindowPopupClosed});
  if (_applicationEvents != nullptr)
    _applicationEvents->APPLICATION_PAUSED.Add({this, &PauseHudMediator::OnApplicationPaused});
  _subscribedView = View();
  if (_subscribedView != nullptr) _subscribedView->PAUSE_CLICK.Add({this, &PauseHudMediator::OnPauseClicked});
}

void PauseHudMediator::Hide() {
  if (!_subscribed) return;
  _subscribed = false;
  _windowManager->WINDOW_POPUP_OPEN.Remove({this, &PauseHudMediator::OnWindowPopupOpen});
  _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &PauseHudMediator::OnWindowPopupClosed});
  if (_applicationEvents != nullptr)
    _applicationEvents->APPLICATION_PAUSED.Remove({this, &PauseHudMediator::OnApplicationPaused});
  // Compared with the current view before use, so a pointer to a view that has since been replaced
  // is not dereferenced.
  if (_subscribedView != nullptr && _subscribedView == View())
    _subscribedView->PAUSE_CLICK.Remove({this, &PauseHudMediator::OnPauseClicked});
  _subscribedView = nullptr;
}

void PauseHudMediator::OnPauseClicked() {
  _windowManager->Open(WindowPopUp::LevelPausePopUp);
  VibrationManager::Vibrate(VibrationType::Pop);
}

void PauseHudMediator::OnWindowPopupOpen(WindowPopUp) {
  if (_gameManager != nullptr && !_gameManager->IsPaused()) _gameManager->SetPause(true);
}

void PauseHudMediator::OnWindowPopupClosed(WindowPopUp) {
  // With two windows open, closing one leaves a count of 1 and the level stays paused; closing the
  // other gives 0 and resumes it.
  if (_gameManager != nullptr && _windowManager->CountOpened() <= 0) _gameManager->SetPause(false);
}

void PauseHudMediator::OnApplicationPaused(bool isPaused) {
  // Coming back to the foreground (isPaused false) does nothing here, so the popup opened on
  // leaving still holds the pause.
  if (isPaused && _gameManager != nullptr && !_gameManager->IsPaused())
    _windowManager->Open(WindowPopUp::LevelPausePopUp);
}

}  // namespace game

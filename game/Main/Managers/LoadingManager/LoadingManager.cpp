/*
 * Ties loading progress to the touch lock and passes on the loading events; without an input
 * manager the lock is skipped.
 */
#include "Main/Managers/LoadingManager/LoadingManager.h"

#include <typeinfo>

#include "Main/Managers/DataManager/InputRecorderHook.h"

namespace game {

void LoadingManager::SetTotalProgress(float value) {
  _totalProgress = value;
  if (_inputManager == nullptr) return;
  if (value < 1.0f) {
    _inputManager->LockTouches(typeid(LoadingManager));
  } else {
    _inputManager->UnlockTouches(typeid(LoadingManager));
  }
}

void LoadingManager::FireLoadingCompleted() {
  InputRecorderHook::Current().TrackLoadedEvent();
  // Comes before the event, so handlers start with this lock released, whatever the total progress
  // is.
  if (_inputManager != nullptr) _inputManager->UnlockTouches(typeid(LoadingManager));
  LOADING_COMPLETED.Invoke();
}

void LoadingManager::FireSlowInternetConnection() {
  SLOW_INTERNET_CONNECTION.Invoke();
}

}  // namespace game

/*
 * Tracks whether the level's strategies are initialised and forwards the end-of-level popups to
 * the window manager; without an injected window manager, the open calls do nothing.
 */
#include "Main/Managers/LiveOpsManager/LiveOpsGameManager.h"

#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

void LiveOpsGameManager::Initialize() {
  _isInitialized = true;
}

void LiveOpsGameManager::Dispose() {
  _isInitialized = false;
}

void LiveOpsGameManager::OpenWinWindow(const Arguments& args) {
  if (_windowManager != nullptr) _windowManager->Open(WindowPopUp::LevelWinPopUp, args);
}

void LiveOpsGameManager::OpenLevelFailedPopup() {
  if (_windowManager != nullptr) _windowManager->Open(WindowPopUp::LevelFailedPopup);
}

}  // namespace game

/*
 * Swaps restaurant and shop music by following the window service's open and close events.
 * Initialize subscribes before it silences everything; the handlers then ask the level's
 * AudioStrategy what is playing. Absent services are skipped. The events hold a pointer to this
 * object, so Dispose has to run before it goes.
 */
#include "Restaurant/States/GameAudioBehaviour.h"

#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

GameAudioBehaviour::GameAudioBehaviour(AudioManager* audioManager, WindowManager* windowManager,
                                       GameManager* gameManager)
    : _audioManager(audioManager), _windowManager(windowManager), _gameManager(gameManager) {}

void GameAudioBehaviour::Initialize() {
  if (_windowManager != nullptr && !_subscribed) {
    _windowManager->WINDOW_POPUP_OPEN.Add({this, &GameAudioBehaviour::OnWindowOpen});
    _windowManager->WINDOW_POPUP_CLOSE.Add({this, &GameAudioBehaviour::OnWindowClosed});
    _subscribed = true;
  }
  if (_audioManager != nullptr) _audioManager->StopAll();
}

void GameAudioBehaviour::Dispose() {
  if (_windowManager != nullptr && _subscribed) {
    _windowManager->WINDOW_POPUP_OPEN.Remove({this, &GameAudioBehaviour::OnWindowOpen});
    _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &GameAudioBehaviour::OnWindowClosed});
  }
  // Cleared so that a later Initialize subscribes again.
  _subscribed = false;
}

void GameAudioBehaviour::OnWindowOpen(WindowPopUp window) {
  if (window != WindowPopUp::ShopWindow) return;
  StopBackground();
  if (_audioManager != nullptr) _audioManager->PlayMusic(SoundType::ShopBackground);
}

void GameAudioBehaviour::OnWindowClosed(WindowPopUp window) {
  if (window == WindowPopUp::ShopWindow && _audioManager != nullptr)
    _audioManager->Stop(SoundType::ShopBackground);
  // A popup closed on top of an open shop ends here, and the shop's music plays on.
  for (const WindowPopUp quiet : _lobbyMusicNotWorkingWindows)
    if (_windowManager != nullptr && _windowManager->IsOpen(quiet)) return;
  PlayBackground();
}

void GameAudioBehaviour::PlayBackground() {
  if (_gameManager == nullptr) return;
  AudioStrategy& strategy = _gameManager->GetAudioStrategy();
  // Without this check every closing window would start the track anew.
  if (!strategy.IsPlayBackgroundMusic()) strategy.PlayBackgroundMusicType();
}

void GameAudioBehaviour::StopBackground() {
  if (_gameManager != nullptr) _gameManager->GetAudioStrategy().StopBackgroundMusicType();
}

}  // namespace game

#pragma once
// Keeps the level's music going: silences everything when the level starts,
// starts the restaurant music when the first window closes (normally the
// start bar) and again after any later close while it is not playing, and
// hands the music over to the shop's own music while the kitchen shop is
// open.
//
//   auto music = std::make_shared<GameAudioBehaviour>(audio, windows, hub);
//   music->Initialize();     // at the level's loading step: StopAll
//   ...
//   music->Dispose();        // at the teardown
//
// Main thread only; one per level.
#include <vector>

#include "Main/Core/IDisposable.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class AudioManager;
class GameManager;
class WindowManager;

class GameAudioBehaviour : public virtual IDisposable {
 public:
  GameAudioBehaviour(AudioManager* audioManager, WindowManager* windowManager, GameManager* gameManager);

  // Subscribes to the windows opening and closing, then stops every sound.
  void Initialize();
  // Unsubscribes both.
  void Dispose() override;

  // The shop stops the restaurant music and plays its own.
  void OnWindowOpen(WindowPopUp window);
  // The shop's music stops; then, unless a window without restaurant music is
  // still open, the restaurant music starts when it is not playing.
  void OnWindowClosed(WindowPopUp window);
  // The restaurant music, when it is not playing already.
  void PlayBackground();
  void StopBackground();

 private:
  AudioManager* _audioManager;
  WindowManager* _windowManager;
  GameManager* _gameManager;
  // The windows during which the restaurant music must not play.
  std::vector<WindowPopUp> _lobbyMusicNotWorkingWindows{WindowPopUp::ShopWindow};
  bool _subscribed = false;
};

}  // namespace game

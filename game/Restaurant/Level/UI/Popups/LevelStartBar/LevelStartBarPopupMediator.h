#pragma once
// The start bar (LevelStartBarPopup): the banner the level opens once its
// loading is complete. 3.4 s of game time after it shows, it announces the
// real start of the level (GameManager::FireStartBarEnded) and closes; a
// close before then (the level left, every window closed) still announces
// the start, so each showing announces it exactly once. The level runs once
// no window is open any more (PauseHudMediator).
//
// One mediator serves every level: the running level's GameManager is taken
// from the Context at each showing. The window service plays no open or
// close sound for it; it plays LevelStart itself.
// Injected: Timer, Context, AudioManager (and the window mediator's own).
#include <memory>

#include "Main/Core/Inject.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupView.h"

namespace game {

class AudioManager;
class Context;
class GameManager;
class Timer;

class LevelStartBarPopupMediator : public BaseWindowMediator<LevelStartBarPopupView> {
 public:
  // Seconds of game time from the showing to the start of the level.
  static constexpr float kStartPauseDelay = 3.4f;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  void Show() override;
  void Hide() override;

 private:
  void OnTick();
  void StartGame();
  // Announces the start of the level.
  void FlyStart();

  Timer* _timer = nullptr;
  Context* _context = nullptr;
  AudioManager* _audioManager = nullptr;
  GameManager* _gameManager = nullptr;
  bool _startGameExecuted = false;
  std::unique_ptr<TimerDelayer> _timerDelayer;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelStartBarPopupMediator, "Game.Restaurant.LevelStartBarPopupMediator")

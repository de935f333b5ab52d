#pragma once
// The start bar (LevelStartBarPopup): the banner the level opens once its
// loading is complete. It presents the level's goals; 3.4 s of game time
// after it shows (paused or not) it announces the real start of the level
// (GameManager::FireStartBarEnded), flies the goal icons along the game
// view's start curves to the goal HUD and closes. A close before then (the
// level left, every window closed) still announces the start and flies the
// icons, so both happen exactly once per showing. The level runs once no
// window is open any more (PauseHudMediator).
//
// Curves of GameView::StartLevelPathViews: without a secondary goal the main
// goal flies along 0 and the duration objective along 1; with one, along 3
// and 4, and the secondary goal along 2.
//
// One mediator serves every level: the running level's GameManager is taken
// from the Context at each showing. The window service plays no open or
// close sound for it; it plays LevelStart itself.
// Injected: LocalizationManager, EffectManager, SpriteManager, Timer,
// Context, GameView, AudioManager (and the window mediator's own).
#include <memory>
#include <string>

#include "Main/Core/Inject.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupView.h"

namespace game {

class AudioManager;
class Context;
class EffectManager;
class GameManager;
class GameView;
class LocalizationManager;
class SpriteManager;
class Timer;

class LevelStartBarPopupMediator : public BaseWindowMediator<LevelStartBarPopupView> {
 public:
  static constexpr int kMainGoalNoSecondaryIndex = 0;
  static constexpr int kDurationGoalNoSecondaryIndex = 1;
  static constexpr int kSecondaryGoalIndex = 2;
  static constexpr int kMainGoalWithSecondaryIndex = 3;
  static constexpr int kDurationGoalWithSecondaryIndex = 4;
  // Seconds of game time from the showing to the start of the level.
  static constexpr float kStartPauseDelay = 3.4f;
  // Suffix of the goal text keys ("Coins_start_bar").
  static constexpr const char* kStartBar = "_start_bar";

 protected:
  void CollectInjectFields(Inject& inject) const override;

  void Show() override;
  void Hide() override;
  void HideEnd() override;

 private:
  void OnTick();
  std::shared_ptr<LevelStartBarModel> CreateModel();
  void StartGame();
  // Announces the start of the level and flies the goal icons to the HUD.
  void FlyStart();
  std::string Text(const std::string& key) const;

  LocalizationManager* _localizationManager = nullptr;
  EffectManager* _effectManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  Timer* _timer = nullptr;
  Context* _context = nullptr;
  GameView* _gameView = nullptr;
  AudioManager* _audioManager = nullptr;
  GameManager* _gameManager = nullptr;
  LevelStartBarPopupView* _subscribedView = nullptr;
  bool _startGameExecuted = false;
  std::unique_ptr<TimerDelayer> _timerDelayer;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelStartBarPopupMediator, "Game.Restaurant.LevelStartBarPopupMediator")

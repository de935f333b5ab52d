#pragma once
// The goal HUD ("Huds/Level"): the strip at the top of the level screen
// with the duration objective, the main goal's counter and slider, the
// secondary goal and the warning line. The level state shows it with the
// other level HUDs and keeps it for GetMainGoalTransform, where the
// continue boosters fly.
//
// - The goal elements appear when the first goal flight of the start bar
//   lands (seen through EffectManager::EFFECT_ADDED).
// - Served orders fly a goal icon from their seat to the main goal (every
//   served dish on a dishes goal; a like only while the order kept more
//   than half its patience), drop coins at the seat (not for dishes), and
//   hit the goal after 0.8 s (1.75 s for likes) of unpaused time.
// - A timer level pulses and plays TimerCountdown10 on each change to 10 s
//   or less (0 included) and warns "hurry_up" at 3, 2 and 1; a customers
//   level warns "last_one" once the last customer walked in.
// - START_ADD_DURATION_VALUE_ANIMATION counts the added seconds or customers
//   up, then DURATION_OBJECTIVE_VALUE_ADD and the Continue decision. A
//   decision that leaves the level (Win, Restart, GoToLobby,
//   GoToLobbyFailed) drops a running count-up without either; any other
//   decision ends it at once and the value is still added.
// Injected: GameManager, SpriteManager, EffectManager, GameView, Timer,
// AudioManager, LocalizationManager, UILinkManager. Main thread only.
#include <memory>
#include <vector>

#include "Main/Core/IObserver.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Core/TimerDelayer.h"
#include "Restaurant/Level/UI/Huds/Level/LevelHudView.h"
#include "Restaurant/Managers/GameEndDecision.h"
#include "Restaurant/Managers/OrderCompleteReason.h"

namespace engine {
class RectTransform;
}

namespace game {

class AudioManager;
class EffectAction;
class EffectManager;
class GameManager;
class GameView;
class GoalFlyAction;
class LocalizationManager;
class SpriteManager;
class Timer;
class UILinkManager;

class LevelHudMediator : public Mediator<LevelHudView>, public IObserver {
 public:
  static constexpr float kTimeLikes = 1.75f;
  static constexpr float kHideLikesFactor = 0.5f;
  static constexpr float kTimeCoins = 0.8f;
  static constexpr float kTimeDish = 0.8f;
  static constexpr int kAttentionTime = 10;
  static constexpr int kHurryUpTime = 3;
  static constexpr const char* kHurryUp = "hurry_up";
  static constexpr const char* kLastOne = "last_one";

  // The duration icon's rectangle, where the continue boosters fly.
  engine::RectTransform* GetMainGoalTransform() const;
  void StartAddDurationValueAnimation(int addDurationValue);
  void OnObjectChanged(Observable* observable) override;

  const std::shared_ptr<LevelHudModel>& Model() const { return _model; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnPostTick();
  void ProcessFirstStart();
  void OnEffectAdded(std::shared_ptr<EffectAction> action);
  void OnLastClientAppear();
  void OnOrderCompleted(int placeIndex, OrderCompleteReason reason);
  void OnDishComplete(int placeIndex, int dishIndex);
  void OnSetActive(float delay);
  void OnGameEndDecision(GameEndDecision decision);
  void OnAddDurationValueAnimationComplete(int addValue);
  void PlayAddSecondSound();
  void Link(bool link);

  GameManager* _gameManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  EffectManager* _effectManager = nullptr;
  GameView* _gameView = nullptr;
  Timer* _timer = nullptr;
  AudioManager* _audioManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;

  std::unique_ptr<TimerDelayer> _timerDelayer;
  std::shared_ptr<LevelHudModel> _model;
  std::unique_ptr<std::vector<std::shared_ptr<GoalFlyAction>>> _flyActionsOnStart;
  LevelHudView* _shownView = nullptr;
  bool _isShown = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelHudMediator, "Game.Restaurant.LevelHudMediator")

#pragma once
// A level against the clock: the configured seconds, stretched by the
// difficulty's extra seconds, run down at every running fixed step; the goal
// HUD shows the seconds left rounded up (GameModel::DurationObjectiveValue).
// At 0 a coins level pays every open order (each order once, also when the
// end is tested again), the countdown sound stops and 0.5 s later the level
// ends: won when the main goal is reached, else with the main goal failed.
// A continue adds seconds and lets the clock run again at the same rate.
//
// Injected: Timer, GameManager, EffectManager (optional: no coin drops),
// AudioManager (optional).
#include <memory>

#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Core/TimerDelayer.h"
#include "Restaurant/Managers/GameEndDecision.h"

namespace game {

class AudioManager;
class EffectManager;
class GameManager;
class GameModel;
class Timer;

class TimerDurationObjectiveModule : public Module<> {
 public:
  // Seconds of game time between the clock reaching 0 and the level's end.
  static constexpr float kGameEndDelay = 0.5f;

  void Initialize() override;
  void Dispose() override;

  // Seconds left, unrounded.
  float GameEndTime() const { return _gameEndTime; }
  // Displayed seconds per second of play.
  float GameTimeCoef() const { return _gameTimeCoef; }

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OnFixedTick();
  void OnDurationObjectiveValueAdd(int value);
  void OnGameContinue();
  void OnGameEndDecision(GameEndDecision decision);
  void CheckEnd();
  void PayOpenOrders();
  void GameEnd();
  void SubscribeFixedTick();

  Timer* _timer = nullptr;
  GameManager* _gameManager = nullptr;
  EffectManager* _effectManager = nullptr;
  AudioManager* _audioManager = nullptr;
  std::unique_ptr<TimerDelayer> _timerDelayer;
  GameModel* _level = nullptr;
  bool _isEnded = false;
  float _gameEndTime = 0;
  float _gameTimeCoef = 1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TimerDurationObjectiveModule, "Game.Restaurant.TimerDurationObjectiveModule")

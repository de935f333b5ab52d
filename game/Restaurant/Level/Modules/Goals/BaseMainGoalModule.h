#pragma once
// What the three main goals share: the level's progress counter
// (GameModel::MainGoalValue) against the level's target, and the goal sound
// that plays the first time the target is reached and never again in the
// level. Each goal says which events count as progress.
//
// Injected: GameManager, AudioManager (optional: no sounds without it).
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/AudioManager/SoundType.h"

namespace game {

class AudioManager;
class GameManager;
class GameModel;

class BaseMainGoalModule : public Module<> {
 public:
  bool IsMainGoalComplete() const { return _isMainGoalComplete; }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  // Takes the level model from the hub.
  void BindLevel();
  // MainGoalValue against the target; the first time it holds, GoalAchieved.
  void CheckGoal();
  void Play(SoundType sound) const;
  // The order at the seat was paid when its level's clock ran out: it pays nothing more.
  bool IsPaidAtTimeOut(int seat) const;

  GameManager* _gameManager = nullptr;
  AudioManager* _audioManager = nullptr;
  bool _isMainGoalComplete = false;
  GameModel* _level = nullptr;
};

}  // namespace game

#pragma once
// A level goal's icon flying along a path into the level HUD: the main goal
// (a coin, a dish or a like, with its arrival sound and, for likes with the
// start animation, its start sound, when asked for), the duration objective
// or the secondary goal (always silent). It ends when the icon has landed.
//
//   _effectManager->FireMainGoalEffect(path, MainGoalType::Likes, true, MoveType::WithAnimation);
//
// Injected: SpriteManager, AudioManager.
#include <vector>

#include "Main/Config/DurationObjectiveType.h"
#include "Main/Config/MainGoalType.h"
#include "Main/Config/SecondaryGoalType.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/AudioManager/SoundType.h"
#include "Main/Managers/EffectManager/EffectAction.h"
#include "Main/Managers/EffectManager/Effects/GoalType.h"
#include "Main/Managers/EffectManager/Effects/MoveType.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace game {

class BaseGoalEffect;

class GoalFlyAction : public EffectAction {
 public:
  using Positions = std::vector<engine::Vector3>;

  static constexpr const char* kMainGoal = "MainGoal_{0}";
  static constexpr const char* kSecondaryGoal = "SecondaryGoal_{0}";
  static constexpr const char* kDurationObjective = "DurationObjective_{0}";

  // The goal type first: MainGoalType, DurationObjective or SecondaryGoal.
  GoalFlyAction(GoalType goalType, Positions positions, MainGoalType mainGoalType, MoveType moveType,
                bool isSound);
  GoalFlyAction(GoalType goalType, Positions positions, DurationObjectiveType durationType, bool isSound);
  GoalFlyAction(GoalType goalType, Positions positions, SecondaryGoalType secondaryGoalType, bool isSound);

  void Dispose() override;

  BaseGoalEffect* Effect() const { return _effect.Get(); }
  // Which goal flies, and along which points.
  GoalType FlyingGoal() const { return _goalType; }
  const Positions& Path() const { return _path; }

 protected:
  PD_INJECT(EffectAction, &GoalFlyAction::_spriteManager, &GoalFlyAction::_audioManager)

  bool Do() override;

  SpriteManager* _spriteManager = nullptr;
  AudioManager* _audioManager = nullptr;

 private:
  BaseGoalEffect* MakeMainGoalView();
  BaseGoalEffect* MakeObjectiveView();
  void OnSoundPlay(SoundType type, BaseGoalEffect* view);
  void OnSoundPlayStart(SoundType type, BaseGoalEffect* view);

  GoalType _goalType;
  Positions _path;
  MainGoalType _mainGoalType = MainGoalType::Coins;
  DurationObjectiveType _durationType{};
  SecondaryGoalType _secondaryGoalType{};
  MoveType _moveType = MoveType::Default;
  bool _isSound = false;
  engine::WeakRef<BaseGoalEffect> _effect;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GoalFlyAction, "Game.Managers.GoalFlyAction")

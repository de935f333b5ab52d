#pragma once
// The like of a level whose main goal is likes, flying into the goal counter
// at the size Init gives it; with its start animation it bounces up from
// nothing and raises SOUND_PLAY_START first (1.6 s to COMPLETE, else 1.4 s).
#include "Main/Managers/EffectManager/Effects/BaseGoalEffect.h"

namespace game {

class LikeGoalFlyEffect : public BaseGoalEffect {
 public:
  static constexpr float kFlyDuration = 0.2f;
  static constexpr float kScale = 2.2f;
  static constexpr float kTimeScaleLike = 0.2f;
  static constexpr engine::Ease kAnimationType = engine::Ease::OutBack;

  void Move(const Positions& path, float time, engine::Ease ease) override;
  void MoveWithAnimation(const Positions& path) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LikeGoalFlyEffect, "Game.Managers.LikeGoalFlyEffect")

#pragma once
// The dish of a level whose main goal is dishes, flying into the goal
// counter: from 0.75 to 0.625 of its size; with its start animation it swells
// to 1.5 times that first (1.4 s to COMPLETE, else 1.2 s).
#include "Main/Managers/EffectManager/Effects/BaseGoalEffect.h"

namespace game {

class DishGoalFlyEffect : public BaseGoalEffect {
 public:
  static constexpr float kFlyDuration = 0.2f;
  static constexpr float kSize = 1.5f;
  static constexpr float kTimeScaleDish = 0.6f;

  DishGoalFlyEffect();

  void Move(const Positions& path, float time, engine::Ease ease) override;
  void MoveWithAnimation(const Positions& path) override;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DishGoalFlyEffect, "Game.Managers.DishGoalFlyEffect")

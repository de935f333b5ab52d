#pragma once
// The secondary goal flying from the start bar into its counter, from 0.36 to
// 0.5 of its size, silent (1.4 s to COMPLETE).
#include "Main/Managers/EffectManager/Effects/BaseGoalEffect.h"

namespace game {

class SecondaryGoalFlyEffect : public BaseGoalEffect {
 public:
  SecondaryGoalFlyEffect();

  void Move(const Positions& path, float time, engine::Ease ease) override;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SecondaryGoalFlyEffect, "Game.Managers.SecondaryGoalFlyEffect")

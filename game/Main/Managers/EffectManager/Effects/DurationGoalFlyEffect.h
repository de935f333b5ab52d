#pragma once
// The duration objective (customers or timer) flying from the start bar into
// its counter, from 0.36 to 0.57 of its size, silent (1.2 s to COMPLETE).
#include "Main/Managers/EffectManager/Effects/BaseGoalEffect.h"

namespace game {

class DurationGoalFlyEffect : public BaseGoalEffect {
 public:
  DurationGoalFlyEffect();

  void Move(const Positions& path, float time, engine::Ease ease) override;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DurationGoalFlyEffect, "Game.Managers.DurationGoalFlyEffect")

#pragma once
// An event token (a dish, a food-rush customer, a die) flying from an order
// into its counter, from 0.36 to 0.5 of its size; its landing pulses without
// a flash and raises COMPLETE after 1 s (2.0 s in all).
#include "Main/Managers/EffectManager/Effects/BaseGoalEffect.h"

namespace game {

class EntityFlyEffect : public BaseGoalEffect {
 public:
  EntityFlyEffect();

  void Move(const Positions& path, float time, engine::Ease ease) override;
  void FlyEnd() override;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EntityFlyEffect, "Game.Managers.EntityFlyEffect")

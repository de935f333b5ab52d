/*
 * Flies an event token for 1 s and then pulses it at the counter for another second before
 * COMPLETE.
 */
#include "Main/Managers/EffectManager/Effects/EntityFlyEffect.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"

namespace game {

EntityFlyEffect::EntityFlyEffect() {
  _startScale = {0.36f, 0.36f, 0.36f};
  _endScale = {0.5f, 0.5f, 0.5f};
}

void EntityFlyEffect::DeclareFields(engine::FieldList& f) {
  BaseGoalEffect::DeclareFields(f);
  DeclareScaleFields(f);
}

void EntityFlyEffect::Move(const Positions& path, float, engine::Ease) {
  // FlyEnd is virtual, so this base-class pointer still reaches the override below.
  ScaleAndMove(path, 0.0f, 1.0f, &BaseGoalEffect::FlyEnd);
}

void EntityFlyEffect::FlyEnd() {
  engine::Transform* t = GetTransform();
  // The pulse starts from the minimum scale, whatever size the flight ended at.
  t->SetLocalScale({kMinScale, kMinScale, kMinScale});
  engine::TransformTweens::Scale(t, kMaxScale, kTimeScale)
      .SetLoops(kCountLoop, engine::LoopType::Yoyo)
      .SetId(t);
  // COMPLETE hangs on this timer and not on the pulse, so changing the loop count or the loop time
  // does not move the end of the action.
  After(kTime, &BaseGoalEffect::FireComplete);
}

}  // namespace game

PD_COMPONENT(game::EntityFlyEffect, "EntityFlyEffect")

/*
 * Flies the duration objective's icon, growing on the way, by handing fixed timings to the base
 * class.
 */
#include "Main/Managers/EffectManager/Effects/DurationGoalFlyEffect.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

DurationGoalFlyEffect::DurationGoalFlyEffect() {
  _startScale = {0.36f, 0.36f, 0.36f};
  _endScale = {0.57f, 0.57f, 0.57f};
}

void DurationGoalFlyEffect::DeclareFields(engine::FieldList& f) {
  BaseGoalEffect::DeclareFields(f);
  DeclareScaleFields(f);
}

void DurationGoalFlyEffect::Move(const Positions& path, float, engine::Ease) {
  // The caller's time and ease are ignored. Passing FlyEnd instead of PlaySound goes straight to
  // the landing.
  ScaleAndMove(path, 0.0f, 0.8f, &BaseGoalEffect::FlyEnd);
}

}  // namespace game

PD_COMPONENT(game::DurationGoalFlyEffect, "DurationGoalFlyEffect")

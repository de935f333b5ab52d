/*
 * Sets the two scales of a secondary goal's flight and hands its path to the shared ScaleAndMove,
 * with FlyEnd as the follow-up.
 */
#include "Main/Managers/EffectManager/Effects/SecondaryGoalFlyEffect.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

SecondaryGoalFlyEffect::SecondaryGoalFlyEffect() {
  _startScale = {0.36f, 0.36f, 0.36f};
  _endScale = {0.5f, 0.5f, 0.5f};
}

void SecondaryGoalFlyEffect::DeclareFields(engine::FieldList& f) {
  BaseGoalEffect::DeclareFields(f);
  DeclareScaleFields(f);
}

// The caller's time and ease are ignored here.
void SecondaryGoalFlyEffect::Move(const Positions& path, float, engine::Ease) {
  ScaleAndMove(path, 0.0f, 1.0f, &BaseGoalEffect::FlyEnd);
}

}  // namespace game

PD_COMPONENT(game::SecondaryGoalFlyEffect, "SecondaryGoalFlyEffect")

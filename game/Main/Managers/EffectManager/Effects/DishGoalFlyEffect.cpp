/*
 * Flies the dish goal's icon with one of two motions that share the 0.8 s path and the arrival
 * sound. Move leaves the work to the base class's ScaleAndMove, while MoveWithAnimation builds its
 * own scale sequence next to the path.
 */
#include "Main/Managers/EffectManager/Effects/DishGoalFlyEffect.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

namespace {
constexpr float kPathTime = 0.8f;
}  // namespace

DishGoalFlyEffect::DishGoalFlyEffect() {
  _startScale = {0.75f, 0.75f, 0.75f};
  _endScale = {0.625f, 0.625f, 0.625f};
}

void DishGoalFlyEffect::DeclareFields(engine::FieldList& f) {
  BaseGoalEffect::DeclareFields(f);
  DeclareScaleFields(f);
}

// The caller's time and ease are ignored; the durations come from this class.
void DishGoalFlyEffect::Move(const Positions& path, float, engine::Ease) {
  ScaleAndMove(path, kFlyDuration, kPathTime, &BaseGoalEffect::PlaySound);
}

void DishGoalFlyEffect::MoveWithAnimation(const Positions& path) {
  engine::Transform* t = GetTransform();
  t->SetLocalScale(_startScale);
  // The scale waits 0.2 s, grows to 0.625 * 1.5 = 0.9375 in 0.2 s and shrinks to 0.625 in 0.6 s.
  // That adds up to 1.0 s, the same moment at which the sound is due (0.2 + 0.8), so a change to
  // one duration needs the others adjusted.
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.AppendInterval(kFlyDuration);
  sequence.Append(engine::TransformTweens::Scale(t, _endScale * kSize, kFlyDuration));
  sequence.Append(engine::TransformTweens::Scale(t, _endScale, kTimeScaleDish));
  sequence.SetId(t);
  MovePath(path, kPathTime, engine::Ease::Linear, kFlyDuration);
  After(kFlyDuration + kPathTime, &BaseGoalEffect::PlaySound);
}

}  // namespace game

PD_COMPONENT(game::DishGoalFlyEffect, "DishGoalFlyEffect")

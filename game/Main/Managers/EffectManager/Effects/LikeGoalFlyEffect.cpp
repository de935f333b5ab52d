/*
 * Flies a like along its path in one of two ways. Move leaves the travel to MovePath, while
 * MoveWithAnimation builds its own sequence of growing, settling and travelling. Both schedule
 * PlaySound for after their flight time.
 */
#include "Main/Managers/EffectManager/Effects/LikeGoalFlyEffect.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

namespace {
constexpr float kPathTime = 0.8f;
}  // namespace

void LikeGoalFlyEffect::Move(const Positions& path, float, engine::Ease) {
  MovePath(path, kTime, kAnimation);
  After(kTime, &BaseGoalEffect::PlaySound);
}

void LikeGoalFlyEffect::MoveWithAnimation(const Positions& path) {
  engine::Transform* t = GetTransform();
  engine::Tweens::Kill(this, false, engine::TweenMatch::Id);
  engine::Tweens::Kill(t, false, engine::TweenMatch::Id);
  // Read before the scale is zeroed, because both scale steps aim at multiples of it: from 0.5 the
  // icon grows to 1.1, then settles back to 0.5.
  const engine::Vector3 scale = t->LocalScale();
  t->SetLocalScale(engine::Vector3::Zero());
  FireSoundPlayStart(SoundTypeStart);
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.Append(
      engine::TransformTweens::Scale(t, scale * kScale, kFlyDuration).SetEase(engine::Ease::InOutBounce));
  sequence.Append(engine::TransformTweens::Scale(t, scale, kTimeScaleLike).SetEase(kAnimationType));
  sequence.Append(engine::TransformTweens::Path(t, path, kPathTime, engine::PathType::Linear,
                                                engine::PathMode::TopDown2D, 10)
                      .SetEase(engine::Ease::Linear));
  sequence.SetId(this);
  // 0.2 + 0.2 + 0.8 puts this at 1.2 s, when the sequence has run out.
  After(kFlyDuration + kTimeScaleLike + kPathTime, &BaseGoalEffect::PlaySound);
}

}  // namespace game

PD_COMPONENT(game::LikeGoalFlyEffect, "LikeGoalFlyEffect")

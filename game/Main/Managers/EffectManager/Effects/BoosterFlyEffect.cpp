/*
 * Plays a booster icon's flight as a set of tweens laid out in advance by their delays. All of
 * them carry the transform as id, so one Kill stops the whole flight, both when Move restarts it
 * and in Dispose.
 */
#include "Main/Managers/EffectManager/Effects/BoosterFlyEffect.h"

#include "Main/UI/ImageOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

using engine::Ease;
using engine::TransformTweens;

void BoosterFlyEffect::DeclareFields(engine::FieldList& f) {
  f.Add("_imageOverride", &BoosterFlyEffect::_imageOverride);
}

void BoosterFlyEffect::SetSprite(std::shared_ptr<AsyncSprite> sprite) {
  if (_imageOverride != nullptr) _imageOverride->SetAsyncSprite(std::move(sprite));
}

void BoosterFlyEffect::Move(const std::vector<engine::Vector3>& path, float kTime, float kDelay) {
  engine::Transform* t = GetTransform();
  engine::Tweens::Kill(t, false, engine::TweenMatch::Id);
  t->SetLocalScale({kDefaultScale, kDefaultScale, kDefaultScale});
  if (!path.empty()) SetPosition(path.front());
  TransformTweens::Path(t, path, kTime, engine::PathType::Linear, engine::PathMode::TopDown2D, 10)
      .SetEase(Ease::Linear)
      .SetDelay(kDelay)
      .SetId(t);
  // The pulse starts at half the flight and lasts two fifths of it, so it is over before the
  // landing tweens touch the same scale. With kTime 1 and kDelay 0.2 it grows from 0.7 s to 0.9 s,
  // shrinks until 1.1 s, and the icon lands at 1.2 s.
  TransformTweens::Scale(t, 1.0f, kTime / 5.0f)
      .SetEase(Ease::Linear)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetDelay(kTime * 0.5f + kDelay)
      .SetId(t);
  const float landing = kTime + kDelay;
  // Each step starts when the one before it ends: in the same example at 1.2, 1.4 and 1.6 s, at
  // rest by 1.8 s.
  TransformTweens::Scale(t, kStartScale, kTimeScale).SetDelay(landing).SetId(t);
  TransformTweens::Scale(t, kEndScale, kTimeScale).SetDelay(landing + kTimeScale).SetId(t);
  TransformTweens::Scale(t, kDefaultScale, kTimeScale).SetDelay(landing + 2.0f * kTimeScale).SetId(t);
}

void BoosterFlyEffect::Dispose() {
  if (_imageOverride != nullptr) _imageOverride->SetAsyncSprite(nullptr);
  engine::Tweens::Kill(GetTransform(), false, engine::TweenMatch::Id);
}

}  // namespace game

PD_COMPONENT(game::BoosterFlyEffect, "BoosterFlyEffect")

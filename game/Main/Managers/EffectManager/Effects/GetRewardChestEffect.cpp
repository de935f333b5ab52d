/*
 * Animates the chest with tweens that all start together and are staggered by delays, then hides
 * the view and raises COMPLETE. Each tween carries the view as its id, which is how Dispose finds
 * them. PlayAnimation calls Dispose first, so a restart does not run against older tweens.
 */
#include "Main/Managers/EffectManager/Effects/GetRewardChestEffect.h"

#include "engine/Math/Quaternion.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

using engine::Ease;
using engine::TransformTweens;

void GetRewardChestEffect::DeclareFields(engine::FieldList& f) {
  f.Add("_chestEffect", &GetRewardChestEffect::_chestEffect);
}

void GetRewardChestEffect::PlayAnimation() {
  Dispose();
  engine::Transform* chest = _chestEffect;
  if (chest == nullptr) return;
  // A finished run leaves the chest at 0.8 by 1.4 of its size, so the pose is reset before the
  // tweens start.
  chest->SetLocalScale(engine::Vector3::One());
  chest->SetLocalPosition({0.0f, kMaxUpPosition, 0.0f});
  chest->SetLocalRotation(engine::Quaternion::Identity());
  TransformTweens::LocalMove(chest, engine::Vector3::Zero(), kMoveDuration)
      .SetEase(Ease::OutBack)
      .SetId(this);
  TransformTweens::PunchRotation(chest, {0.0f, 0.0f, kPowerRotation}, kDurationPunchRotation, kVibrato, 1.0f)
      .SetEase(Ease::OutBack)
      .SetId(this);
  // The squash runs from 1.0 s to 1.3 s, once the swing is over.
  TransformTweens::ScaleY(chest, kMinScaleY, kScaleDuration)
      .SetEase(Ease::InOutBack)
      .SetDelay(kDurationPunchRotation)
      .SetId(this);
  // The burst starts when the squash ends, at 1.0 + 0.3 = 1.3 s, and lasts until 1.6 s. Both
  // height tweens drive the same axis, so they must not overlap.
  const float burst = kDurationPunchRotation + kScaleDuration;
  TransformTweens::ScaleY(chest, kMaxScaleY, kScaleDuration)
      .SetEase(Ease::InOutBack)
      .SetDelay(burst)
      .SetId(this);
  // Only this tween reports the end; the height tween beside it has the same delay and length.
  TransformTweens::ScaleX(chest, kMinScaleX, kScaleDuration)
      .SetEase(Ease::InOutBack)
      .SetDelay(burst)
      .SetId(this)
      .OnComplete([this] { FireComplete(); });
}

void GetRewardChestEffect::FireComplete() {
  // The object is hidden before COMPLETE, because the listener may release the view. The action
  // also calls this to cut the chest short.
  GetGameObject()->SetActive(false);
  COMPLETE.Invoke();
}

void GetRewardChestEffect::Dispose() {
  engine::Tweens::Kill(this, false, engine::TweenMatch::Id);
}

}  // namespace game

PD_COMPONENT(game::GetRewardChestEffect, "GetRewardChestEffect")

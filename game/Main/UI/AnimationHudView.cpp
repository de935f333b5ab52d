/*
 * Runs an endless zoom on the container for as long as the component is enabled. The sequence
 * carries the container as its id, so both a restart and a disable can find and kill it by that
 * pointer.
 */
#include "Main/UI/AnimationHudView.h"

#include "engine/Math/Quaternion.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

void AnimationHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_container", &AnimationHudView::_container);
}

void AnimationHudView::PlayAnimation() {
  if (_container == nullptr) return;
  // Without this, a second call would leave two endless sequences driving the same scale.
  engine::Tweens::Kill(_container);
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.AppendInterval(kStartInterval);
  sequence.Append(engine::TransformTweens::Scale(_container, kZoomInValue, kZoomInDuration)
                      .SetEase(engine::Ease::OutSine));
  sequence.AppendInterval(kZoomInInterval);
  sequence.Append(
      engine::TransformTweens::Scale(_container, 1.0f, kZoomOutDuration).SetEase(engine::Ease::InOutCubic));
  sequence.SetLoops(-1, engine::LoopType::Restart).SetId(_container);
}

void AnimationHudView::OnStartScale() {
  if (_container != nullptr) _container->SetLocalScale(engine::Vector3::One());
}

void AnimationHudView::OnComponentDisabled() {
  if (_container == nullptr) return;
  engine::Tweens::Kill(_container);
  // A kill can land in mid-zoom, at a scale between 1 and 1.1, so the resting pose is restored by
  // hand.
  _container->SetLocalRotation(engine::Quaternion::Identity());
  _container->SetLocalScale(engine::Vector3::One());
}

}  // namespace game

PD_COMPONENT(game::AnimationHudView, "AnimationHudView")

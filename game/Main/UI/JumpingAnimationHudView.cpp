/*
 * Plays an endless hop on _container as one tween sequence, started on enable and killed on
 * disable. Awake records the resting position that every start returns to. The sequence carries
 * _container as its id, so Kill(_container) can find it.
 */
#include "Main/UI/JumpingAnimationHudView.h"

#include "engine/Math/Quaternion.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

void JumpingAnimationHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_container", &JumpingAnimationHudView::_container);
}

void JumpingAnimationHudView::Awake() {
  // Recorded once, before a hop moves the container; reading it at each start could pick up the
  // height of an interrupted hop.
  if (_container != nullptr) _position = _container->LocalPosition();
}

void JumpingAnimationHudView::PlayAnimation() {
  if (_container == nullptr) return;
  engine::Tweens::Kill(_container);
  _container->SetLocalPosition(_position);
  _container->SetLocalScale(engine::Vector3::One());
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.AppendInterval(kIntervalGiftBox);
  // With zero jump power this is a plain move to 35 above rest, and the second yoyo loop brings it
  // back.
  sequence.Append(engine::TransformTweens::LocalJump(_container,
                                                     _position + engine::Vector3(0.0f, kDistanceUp, 0.0f),
                                                     0.0f, 1, kDurationGiftBox)
                      .SetLoops(2, engine::LoopType::Yoyo));
  // Join runs the squash alongside the move; appending it would add another 0.6 s to the cycle.
  sequence.Join(engine::TransformTweens::Scale(_container, engine::Vector3(kScaleMinX, kScaleMaxY, 0.0f),
                                               kDurationGiftBox)
                    .SetLoops(2, engine::LoopType::Yoyo));
  sequence.SetLoops(-1, engine::LoopType::Restart).SetId(_container);
}

void JumpingAnimationHudView::Stop() {
  if (_container == nullptr) return;
  engine::Tweens::Kill(_container);
  _container->SetLocalRotation(engine::Quaternion::Identity());
  _container->SetLocalScale(engine::Vector3::One());
}

}  // namespace game

PD_COMPONENT(game::JumpingAnimationHudView, "JumpingAnimationHudView")

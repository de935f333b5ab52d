/*
 * Runs the pointing hand's endless tween. SetTarget builds it under the view's transform as id,
 * and that id is how a later SetTarget or a disable finds and kills it.
 */
#include "Main/UI/Hints/CircleChestHintView.h"

#include <cmath>
#include <limits>

#include "engine/Math/Mathf.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

void CircleChestHintView::SetTarget(float angle) {
  // Ends the previous sequence first, or two would move the same hand.
  engine::Tweens::Kill(GetTransform());
  SetActiveHand(true);
  if (!engine::Object::IsAlive(_hand)) return;
  const engine::Vector3 target = _hand->Position();
  const float radians = (180.0f - angle) * engine::Mathf::kDeg2Rad;
  // Angle 0 gives 180 degrees, so sine 0 and cosine -1: the hand starts 0.3 below the target.
  // Angle 90 starts it 0.3 to the right, 180 above.
  const engine::Vector3 from =
      target + engine::Vector3(kRadius * std::sin(radians), kRadius * std::cos(radians), 0.0f);
  _hand->SetPosition(from);
  // A killed sequence can leave the scale anywhere between 1 and 0.9.
  _hand->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  // One loop takes 1 second: 0.5 in and 0.5 back, each Join scaling during the move before it.
  engine::Tweens::CreateSequence()
      .Append(engine::TransformTweens::Move(_hand, target, kDuration).SetEase(engine::Ease::InQuart))
      .Join(engine::TransformTweens::Scale(_hand, kScale, kDuration).SetEase(engine::Ease::InQuart))
      .Append(engine::TransformTweens::Move(_hand, from, kDuration).SetEase(engine::Ease::OutCubic))
      .Join(engine::TransformTweens::Scale(_hand, 1.0f, kDuration).SetEase(engine::Ease::OutCubic))
      .SetLoops(std::numeric_limits<int>::max(), engine::LoopType::Restart)
      .SetId(GetTransform());
}

void CircleChestHintView::SetActiveHand(bool active) {
  GetGameObject()->SetActive(active);
}

void CircleChestHintView::OnComponentDisabled() {
  engine::Tweens::Kill(GetTransform());
}

void CircleChestHintView::DeclareFields(engine::FieldList& f) {
  f.Add("_hand", &CircleChestHintView::_hand);
}

}  // namespace game

PD_COMPONENT(game::CircleChestHintView, "CircleChestHintView")

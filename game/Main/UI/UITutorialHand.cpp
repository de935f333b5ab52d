/*
 * Bobs the hand endlessly while the component is enabled. Awake stores the resting position,
 * enabling starts the tween from it, and disabling kills the tween by its id, this component's own
 * transform.
 */
#include "Main/UI/UITutorialHand.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

void UITutorialHand::Awake() {
  if (engine::Object::IsAlive(_hand)) _position = _hand->LocalPosition();
}

void UITutorialHand::OnComponentEnabled() {
  engine::Tweens::Kill(GetTransform());
  if (!engine::Object::IsAlive(_hand)) return;
  // A killed tween can leave the hand mid-bob: with resting y 100 and a stop at 85, the next swing
  // would cover only 85 to 70.
  _hand->SetLocalPosition(_position);
  engine::TransformTweens::LocalMoveY(_hand, _position.y - kYOffset, kSpeed)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetId(GetTransform());
}

void UITutorialHand::OnComponentDisabled() {
  engine::Tweens::Kill(GetTransform());
}

void UITutorialHand::DeclareFields(engine::FieldList& f) {
  f.Add("_hand", &UITutorialHand::_hand);
}

}  // namespace game

PD_COMPONENT(game::UITutorialHand, "UITutorialHand")

/*
 * Runs one endless linear tween on the object's local x: enabling puts the object at the start and
 * creates the tween, LateUpdate resumes it when paused, and disabling kills it.
 */
#include "Main/UI/ShopMovementView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

void ShopMovementView::DeclareFields(engine::FieldList& f) {
  f.Add("_movementObject", &ShopMovementView::_movementObject);
  f.Add("_maxPositionOffset", &ShopMovementView::_maxPositionOffset);
}

void ShopMovementView::StartPosition() {
  if (_movementObject != nullptr) _movementObject->SetLocalPosition({0.5f * _maxPositionOffset, 0.0f, 0.0f});
}

void ShopMovementView::PlayAnimation() {
  if (_movementObject == nullptr) return;
  // The tween is given only its end, so the start is set first; a re-enabled object would
  // otherwise slide from wherever it last stopped. With the default offset of 245 it runs from
  // 122.5 to -122.5.
  StartPosition();
  _tween = engine::TransformTweens::LocalMoveX(_movementObject, -0.5f * _maxPositionOffset, kDuration)
               .SetEase(engine::Ease::Linear)
               .SetLoops(-1, engine::LoopType::Restart)
               .SetId(this);
}

void ShopMovementView::LateUpdate() {
  if (_tween.IsActive() && !_tween.IsPlaying()) _tween.Play();
}

void ShopMovementView::OnComponentDisabled() {
  _tween = engine::Tween();
  if (_movementObject != nullptr) engine::Tweens::Kill(_movementObject);
}

}  // namespace game

PD_COMPONENT(game::ShopMovementView, "ShopMovementView")

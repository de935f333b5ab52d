/*
 * Animates one copied item onto a target. The constructor makes the flying copy, Move adds a
 * placeholder at the target and starts the tweens, and the end of the move raises COMPLETE.
 * Dispose destroys both copies and is also run by the destructor.
 */
#include "Main/Managers/EffectManager/FlyItemController.h"

#include "Main/UI/GameView.h"
#include "engine/Resources/Template.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/LayoutElement.h"

namespace game {

FlyItemController::FlyItemController(engine::GameObject* goItem, engine::Transform* parent,
                                     const engine::Vector3& position, float scale)
    : _goItemKey(goItem) {
  // A null item leaves no flying copy; Move then does nothing and COMPLETE is not raised.
  if (goItem == nullptr) return;
  engine::GameObject* copy = engine::Instantiate(*goItem, parent);
  _goItem = copy;
  engine::Transform* t = copy->GetTransform();
  t->SetPosition(position);
  // The factor multiplies the copy's own scale: 0.8 with a factor of 0.5 starts at 0.4, and Move
  // then brings it to 1.
  t->SetLocalScale(t->LocalScale() * scale);
  GameView::ApplyEffect(*t);
}

FlyItemController::~FlyItemController() {
  Dispose();
}

void FlyItemController::Move(engine::GameObject* targetItem, float duration) {
  engine::GameObject* flying = _goItem.Get();
  if (targetItem == nullptr || flying == nullptr) return;
  engine::Transform* target = targetItem->GetTransform();
  engine::GameObject* placeholder = engine::Instantiate(*targetItem, target->Parent());
  _goTargetItem = placeholder;
  placeholder->GetTransform()->SetPosition(target->Position());
  if (placeholder->GetRectTransform() != nullptr) {
    auto* layout = placeholder->GetComponent<engine::LayoutElement>();
    if (layout == nullptr) layout = placeholder->AddComponent<engine::LayoutElement>();
    // The placeholder shares the target's parent, where a layout group would otherwise make room
    // for it and shift its siblings.
    layout->SetIgnoreLayout(true);
  }
  engine::Transform* t = flying->GetTransform();
  engine::TransformTweens::Scale(t, engine::Vector3::One(), duration).SetId(this);
  // The destination is read once, so a target that moves later is not followed.
  engine::TransformTweens::Move(t, placeholder->GetTransform()->Position(), duration)
      .SetId(this)
      .OnComplete([this] { COMPLETE.Invoke(this); });
}

void FlyItemController::Dispose() {
  if (engine::GameObject* flying = _goItem.Get()) {
    engine::Tweens::Complete(flying->GetTransform(), false);
    engine::Object::Destroy(flying);
  }
  if (engine::GameObject* placeholder = _goTargetItem.Get()) engine::Object::Destroy(placeholder);
  // Emptied references let the destructor call Dispose again without destroying anything twice.
  _goItem = nullptr;
  _goTargetItem = nullptr;
  engine::Tweens::Kill(this, false, engine::TweenMatch::Id);
}

}  // namespace game

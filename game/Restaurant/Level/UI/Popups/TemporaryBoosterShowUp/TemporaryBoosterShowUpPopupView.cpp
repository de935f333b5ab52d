/*
 * Binds the popup's serialized parts by name and plays the list's entrance. Enabling puts the
 * group back to full opacity, since the mediator's fade leaves it lowered after a showing; the
 * arriving model then supplies the elements to animate. The setters check that their target is
 * alive, so calling them without a bound object does nothing.
 */
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpPopupView.h"

#include "Main/UI/ComponentPoolFactory.h"
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpElementView.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

void TemporaryBoosterShowUpPopupView::DeclareFields(engine::FieldList& f) {
  WindowView::DeclareFields(f);
  f.Add("Factory", &TemporaryBoosterShowUpPopupView::_factory);
  f.Add("_obj", &TemporaryBoosterShowUpPopupView::_obj);
  f.Add("_canvGroup", &TemporaryBoosterShowUpPopupView::_canvGroup);
}

void TemporaryBoosterShowUpPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  SetCanvasGroupAlpha(1.0f);
}

void TemporaryBoosterShowUpPopupView::OnModelChanged(TemporaryBoosterShowUpModel* model) {
  for (TemporaryBoosterShowUpElementView* element : model->EntityViews) {
    if (!engine::Object::IsAlive(element)) continue;
    engine::Transform* transform = element->GetTransform();
    // Zeroed before the element is activated below, so it never shows at its previous size before
    // the tween takes over.
    transform->SetLocalScale(engine::Vector3::Zero());
    // The view is the tween's id, which groups the tweens of all elements under one key.
    engine::TransformTweens::Scale(transform, engine::Vector3::One(), kBoosterScaleDuration).SetId(this);
    element->GetGameObject()->SetActive(true);
  }
}

void TemporaryBoosterShowUpPopupView::SetObjectActive(bool active) {
  if (engine::Object::IsAlive(_obj)) _obj->SetActive(active);
}

void TemporaryBoosterShowUpPopupView::SetCanvasGroupAlpha(float alpha) {
  if (engine::Object::IsAlive(_canvGroup)) _canvGroup->SetAlpha(alpha);
}

}  // namespace game

PD_COMPONENT(game::TemporaryBoosterShowUpPopupView, "TemporaryBoosterShowUpPopupView")

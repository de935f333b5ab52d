/*
 * Switches and sizes the two pack holders on behalf of the bank views.
 */
#include "Main/UI/Bank/IBankView.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"

namespace game {

// Either holder may be null: the other is still switched, and the result is null when the
// requested one is missing.
engine::Transform* IBankView::ShowHolder(engine::Transform* first, engine::Transform* more, bool isShowMore) {
  if (first != nullptr) first->GetGameObject()->SetActive(!isShowMore);
  if (more != nullptr) more->GetGameObject()->SetActive(isShowMore);
  return isShowMore ? more : first;
}

void IBankView::SetHolderWidth(engine::Transform* more, float width) {
  if (more == nullptr) return;
  if (engine::RectTransform* rect = more->GetGameObject()->GetRectTransform())
    rect->SetSizeDelta(engine::Vector2(width, 0));
}

}  // namespace game

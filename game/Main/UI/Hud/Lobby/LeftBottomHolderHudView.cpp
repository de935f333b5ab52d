/*
 * Binds the row's template fields and exposes the layout's transform as the parent for its
 * buttons.
 */
#include "Main/UI/Hud/Lobby/LeftBottomHolderHudView.h"

#include "Main/UI/MoveableBehaviour.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/HorizontalLayoutGroup.h"

namespace game {

void LeftBottomHolderHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_moveableObjects", &LeftBottomHolderHudView::_moveableObjects);
  f.Add("_layout", &LeftBottomHolderHudView::_layout);
}

// Null unless the layout group is alive, so callers must allow for that.
engine::Transform* LeftBottomHolderHudView::Layout() const {
  return engine::Object::IsAlive(_layout) ? _layout->GetTransform() : nullptr;
}

}  // namespace game

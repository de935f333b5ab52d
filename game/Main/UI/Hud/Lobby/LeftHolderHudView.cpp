/*
 * Binds the column's template fields and exposes the layout's transform as the parent for the
 * offer buttons.
 */
#include "Main/UI/Hud/Lobby/LeftHolderHudView.h"

#include "Main/UI/MoveableBehaviour.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace game {

void LeftHolderHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_moveableObjects", &LeftHolderHudView::_moveableObjects);
  f.Add("_layout", &LeftHolderHudView::_layout);
}

// Null unless the layout group is alive; callers must handle that.
engine::Transform* LeftHolderHudView::Layout() const {
  return engine::Object::IsAlive(_layout) ? _layout->GetTransform() : nullptr;
}

}  // namespace game

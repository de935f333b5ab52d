/*
 * Declares the view's single template field, the list of station records, and registers the
 * component type under its string name.
 */
#include "Restaurant/Level/Modules/Effects/SpotColliderEnablerModuleView.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

void SpotColliderEnablerModuleView::DeclareFields(engine::FieldList& f) {
  f.Add("SpotColliderData", &SpotColliderEnablerModuleView::SpotColliderData);
}

}  // namespace game

PD_COMPONENT(game::SpotColliderEnablerModuleView, "SpotColliderEnablerModuleView")

/*
 * Registers the two record lists under their template names; InProgressModule reads both through
 * its view.
 */
#include "Restaurant/Level/Modules/Effects/InProgressModuleView.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

void InProgressModuleView::DeclareFields(engine::FieldList& f) {
  f.Add("SetPositionsList", &InProgressModuleView::SetPositionsList);
  f.Add("InProgressesObjects", &InProgressModuleView::InProgressesObjects);
}

}  // namespace game

PD_COMPONENT(game::InProgressModuleView, "InProgressModuleView")

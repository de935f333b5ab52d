/*
 * Declares the field shared by tool views; SpotView's DeclareFields calls it first.
 */
#include "Restaurant/Level/Modules/Tools/ToolView.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

void ToolView::DeclareFields(engine::FieldList& f) {
  f.Add("ToolType", &ToolView::ToolType);
}

}  // namespace game

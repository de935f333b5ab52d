/*
 * Registers the plate view's serialized fields under their template names, with ToolView's own
 * field first, and makes the component creatable by name.
 */
#include "Restaurant/Level/Modules/Tools/Spot/SpotView.h"

#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void SpotView::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("SrPlates", &SpotView::SrPlates);
  f.Add("GoDishes", &SpotView::GoDishes);
  f.Add("_kitchen", &SpotView::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::SpotView, "SpotView")

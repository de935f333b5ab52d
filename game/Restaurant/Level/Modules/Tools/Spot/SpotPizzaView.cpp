/*
 * Declares the plate sprites, the dish groups and the station of a pizza row, on top of what every
 * ToolView declares.
 */
#include "Restaurant/Level/Modules/Tools/Spot/SpotPizzaView.h"

#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void SpotPizzaView::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("SrPlates", &SpotPizzaView::SrPlates);
  f.Add("GoDishes", &SpotPizzaView::GoDishes);
  f.Add("_kitchen", &SpotPizzaView::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::SpotPizzaView, "SpotPizzaView")

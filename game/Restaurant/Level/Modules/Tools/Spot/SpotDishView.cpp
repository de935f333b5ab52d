/*
 * Exposes the ordered picture groups of one plate as a template field.
 */
#include "Restaurant/Level/Modules/Tools/Spot/SpotDishView.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

void SpotDishView::DeclareFields(engine::FieldList& f) {
  f.Add("GameObjectsByIngredientStructs", &SpotDishView::GameObjectsByIngredientStructs);
}

}  // namespace game

PD_COMPONENT(game::SpotDishView, "SpotDishView")

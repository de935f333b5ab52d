/*
 * Adds the per-plate picture views and the redraw triggers to the fields that SpotView already
 * declares.
 */
#include "Restaurant/Level/Modules/Tools/Spot/Spot2View.h"

#include "Restaurant/Level/Modules/Tools/Spot/SpotDishView.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void Spot2View::DeclareFields(engine::FieldList& f) {
  SpotView::DeclareFields(f);
  f.Add("SpotDishViews", &Spot2View::SpotDishViews);
  f.Add("ActivateIngredients", &Spot2View::ActivateIngredients);
}

}  // namespace game

PD_COMPONENT(game::Spot2View, "Spot2View")

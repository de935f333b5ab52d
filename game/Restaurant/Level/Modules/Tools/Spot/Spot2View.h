#pragma once
// A station's plates whose pictures depend on the exact combination on the
// plate: SpotView's plates and dish groups, one SpotDishView per plate, and
// the ingredients whose arrival redraws a plate.
//
// Template fields: SpotView's, "SpotDishViews", "ActivateIngredients"
// (a ListIngredients record).
#include <vector>

#include "Restaurant/Level/Modules/Tools/Spot/ListIngredients.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotView.h"

namespace game {

class SpotDishView;

class Spot2View : public SpotView {
 public:
  std::vector<SpotDishView*> SpotDishViews;
  ListIngredients ActivateIngredients;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::Spot2View, "Game.Restaurant.Spot2View")

#pragma once
// The pictures of one plate whose drawing depends on the plate's exact
// contents: the groups are tried in order (see Spot2Module).
//
// Template field: "GameObjectsByIngredientStructs".
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Restaurant/Level/Modules/Tools/Spot/GameObjectsByIngredientStruct.h"

namespace engine {
class FieldList;
}

namespace game {

class SpotDishView : public BehaviourComponent {
 public:
  std::vector<GameObjectsByIngredientStruct> GameObjectsByIngredientStructs;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SpotDishView, "Game.Restaurant.SpotDishView")

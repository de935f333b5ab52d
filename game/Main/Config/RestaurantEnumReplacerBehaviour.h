#pragma once
// An authoring aid for level scenes: records which ingredient and kitchen
// item a restaurant's copy of a shared scene replaces. It does nothing at run time.
#include "Main/Config/Ingredient.h"
#include "Main/Config/ItemUpgradeType.h"
#include "engine/Scene/Component.h"

namespace game {

class RestaurantEnumReplacerBehaviour : public engine::Component {
 public:
  Ingredient PreviousIngredient = Ingredient::None;
  Ingredient NewIngredient = Ingredient::None;
  ItemUpgradeType PreviousType = ItemUpgradeType::None;
  ItemUpgradeType NewType = ItemUpgradeType::None;
};

}  // namespace game

#pragma once
// A station's raw-food stock: a tap area that puts one raw item into the
// first empty pan, and the food views of the station's pans (index i draws
// pan i), which the stock binds to the pans' cooking slots.
//
// Template fields: "ToolType", "Ingredient", "SrClickableArea" (sprite
// renderer), "Foods" (BaseCookerFoodView: CookerFoodView or
// MixerCookerFoodView), "ItemUpgradeType" (the item whose level picks the
// food pictures), "_kitchen".
#include <vector>

#include "Main/Config/Ingredient.h"
#include "Restaurant/Level/Modules/Tools/IKitchenTool.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"

namespace engine {
class FieldList;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BaseCookerFoodView;

class RawMainFoodLogic1View : public ToolView, public IKitchenTool {
 public:
  game::Ingredient Ingredient = game::Ingredient::None;
  engine::SpriteRenderer* SrClickableArea = nullptr;
  std::vector<BaseCookerFoodView*> Foods;
  game::ItemUpgradeType ItemUpgradeType = game::ItemUpgradeType::None;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RawMainFoodLogic1View, "Game.Restaurant.RawMainFoodLogic1View")

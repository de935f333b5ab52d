#pragma once
// One timed machine over several glasses that fill and become ready
// together; a tap on the machine serves the first ready glass.
//
// Template fields: "ToolType" (the machine's upgrade item), "GlassToolType"
// (the glasses' item, which prices the drink), "Ingredient", "DrinkMaker"
// (DrinkMakerWithTimerView, whose fill renderer is the tap target),
// "Glasses" (GlassView4s), "_kitchen".
#include <vector>

#include "Main/Config/Ingredient.h"
#include "Restaurant/Level/Modules/Tools/IKitchenTool.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"

namespace engine {
class FieldList;
class SpriteRenderer;
}  // namespace engine

namespace game {

class DrinkMakerWithTimerView;
class GlassView4;

class DrinkMakerLogic4View : public ToolView, public IKitchenTool {
 public:
  ItemUpgradeType GlassToolType = ItemUpgradeType::None;
  game::Ingredient Ingredient = game::Ingredient::None;
  DrinkMakerWithTimerView* DrinkMaker = nullptr;
  std::vector<GlassView4*> Glasses;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerLogic4View, "Game.Restaurant.DrinkMakerLogic4View")

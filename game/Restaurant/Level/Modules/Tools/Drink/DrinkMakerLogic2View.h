#pragma once
// One drink machine per glass: machine i fills glass i, and a serve
// restarts the served glass's machine.
//
// Template fields: "ToolType" (the machines' upgrade item), "GlassToolType"
// (the glasses' item, which prices the drink), "Ingredient", "DrinkMakers"
// (DrinkMakerViews), "Glasses" (GlassViews, parallel), "_kitchen".
#include <vector>

#include "Main/Config/Ingredient.h"
#include "Restaurant/Level/Modules/Tools/IKitchenTool.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"

namespace engine {
class FieldList;
class SpriteRenderer;
}  // namespace engine

namespace game {

class DrinkMakerView;
class GlassView;

class DrinkMakerLogic2View : public ToolView, public IKitchenTool {
 public:
  ItemUpgradeType GlassToolType = ItemUpgradeType::None;
  game::Ingredient Ingredient = game::Ingredient::None;
  std::vector<DrinkMakerView*> DrinkMakers;
  std::vector<GlassView*> Glasses;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerLogic2View, "Game.Restaurant.DrinkMakerLogic2View")

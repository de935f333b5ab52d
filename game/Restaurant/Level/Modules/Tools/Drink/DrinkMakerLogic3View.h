#pragma once
// Fruit-started drink machines: a tap on the raw fruit starts every idle
// machine, and a served glass leaves its machine idle until the next fruit.
//
// Template fields: "ToolType" (the machines' upgrade item), "GlassToolType"
// (the glasses' item, which prices the drink), "Ingredient", "DrinkMakers"
// (DrinkMakerViews), "Glasses" (GlassViews, parallel), "RawRenderer" (the
// fruit's sprite renderer), "_kitchen".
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

class DrinkMakerLogic3View : public ToolView, public IKitchenTool {
 public:
  ItemUpgradeType GlassToolType = ItemUpgradeType::None;
  game::Ingredient Ingredient = game::Ingredient::None;
  std::vector<DrinkMakerView*> DrinkMakers;
  std::vector<GlassView*> Glasses;
  engine::SpriteRenderer* RawRenderer = nullptr;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerLogic3View, "Game.Restaurant.DrinkMakerLogic3View")

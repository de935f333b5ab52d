#pragma once
// A garnish put, in sorted order, on the first plate whose top is one of
// its linked ingredients and that lacks it: the tap area and the garnish's
// drawing on each plate (index i is plate i).
//
// Template fields: "ToolType", "_kitchen", "SrClickableArea" (sprite
// renderer), "GoFoods" (objects), "Ingredient", "LinkedIngredients".
#include <vector>

#include "Main/Config/Ingredient.h"
#include "Restaurant/Level/Modules/Tools/IKitchenTool.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"

namespace engine {
class FieldList;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GarnishLogic2View : public ToolView, public IKitchenTool {
 public:
  engine::SpriteRenderer* SrClickableArea = nullptr;
  std::vector<engine::GameObject*> GoFoods;
  game::Ingredient Ingredient = game::Ingredient::None;
  std::vector<game::Ingredient> LinkedIngredients;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GarnishLogic2View, "Game.Restaurant.GarnishLogic2View")

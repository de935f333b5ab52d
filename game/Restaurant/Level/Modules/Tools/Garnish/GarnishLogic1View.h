#pragma once
// A garnish added on top of the first plate whose top is its linked
// ingredient: the tap area and the garnish's drawing on each plate (index i
// is plate i, hidden until the garnish goes on it).
//
// Template fields: "ToolType", "_kitchen", "SrClickableArea" (sprite
// renderer), "GoFoods" (objects), "Ingredient", "LinkedIngredient".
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

class GarnishLogic1View : public ToolView, public IKitchenTool {
 public:
  engine::SpriteRenderer* SrClickableArea = nullptr;
  std::vector<engine::GameObject*> GoFoods;
  game::Ingredient Ingredient = game::Ingredient::None;
  game::Ingredient LinkedIngredient = game::Ingredient::None;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GarnishLogic1View, "Game.Restaurant.GarnishLogic1View")

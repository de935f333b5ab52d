#pragma once
// A garnish that is cut before it goes on the plates: the raw garnish (its
// tap area), its cutting view with the cut pieces, and the garnish's drawing
// on each plate (index i is plate i, hidden until the garnish goes on it).
//
// Template fields: "ToolType" (the raw garnish's item: pieces per cut, cutting
// time), "ToolType2" (the pieces' item, which prices the garnish),
// "Ingredient", "LinkedIngredients", "SrClickableArea" (sprite renderer),
// "GoFoods" (objects), "RawItem" (Garnish3View), "_kitchen".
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

class Garnish3View;

class GarnishLogic3View : public ToolView, public IKitchenTool {
 public:
  game::Ingredient Ingredient = game::Ingredient::None;
  std::vector<game::Ingredient> LinkedIngredients;
  engine::SpriteRenderer* SrClickableArea = nullptr;
  std::vector<engine::GameObject*> GoFoods;
  Garnish3View* RawItem = nullptr;
  ItemUpgradeType ToolType2 = ItemUpgradeType::None;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GarnishLogic3View, "Game.Restaurant.GarnishLogic3View")

#pragma once
// A pizza station's dough stock: a tap area that lays dough on the first
// empty plate of the station, and the dough picture of each plate (index i
// draws on plate i).
//
// Template fields: "ToolType", "Ingredient" (the dough), "SrClickableArea"
// (sprite renderer), "GoDishes" (objects), "_kitchen".
#include <vector>

#include "Main/Config/Ingredient.h"
#include "Restaurant/Level/Modules/Tools/IKitchenTool.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"
#include "engine/Core/TypeNames.h"

namespace engine {
class FieldList;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class RawPizzaView : public ToolView, public IKitchenTool {
 public:
  game::Ingredient Ingredient = game::Ingredient::None;
  engine::SpriteRenderer* SrClickableArea = nullptr;
  std::vector<engine::GameObject*> GoDishes;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

PD_TYPE_NAME(game::RawPizzaView, "Game.Restaurant.RawPizzaView")

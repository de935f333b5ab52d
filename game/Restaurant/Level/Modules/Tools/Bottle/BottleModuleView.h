#pragma once
// A row of glasses that refill on their own timers, with a bottle that
// pours into the glasses whose refill has just begun. The tap renderer of
// glass i sits on the object of GlassViews[i].
//
// Template fields: "ToolType" (the bottle's upgrade item: glass count and
// refill time), "GlassToolType" (prices the drink), "Ingredient",
// "GlassViews" (GlassViews), "SrGlasses" (sprite renderers, parallel),
// "BottleView", "_kitchen".
#include <vector>

#include "Main/Config/Ingredient.h"
#include "Restaurant/Level/Modules/Tools/IKitchenTool.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"

namespace engine {
class FieldList;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BottleView;
class GlassView;

class BottleModuleView : public ToolView, public IKitchenTool {
 public:
  std::vector<GlassView*> GlassViews;
  std::vector<engine::SpriteRenderer*> SrGlasses;
  game::BottleView* BottleView = nullptr;
  ItemUpgradeType GlassToolType = ItemUpgradeType::None;
  game::Ingredient Ingredient = game::Ingredient::None;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BottleModuleView, "Game.Restaurant.BottleModuleView")

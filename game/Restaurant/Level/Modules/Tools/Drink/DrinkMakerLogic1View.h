#pragma once
// The juice machine that fills every glass at once: the machine, its tap
// target, the serving glasses (index i is glass i) and the glass that shows
// the machine's progress.
//
// Template fields: "ToolType" (the machine's upgrade item), "GlassToolType"
// (the glasses' item, which prices the drink), "Ingredient", "DrinkMaker"
// (DrinkMakerView), "SrMachine" (sprite renderer), "SrGlasses" (sprite
// renderers), "DrinkMakerGlass" (GlassView), "_kitchen".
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

class DrinkMakerLogic1View : public ToolView, public IKitchenTool {
 public:
  ItemUpgradeType GlassToolType = ItemUpgradeType::None;
  game::Ingredient Ingredient = game::Ingredient::None;
  DrinkMakerView* DrinkMaker = nullptr;
  engine::SpriteRenderer* SrMachine = nullptr;
  std::vector<engine::SpriteRenderer*> SrGlasses;
  GlassView* DrinkMakerGlass = nullptr;
  // Each glass's local x scale when the view woke.
  std::vector<float> Scales;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerLogic1View, "Game.Restaurant.DrinkMakerLogic1View")

#pragma once
// A row of pans at one kitchen station (a grill, a fryer, a blender). Pan i
// is SrCookers[i] with its timer CookerTimers[i]; PlateFoods[p] is the
// cooked food these pans draw on plate p of the station, hidden until a pan
// puts food there.
//
// Template fields: "ToolType", "SrCookers" (sprite renderers), "PlateFoods"
// (objects), "CookerTimers" (CookerTimerView), "Ingredient",
// "LinkedIngredient" (the top a plate must show to take the food; None: an
// empty plate), "_kitchen".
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

class CookerTimerView;

class CookerTool1View : public ToolView, public IKitchenTool {
 public:
  std::vector<engine::SpriteRenderer*> SrCookers;
  std::vector<engine::GameObject*> PlateFoods;
  std::vector<CookerTimerView*> CookerTimers;
  game::Ingredient Ingredient = game::Ingredient::None;
  game::Ingredient LinkedIngredient = game::Ingredient::None;
  // Each pan's local x scale when the view woke.
  std::vector<float> Scales;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  // Records the pans' scales and hides every plate picture.
  void Awake() override;

  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CookerTool1View, "Game.Restaurant.CookerTool1View")

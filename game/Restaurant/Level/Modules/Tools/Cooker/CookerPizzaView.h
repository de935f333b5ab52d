#pragma once
// A pizza station's ovens: oven i is SrCookers[i] with its timer
// CookerTimers[i] and the pizza drawn in it CookerFoodViews[i]. PlateFoods
// are hidden when the view wakes; the ovens never show them.
//
// Template fields: "ToolType", "SrCookers" (sprite renderers), "PlateFoods"
// (objects), "CookerTimers" (CookerTimerView), "CookerFoodViews"
// (PizzaFoodView), "_kitchen".
#include <vector>

#include "Restaurant/Level/Modules/Tools/IKitchenTool.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"
#include "engine/Core/TypeNames.h"

namespace engine {
class FieldList;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CookerTimerView;
class PizzaFoodView;

class CookerPizzaView : public ToolView, public IKitchenTool {
 public:
  std::vector<engine::SpriteRenderer*> SrCookers;
  std::vector<engine::GameObject*> PlateFoods;
  std::vector<CookerTimerView*> CookerTimers;
  std::vector<PizzaFoodView*> CookerFoodViews;
  // Each oven's local x scale when the view woke.
  std::vector<float> Scales;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

PD_TYPE_NAME(game::CookerPizzaView, "Game.Restaurant.CookerPizzaView")

#pragma once
// A batch cooker: one machine that makes a whole batch at once (an oven of
// wraps, a skewer grill). Container i (SrGlasses[i]) stands on plate i of
// the station when the batch is out; Plates[i] is the plate picture under
// it. GoActives show while the machine runs, GoInactives while it is idle.
//
// Template fields: "ToolType", "GlassToolType" (the containers' item, which
// prices the product), "Timer" (CookerTimerView), "SrGlasses" (sprite
// renderers), "SrMachine" (sprite renderer: the tap target), "Plates",
// "Ingredient", "GoActives", "GoInactives" (objects), "_kitchen".
#include <vector>

#include "Main/Config/Ingredient.h"
#include "Main/Config/ItemUpgradeType.h"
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

class CookerTool3View : public ToolView, public IKitchenTool {
 public:
  ItemUpgradeType GlassToolType = ItemUpgradeType::None;
  CookerTimerView* Timer = nullptr;
  std::vector<engine::SpriteRenderer*> SrGlasses;
  engine::SpriteRenderer* SrMachine = nullptr;
  std::vector<engine::GameObject*> Plates;
  game::Ingredient Ingredient = game::Ingredient::None;
  std::vector<engine::GameObject*> GoActives;
  std::vector<engine::GameObject*> GoInactives;
  // Each container's local x scale when the view woke.
  std::vector<float> Scales;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

PD_TYPE_NAME(game::CookerTool3View, "Game.Restaurant.CookerTool3View")
